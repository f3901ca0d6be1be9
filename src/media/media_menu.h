// MxMediaMenu: the popup menu of one kind of media items that opens over a media button of the
// article-media window: one line per item with its icon and title, in a bevelled frame with
// rounded corners. The line under the pointer shows inverted, the line of the item shown now in
// the highlight colours. Moving over a line writes its reference into the owner's selection;
// releasing the button posts the close command and then the launch command to the owner. The
// menu never keeps the focus and never closes itself: the owner closes it. The owner may hand
// it the keys pressed while it is open: Up and Down move the highlight as the pointer does,
// Enter chooses as a release does, Escape asks the owner to close it.
#pragma once

#include <memory>
#include <string>

#include "platform/controls/anim_button.h"
#include "platform/frame/bookmark.h"
#include "platform/gdi/bitmap.h"
#include "platform/toolkit/window.h"
#include "platform/toolkit/window_ref.h"

class MxBookmarkArray;

class MxMediaMenu : public TWindow {
 public:
  // Placed under the button (above it when it does not fit below), sized to its items and cut
  // to the room on the right of the screen; the parent's native window must exist. The caller
  // makes the native window with Create. The first item's reference goes into the selection
  // at once. Throws precondition when a frame bitmap cannot be loaded.
  MxMediaMenu(TWindow* parent, int launchCommand, int closeCommand, MxBookmarkArray* bookmarks,
              std::string* selectedReference, int* currentIndex, const TRect& buttonRect,
              MxAnimButton* mediaButton);
  ~MxMediaMenu() override;

  // The frame, then every line; the arguments are not used.
  void Paint(TDC& dc, bool erase, TRect& rect) override;
  void GetWindowClass(WNDCLASS& wc) override;  // the defaults and CS_SAVEBITS
  const char* GetClassName() override { return "MxMediaMenuWindowClass"; }

  // One line; nothing for a negative index.
  void DrawItem(TDC& dc, int index);
  // Moves the pointer highlight (-1: none), redrawing the old and the new line only.
  void SetHighlight(int index);

  void EvSetFocus(HWND lostFocus);
  void EvLButtonUp(uint keys, TPoint& point);
  void EvMouseMove(uint keys, TPoint& point);
  // A pointer report in screen coordinates: the highlight goes, and the menu asks its owner to
  // close it unless the point is on the media button.
  void WmuMousePosition(uint wParam, TPoint& point);

  // A key pressed while the menu is open: true when the menu used it (Up, Down, Enter, Escape).
  // Up and Down go round from the last line to the first and back; with no line highlighted,
  // Down starts at the first and Up at the last.
  bool MenuKey(uint key);

  // Deletes the shared frame bitmaps; the next menu loads them, and the colours, again.
  static void ReleaseBitmaps();

  // The colours of a line under the pointer: each component far from the middle is inverted,
  // the others moved by half the range; the text is light on a dark result, dark otherwise.
  static int ContrastComponent(int component);
  static TColor ContrastTextColor(TColor background);

  int LaunchCommand;  // posted to the owner on a choice; tells the owner the menu's kind
  int CloseCommand;
  MxBookmarkArray* Bookmarks;      // the owner's, listed from index 0
  std::string* SelectedReference;  // the owner's selection
  int HighlightIndex = -1;         // the line under the pointer, -1 for none
  int* CurrentIndex;   // the owner's index of the item shown (-1 none); a choice sets it
  int TextHeight = 0;  // of "W" in the menu font
  int ItemHeight = 0;  // the taller of the text and the tallest icon
  int MaxIconWidth = 0;
  int MaxIconHeight = 0;
  TRect ButtonRect;  // the media button, relative to the owner's top-left corner
  TWindowRef<MxAnimButton> MediaButton;

  // Shared by every menu: the frame's eight bitmaps (null until loaded) and four colours.
  static std::unique_ptr<TBitmap> pUpperLeftCorner;
  static std::unique_ptr<TBitmap> pLowerLeftCorner;
  static std::unique_ptr<TBitmap> pUpperRightCorner;
  static std::unique_ptr<TBitmap> pLowerRightCorner;
  static std::unique_ptr<TBitmap> pLeftVerticalEdge;
  static std::unique_ptr<TBitmap> pRightVerticalEdge;
  static std::unique_ptr<TBitmap> pUpperHorizontalEdge;
  static std::unique_ptr<TBitmap> pLowerHorizontalEdge;
  static TColor WindowColor;
  static TColor WindowTextColor;
  static TColor HighlightColor;
  static TColor HighlightTextColor;

 private:
  int ItemCount() const;
  const ZBookmark& Item(int index) const;
  TRect LineRect(int index) const;
  // The choice of the highlighted line: the close command, then the launch command, posted.
  void Choose();
  // Copies a corner bitmap, keeping the five pixels outside its rounded outline as what the
  // screen showed beneath the menu; `mirrorX` and `mirrorY` flip the upper-left pattern.
  void DrawCorner(TDC& dc, TDC& bitmaps, const TRect& rect, const TBitmap& corner, bool mirrorX,
                  bool mirrorY);

  TSize Frame;  // the thickness of the frame across (left edge) and down (top edge)

  DECLARE_RESPONSE_TABLE(MxMediaMenu);
};
