#include "decoded_video.h"

#include <algorithm>

#include "../gdi/bitmap.h"
#include "../gdi/memory_dc.h"
#include "viewer_drawing.h"
#include "viewer_files.h"

namespace viewers {

DecodedVideo::DecodedVideo(const std::string& path) : Path(path), Frames(path) {
  if (!Frames.IsOpen()) {
    ReportFailure(Failure::Read, Path, Frames.Problem(), "ZVideoViewer");
    return;
  }
  IsPlaying = true;
  ReportDamage();
}

DecodedVideo::~DecodedVideo() = default;

void DecodedVideo::ReportDamage() {
  if (Reported || Frames.Damage().empty()) return;
  Reported = true;
  ReportFailure(Failure::Read, Path, Frames.Damage(), "ZVideoViewer");
}

double DecodedVideo::Done() const {
  return Frames.Length() > 0 ? std::clamp(Position / Frames.Length(), 0.0, 1.0) : 0;
}

std::string DecodedVideo::Times() const {
  return Frames.IsOpen() ? PlayingTimes(Position, Frames.Length()) : std::string();
}

void DecodedVideo::PlayFrom(double second) {
  Position = From = second;
  Rounds = 0;
}

void DecodedVideo::Rewind() {
  if (!Frames.IsOpen()) return;
  if (Frames.Time() > 0 || Position > 0) {
    Frames.SeekNearest(0);
    DrawnCurrent = false;
  }
  PlayFrom(0);
}

void DecodedVideo::Play() {
  if (!Frames.IsOpen()) return;
  if (Position >= Frames.Length() && Frames.AtEnd()) Rewind();
  IsPlaying = true;
  PlayFrom(Position);
}

bool DecodedVideo::Idle() {
  const std::string before = Times();
  ++Rounds;
  Position = From + static_cast<double>(Rounds) / kIdleRoundsPerSecond;
  const bool moved = Frames.MoveTo(Position);
  if (moved) DrawnCurrent = false;
  if (Position >= Frames.Length() && Frames.AtEnd()) {
    Position = std::max(Frames.Length(), Frames.Time());
    IsPlaying = false;
  }
  ReportDamage();
  return moved || Times() != before;
}

void DecodedVideo::SeekTo(double at) {
  if (!Frames.IsOpen()) return;
  Frames.SeekNearest(at * Frames.Length());
  DrawnCurrent = false;
  ReportDamage();
  PlayFrom(Frames.Time());
}

void DecodedVideo::Draw(TDC& dc, const TRect& area) {
  if (!Frames.IsOpen()) {
    DrawNotice(dc, area, FailureText(Failure::Read, Path, Frames.Problem()), TColor::White);
    return;
  }
  const TRect place = FitInto(Frames.Size(), area);
  if (place.IsEmpty()) return;
  if (!DrawnCurrent || !Drawn || Drawn->Width() != place.Width() ||
      Drawn->Height() != place.Height()) {
    gdi::SampledRows rows([&place](TSize) { return place.Size(); }, TColor::Black);
    Frames.Draw(rows);
    Drawn = rows.Take();
    DrawnCurrent = true;
  }
  TMemoryDC pixels(*Drawn);
  dc.BitBlt(place, pixels, TPoint(0, 0), SRCCOPY);
}

const TDib* DecodedVideo::Whole() {
  if (!Frames.IsOpen()) return nullptr;
  gdi::WholeRows rows(TColor::Black);
  Frames.Draw(rows);
  Printed = rows.Take();
  return Printed.get();
}

}  // namespace viewers
