/*
 * Finds a viewer's media item and title, places its window and serves the copy and print commands.
 * The constructor does the lookup, and PlaceInParent then fills in the creation attributes, so it
 * belongs before the native window is made. Commands are traced in WindowProc before the response
 * table gets them. What is copied or printed comes from the virtual Description, PrintText and
 * PrintPicture, which a viewer overrides to change it.
 */
#include "viewer_window.h"

#include <algorithm>
#include <vector>

#include "../artctl/clipboard.h"
#include "../artctl/printer.h"
#include "../base/case_fold.h"
#include "../content/article_library.h"
#include "../frame/messages.h"
#include "../settings/cmd_line.h"
#include "../win/trace_lines.h"
#include "viewer_drawing.h"

namespace viewers {
namespace {

// The first entry of the article's media list with the item's id wins, whatever the case of its
// letters. Its title is returned even when empty; the caption and the id serve only when no entry
// matches.
std::string TitleOf(const content::MediaItem& item) {
  if (const auto article = content::FindArticle(item.Article)) {
    for (const content::MediaListEntry& entry : article->Media) {
      std::string id;
      if (ZCmdLine(entry.Reference).GetValue("id", id) && base::EqualNoCase(id, item.Id)) {
        return entry.Title;
      }
    }
  }
  return item.Caption.empty() ? item.Id : item.Caption;
}

}  // namespace

// clang-format off
DEFINE_RESPONSE_TABLE1(ZViewerWindow, TWindow)
  EV_COMMAND(CM_MEDIA_COPY, CmMediaCopy),
  EV_COMMAND(CM_MEDIA_PRINT, CmMediaPrint),
END_RESPONSE_TABLE;
// clang-format on

TWindow* ViewerParent(HWND parent) { return GetWindowPtr(parent); }

// Shown is looked up from Command, which works because the class declares Command first; a null
// command becomes "".
ZViewerWindow::ZViewerWindow(TWindow* parent, const char* className, const char* viewerName,
                             const char* command)
    : TWindow(parent),
      ClassName(className),
      ViewerName(viewerName),
      Command(command ? command : ""),
      Shown(content::FindMediaItem(Command)) {
  if (Shown) Title = TitleOf(*Shown);
  Attr.Style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
  SetBkgndColor(TColor::Transparent);
}

namespace {

bool IsMediaFrame(TWindow& window) { return base::EqualNoCase(window.GetClassName(), "MxMedia"); }

TRect ClientArea(TWindow& window) {
  // Before the native window exists the size comes from the creation attributes.
  return window.GetHandle() ? window.GetClientRect() : TRect(0, 0, window.Attr.W, window.Attr.H);
}

// The result can have a negative width or height in a small area, so callers clamp it: margins of
// 10 turn a width of 15 into -5.
TRect Inset(const TRect& area, const FrameMargins& margins) {
  return {area.left + margins.Left, area.top + margins.Top, area.right - margins.Right,
          area.bottom - margins.Bottom};
}

}  // namespace

void ZViewerWindow::PlaceInParent(const FrameMargins& margins) {
  TWindow& parent = *GetParentO();
  // A host window made without a width (as a picture above a fact is) spans the window it
  // stands in, clear of that frame's border at the sides.
  if (TWindow* outer = parent.GetParentO();
      outer && parent.GetHandle() && ClientArea(parent).Width() == 0) {
    TRect span = ClientArea(*outer);
    if (IsMediaFrame(*outer)) span = Inset(span, {margins.Left, 0, margins.Right, 0});
    // The host keeps its height on the screen: its top left corner goes through screen coordinates
    // into those of the outer window, and only y is used.
    TPoint topLeft(0, 0);
    parent.ClientToScreen(topLeft);
    outer->ScreenToClient(topLeft);
    parent.MoveWindow(span.left, topLeft.y, std::max(0, span.Width()), ClientArea(parent).Height(),
                      true);
  }
  // Measured after the move above, so a host that had no width is seen with its new one.
  const TRect area = IsMediaFrame(parent) ? Inset(ClientArea(parent), margins) : ClientArea(parent);
  Attr.X = area.left;
  Attr.Y = area.top;
  Attr.W = std::max(0, area.Width());
  Attr.H = std::max(0, area.Height());
}

void ZViewerWindow::TraceMade(const std::optional<TRect>& tracedRect) const {
  trace::Viewer(ViewerName, HWindow, GetParentH(), Command, tracedRect);
}

LRESULT ZViewerWindow::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_COMMAND) {
    trace::ViewerCommand(HWindow, LOWORD(wParam), InSendMessage());
  }
  return TWindow::WindowProc(msg, wParam, lParam);
}

void ZViewerWindow::TraceSeek(const std::string& times) const { trace::ViewerSeek(HWindow, times); }

std::string ZViewerWindow::Description() const {
  std::vector<std::string> parts{Title};
  if (Shown) {
    parts.push_back(Shown->Caption);
    parts.push_back(Shown->Credit);
  }
  std::string text;
  const std::string* last = nullptr;
  for (const std::string& part : parts) {
    // Skips a part equal to the last one kept: "Map", "Map", "Survey" gives two lines, but "Map",
    // "Survey", "Map" gives three.
    if (part.empty() || (last && part == *last)) continue;
    text += part + "\n";
    last = &part;
  }
  return text;
}

std::string ZViewerWindow::PrintText() const { return Description(); }

void ZViewerWindow::CmMediaCopy() {
  // A picture or a map goes to the clipboard itself, beside its description.
  const TDib* picture = PrintPicture();
  // Without a usable picture only the text is copied.
  if (!picture || !picture->IsOK()) {
    clipboard::SetText(Description());
    return;
  }
  Surface pixels(picture->Width(), picture->Height());
  for (int y = 0; y < pixels.Height(); ++y) {
    for (int x = 0; x < pixels.Width(); ++x)
      pixels.Set(x, y, Surface::FromColor(picture->GetPixelColor(x, y)));
  }
  clipboard::SetTextAndPicture(Description(), pixels);
}

void ZViewerWindow::CmMediaPrint() {
  printer::Job job;
  job.Name = ViewerName;
  job.Text = PrintText();
  job.Picture = PrintPicture();
  // A named copy, so that the face name taken from it lasts until Print returns.
  const LOGFONT font = TextFont().GetObject();
  job.FontFace = font.lfFaceName;
  job.FontHeight = font.lfHeight;
  printer::Print(job);
}

}  // namespace viewers
