/*
 * Connects a MovingImage to a window: commands, clicks and idle time change the image, and Paint()
 * shows its state. The handlers draw nothing themselves but invalidate the window. Idle calls are
 * registered for the object's whole life, and the image does the timing of its frames.
 */
#include "video_viewer.h"

#include <algorithm>

#include "../frame/idle.h"
#include "../frame/messages.h"
#include "viewer_drawing.h"
#include "viewers.h"

namespace viewers {

// clang-format off
DEFINE_RESPONSE_TABLE1(ZVideoViewer, ZViewerWindow)
  EV_COMMAND(CM_MEDIA_REWIND, CmRewind),
  EV_COMMAND(CM_MEDIA_PLAY, CmPlay),
  EV_COMMAND(CM_MEDIA_STOP, CmStop),
  EV_WM_LBUTTONDOWN,
END_RESPONSE_TABLE;
// clang-format on

ZVideoViewer::ZVideoViewer(TWindow* parent, const char* command, const TRect& rect)
    : ZViewerWindow(parent, "ZVideoViewer", "video", command),
      Image(MovingImageOf(Item() ? &*Item() : nullptr)) {
  Attr.X = rect.left;
  Attr.Y = rect.top;
  Attr.W = std::max(0, rect.Width());
  Attr.H = std::max(0, rect.Height());
  RegisterIdle(this, 1);
}

ZVideoViewer::~ZVideoViewer() { RegisterIdle(this, 0); }

// Playing is stopped before the base class takes down the window.
void ZVideoViewer::CleanupWindow() {
  Image->Stop();
  ZViewerWindow::CleanupWindow();
}

void ZVideoViewer::CmRewind() {
  Image->Rewind();
  Invalidate();
}

void ZVideoViewer::CmPlay() {
  if (Image->Empty()) return;
  Image->Play();
  Invalidate();
}

void ZVideoViewer::CmStop() {
  Image->Stop();
  Invalidate();
}

bool ZVideoViewer::IdleAction(long) {
  if (!Image->Playing()) return false;
  // Repaints only when the image reports a change, so idle calls between two frames cost no
  // drawing.
  if (Image->Idle()) Invalidate();
  return Image->Playing();
}

void ZVideoViewer::EvLButtonDown(uint, TPoint& point) {
  // The same area that Paint() draws the bar in, so a click matches what is seen.
  const TRect bar = ProgressBarArea(GetClientRect());
  if (Image->Empty() || !bar.Contains(point)) return;
  Image->SeekTo(ProgressAt(bar, point.x));
  TraceSeek(Image->Times());
  Invalidate();
}

void ZVideoViewer::Paint(TDC& dc, bool, TRect&) {
  const TRect client = GetClientRect();
  const TRect bar = ProgressBarArea(client);
  Image->Draw(dc, TRect(client.left, client.top, client.right, bar.top));
  const std::string state = Image->Empty() ? "No video" : Image->Playing() ? "Playing" : "Stopped";
  if (Image->Empty())
    dc.FillRect(bar, TBrush(TColor::Black));
  else
    DrawProgressBar(dc, bar, Image->Done());
  DrawStatusStrip(dc, client, state, Image->Times());
}

}  // namespace viewers

// Gives 0 with an empty article when there is no parent or no window can be made. Playing begins
// after the window exists, and the article is read from the viewer last.
HWND mxvideo(HWND parent, const char* command, TRect& rect, std::string& article) {
  article.clear();
  TWindow* parentWindow = viewers::ViewerParent(parent);
  if (!parentWindow) return 0;
  auto* viewer =
      viewers::ZViewerWindow::Make(new viewers::ZVideoViewer(parentWindow, command, rect), rect);
  if (!viewer) return 0;
  viewer->Begin();
  article = viewer->ArticleCommand();
  return viewer->GetHandle();
}
