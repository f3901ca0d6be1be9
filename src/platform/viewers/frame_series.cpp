/*
 * Steps through a list of picture files by counting idle rounds and paints the current one on
 * black. Idle moves Shown forward, Draw asks Frame for that index, and Frame keeps a drawn picture
 * for each file it has shown. Files, Refused and Frames are sized together in the constructor, so
 * one index serves all three.
 */
#include "frame_series.h"

#include <algorithm>
#include <cmath>

#include "../gdi/memory_dc.h"
#include "viewer_drawing.h"

namespace viewers {

FrameSeries::FrameSeries(const content::MediaItem* item) {
  if (item) {
    Files = item->Files;
    for (std::size_t i = 0; i < Files.size(); ++i)
      Refused.push_back(RefusedText(Failure::Read, *item, i));
    if (item->Rate > 0) Rate = item->Rate;
  }
  Frames.resize(Files.size());
  // The default rate of 6 gives 60 / 6 = 10 rounds a frame; a rate above 60 divides to 0 and is
  // raised to 1.
  RoundsPerFrame = std::max(1, kIdleRoundsPerSecond / Rate);
  IsPlaying = FrameCount() > 1;
}

double FrameSeries::Done() const {
  return FrameCount() > 1 ? static_cast<double>(Shown) / (FrameCount() - 1) : 0;
}

std::string FrameSeries::Times() const {
  if (Empty()) return {};
  const double length = static_cast<double>(FrameCount()) / Rate;
  return PlayingTimes(Done() * length, length);
}

const ShownPicture* FrameSeries::Frame(int index, const TRect& area) {
  if (index < 0 || index >= FrameCount() || !Refused[static_cast<std::size_t>(index)].empty())
    return nullptr;
  auto& frame = Frames[static_cast<std::size_t>(index)];
  // A picture without pixels counts as drawn, so an unreadable file is not read again at every
  // paint; an area too small to hold a picture keeps the old one too.
  const auto drawnFor = [&area](const ShownPicture& shown) {
    const TSize wanted = FitInto(shown.Size, area).Size();
    return !shown.Pixels || wanted.cx <= 0 || wanted.cy <= 0 ||
           wanted == TSize(shown.Pixels->Width(), shown.Pixels->Height());
  };
  if (!frame || !drawnFor(*frame)) {
    frame = std::make_unique<ShownPicture>(DrawPicture(
        Files[static_cast<std::size_t>(index)],
        [&area](TSize own) { return FitInto(own, area).Size(); }, Scaling::Sampled, TColor::Black,
        "ZVideoViewer"));
  }
  return frame.get();
}

const TDib* FrameSeries::Whole() {
  if (Shown < 0 || Shown >= FrameCount()) return nullptr;
  Printed = WholePicture(Files[static_cast<std::size_t>(Shown)], TColor::Black);
  return Printed.get();
}

void FrameSeries::Rewind() {
  Shown = 0;
  Rounds = 0;
}

void FrameSeries::Play() {
  if (FrameCount() == 0) return;
  // Playing from the last frame starts over, as there is nothing left to advance to.
  if (Shown >= FrameCount() - 1) Shown = 0;
  IsPlaying = true;
  Rounds = 0;
}

bool FrameSeries::Idle() {
  if (++Rounds < RoundsPerFrame) return false;
  Rounds = 0;
  ++Shown;
  if (Shown >= FrameCount() - 1) {
    // With no frames the last index would be -1, hence the floor of 0.
    Shown = std::max(0, FrameCount() - 1);
    IsPlaying = false;
  }
  return true;
}

void FrameSeries::SeekTo(double at) {
  // The inverse of Done: with 5 frames, 0.5 gives lround(0.5 * 4) = 2.
  Shown = static_cast<int>(std::lround(at * (FrameCount() - 1)));
  Rounds = 0;
}

void FrameSeries::Draw(TDC& dc, const TRect& area) {
  dc.FillRect(area, TBrush(TColor::Black));
  if (Shown >= 0 && Shown < FrameCount() && !Refused[static_cast<std::size_t>(Shown)].empty()) {
    DrawNotice(dc, area, Refused[static_cast<std::size_t>(Shown)], TColor::White);
  } else if (const ShownPicture* frame = Frame(Shown, area); frame && frame->Pixels) {
    TMemoryDC pixels(*frame->Pixels);
    dc.BitBlt(FitInto(frame->Size, area), pixels, TPoint(0, 0), SRCCOPY);
  } else if (frame) {
    DrawNotice(dc, area,
               FailureText(Failure::Read, Files[static_cast<std::size_t>(Shown)], frame->Problem),
               TColor::White);
  }
}

}  // namespace viewers
