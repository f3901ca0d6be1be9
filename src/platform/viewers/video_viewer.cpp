#include "video_viewer.h"

#include <algorithm>
#include <cmath>

#include "../frame/idle.h"
#include "../frame/messages.h"
#include "../gdi/memory_dc.h"
#include "viewer_drawing.h"
#include "viewer_files.h"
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
    : ZViewerWindow(parent, "ZVideoViewer", "video", command) {
  Attr.X = rect.left;
  Attr.Y = rect.top;
  Attr.W = std::max(0, rect.Width());
  Attr.H = std::max(0, rect.Height());
  if (Item()) Frames.resize(Item()->Files.size());
  if (Item() && Item()->Rate > 0) Rate = Item()->Rate;
  RoundsPerFrame = std::max(1, kIdleRoundsPerSecond / Rate);
  Playing = FrameCount() > 1;
  RegisterIdle(this, 1);
}

ZVideoViewer::~ZVideoViewer() { RegisterIdle(this, 0); }

int ZVideoViewer::FrameCount() const { return static_cast<int>(Frames.size()); }

double ZVideoViewer::Done() const {
  return FrameCount() > 1 ? static_cast<double>(Shown) / (FrameCount() - 1) : 0;
}

std::string ZVideoViewer::Times() const {
  const double length = static_cast<double>(FrameCount()) / Rate;
  return PlayingTimes(Done() * length, length);
}

const ShownPicture* ZVideoViewer::Frame(int index, const TRect& area) {
  if (index < 0 || index >= FrameCount()) return nullptr;
  auto& frame = Frames[static_cast<std::size_t>(index)];
  const auto drawnFor = [&area](const ShownPicture& shown) {
    const TSize wanted = FitInto(shown.Size, area).Size();
    return !shown.Pixels || wanted.cx <= 0 || wanted.cy <= 0 ||
           wanted == TSize(shown.Pixels->Width(), shown.Pixels->Height());
  };
  if (!frame || !drawnFor(*frame)) {
    frame = std::make_unique<ShownPicture>(DrawPicture(
        FrameFile(index), [&area](TSize own) { return FitInto(own, area).Size(); },
        Scaling::Sampled, TColor::Black, "ZVideoViewer"));
  }
  return frame.get();
}

const TDib* ZVideoViewer::PrintPicture() {
  if (Shown < 0 || Shown >= FrameCount()) return nullptr;
  Printed = WholePicture(FrameFile(Shown), TColor::Black);
  return Printed.get();
}

const std::string& ZVideoViewer::FrameFile(int index) const {
  return Item()->Files[static_cast<std::size_t>(index)];
}

void ZVideoViewer::CmRewind() {
  Shown = 0;
  Rounds = 0;
  Invalidate();
}

void ZVideoViewer::CmPlay() {
  if (FrameCount() == 0) return;
  if (Shown >= FrameCount() - 1) Shown = 0;
  Playing = true;
  Rounds = 0;
  Invalidate();
}

void ZVideoViewer::CmStop() {
  Playing = false;
  Invalidate();
}

bool ZVideoViewer::IdleAction(long) {
  if (!Playing) return false;
  if (++Rounds < RoundsPerFrame) return true;
  Rounds = 0;
  ++Shown;
  if (Shown >= FrameCount() - 1) {
    Shown = std::max(0, FrameCount() - 1);
    Playing = false;
  }
  Invalidate();
  return Playing;
}

void ZVideoViewer::EvLButtonDown(uint, TPoint& point) {
  const TRect bar = ProgressBarArea(GetClientRect());
  if (FrameCount() == 0 || !bar.Contains(point)) return;
  const double at = ProgressAt(bar, point.x);
  Shown = static_cast<int>(std::lround(at * (FrameCount() - 1)));
  Rounds = 0;
  TraceSeek(Times());
  Invalidate();
}

void ZVideoViewer::Paint(TDC& dc, bool, TRect&) {
  const TRect client = GetClientRect();
  dc.FillRect(client, TBrush(TColor::Black));
  const TRect bar = ProgressBarArea(client);
  const TRect picture(client.left, client.top, client.right, bar.top);
  if (const ShownPicture* frame = Frame(Shown, picture); frame && frame->Pixels) {
    TMemoryDC pixels(*frame->Pixels);
    dc.BitBlt(FitInto(frame->Size, picture), pixels, TPoint(0, 0), SRCCOPY);
  } else if (frame) {
    DrawNotice(dc, picture, FailureText(Failure::Read, FrameFile(Shown), frame->Problem),
               TColor::White);
  }
  const std::string state = FrameCount() == 0 ? "No video" : Playing ? "Playing" : "Stopped";
  if (FrameCount() > 0) DrawProgressBar(dc, bar, Done());
  DrawStatusStrip(dc, client, state, FrameCount() == 0 ? std::string() : Times());
}

}  // namespace viewers

HWND mxvideo(HWND parent, const char* command, TRect& rect, std::string& article) {
  article.clear();
  TWindow* parentWindow = viewers::ViewerParent(parent);
  if (!parentWindow) return 0;
  auto* viewer =
      viewers::ZViewerWindow::Make(new viewers::ZVideoViewer(parentWindow, command, rect), rect);
  if (!viewer) return 0;
  article = viewer->ArticleCommand();
  return viewer->GetHandle();
}
