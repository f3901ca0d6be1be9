// ZViewerWindow: what the sibling viewers' windows have in common. A viewer window is a child
// of the window it was made for and shows one media item of the content, found by the "id" of
// its command string. It traces its making (`viewer NAME H parent=P cmd="CMD"`) and every
// WM_COMMAND that reaches it (`viewer-cmd H ID send|post`: post when it came through the
// message queue), copies the item's description to the clipboard (7102) and prints it (7103).
// Commands it has no use for, the centroid (1002) among them, are accepted and do nothing.
#pragma once

#include <optional>
#include <string>

#include "../content/media_item.h"
#include "../toolkit/window.h"

class TDib;

namespace viewers {

// How far a viewer keeps from the edges of a media frame ("MxMedia") it is made in, so that
// the frame's border (and its buttons) stay visible. In any other window it fills the client
// area; a window without a width is first given the width of the window it stands in (less a
// media frame's border at the sides), as the host of a picture above a fact is made.
struct FrameMargins {
  int Left = 10;
  int Top = 10;
  int Right = 10;
  int Bottom = 10;
};

class ZViewerWindow : public TWindow {
 public:
  const char* GetClassName() override { return ClassName; }
  LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

  // Makes the native window of a viewer that an entry point has just made and traces it, with
  // the rectangle it was given when there is one: the viewer, or null when it has no window
  // (it is then gone, as CreateOrDiscard leaves it).
  template <class Viewer>
  static Viewer* Make(Viewer* viewer, const std::optional<TRect>& tracedRect = std::nullopt) {
    if (!CreateOrDiscard(viewer)) return nullptr;
    static_cast<const ZViewerWindow*>(viewer)->TraceMade(tracedRect);
    return viewer;
  }

  void CmMediaCopy();
  void CmMediaPrint();

  // The item shown, when the command string named one the content holds.
  const std::optional<content::MediaItem>& Item() const { return Shown; }
  // The item's title as its article's media list gives it, else its caption, else its id.
  const std::string& ItemTitle() const { return Title; }
  // The command string of the item's article, "" when none.
  std::string ArticleCommand() const { return Shown ? Shown->Article : std::string(); }

 protected:
  // `className` and `viewerName` name the window's class and the viewer in the trace.
  ZViewerWindow(TWindow* parent, const char* className, const char* viewerName,
                const char* command);

  // Places the window in the parent's client area (with `margins` in a media frame).
  void PlaceInParent(const FrameMargins& margins);
  // Caption and credit (and the title) as the clipboard and the printer get them.
  virtual std::string Description() const;
  // The text of a print job for this item.
  virtual std::string PrintText() const;
  // Traces a move of the playing position: `viewer-seek H TIMES`.
  void TraceSeek(const std::string& times) const;
  // The picture a print job shows above its text (null: none).
  virtual const TDib* PrintPicture() { return nullptr; }

 private:
  // The viewer's line of the trace, once its native window stands.
  void TraceMade(const std::optional<TRect>& tracedRect) const;

  const char* ClassName;
  const char* ViewerName;
  std::string Command;
  std::optional<content::MediaItem> Shown;
  std::string Title;

  DECLARE_RESPONSE_TABLE(ZViewerWindow);
};

// The window object of a viewer's parent handle, or null when the handle has none.
TWindow* ViewerParent(HWND parent);

}  // namespace viewers
