/*
 * Plays a video file by keeping a position in seconds and moving the frames to it. Idle advances
 * the position from one of three clocks: the sound track while there is one, otherwise the steady
 * clock when an audio device is installed, or a count of idle rounds when none is. Starting,
 * seeking and rewinding go through PlayFrom, which restarts clock and sound together. Draw keeps
 * the scaled frame until DrawnCurrent is cleared or the size changes.
 */
#include "decoded_video.h"

#include <algorithm>
#include <chrono>

#include "../gdi/bitmap.h"
#include "../gdi/memory_dc.h"
#include "video_sound.h"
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

void DecodedVideo::Begin() {
  if (IsPlaying) PlayFrom(Position);
}

// Reports one fault for the object's lifetime; later ones are dropped. Without a fault passed in,
// it looks for damage found in the frames.
void DecodedVideo::ReportDamage(const std::string& fault) {
  const std::string& found = fault.empty() ? Frames.Damage() : fault;
  if (Reported || found.empty()) return;
  Reported = true;
  ReportFailure(Failure::Read, Path, found, "ZVideoViewer");
}

double DecodedVideo::Done() const {
  return Frames.Length() > 0 ? std::clamp(Position / Frames.Length(), 0.0, 1.0) : 0;
}

std::string DecodedVideo::Times() const {
  return Frames.IsOpen() ? PlayingTimes(Position, Frames.Length()) : std::string();
}

void DecodedVideo::RestartClock(double second) {
  Position = From = second;
  Rounds = 0;
  Began = std::chrono::steady_clock::now();
}

// The clock is set even when stopped, so a seek then moves the position silently. The old sound is
// dropped before a new one starts.
void DecodedVideo::PlayFrom(double second) {
  RestartClock(second);
  Sound.reset();
  if (!IsPlaying || !Frames.HasSound()) return;
  std::string why;
  std::unique_ptr<VideoSound> track;
  if (frame::InstalledAudioDevice()) {
    track = VideoSound::Open(Path, Frames.Origin(), second, why);
    if (!track) ReportDamage("its sound cannot be played: " + why);
  }
  Sound = frame::MediaSound::Start(Path, std::move(track), second);
}

void DecodedVideo::Stop() {
  IsPlaying = false;
  Sound.reset();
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
  // At the end it starts over. Stop has cleared IsPlaying by then, so Rewind starts no sound and
  // the PlayFrom below does.
  if (Position >= Frames.Length()) Rewind();
  IsPlaying = true;
  PlayFrom(Position);
}

bool DecodedVideo::Idle() {
  const std::string before = Times();
  if (Sound && Sound->Ended()) {
    // The other clock takes over from where the track has come to.
    ReportDamage(Sound->Problem());
    // The larger of the two keeps the position from jumping back when the track ended short of it.
    RestartClock(std::max(Position, Sound->Seconds()));
    Sound.reset();
  }
  ++Rounds;
  if (Sound) {
    Position = std::max(Position, Sound->Seconds());
  } else if (frame::InstalledAudioDevice()) {
    Position =
        From + std::chrono::duration<double>(std::chrono::steady_clock::now() - Began).count();
  } else {
    // Time follows the rounds, not the wall clock: kIdleRoundsPerSecond rounds after a start at 10
    // seconds give 11.
    Position = From + static_cast<double>(Rounds) / kIdleRoundsPerSecond;
  }
  const bool moved = Frames.MoveTo(Position);
  if (moved) DrawnCurrent = false;
  if (Position >= Frames.Length()) {
    Position = Frames.Length();
    Stop();
  }
  ReportDamage();
  // True when there is something new to show: another frame, or a changed time text.
  return moved || Times() != before;
}

void DecodedVideo::SeekTo(double at) {
  if (!Frames.IsOpen()) return;
  Frames.SeekNearest(at * Frames.Length());
  DrawnCurrent = false;
  ReportDamage();
  // The seek may land beside the wanted time, so clock and sound start from the frame actually
  // reached. For example, 0.25 of 80 seconds asks for 20.
  PlayFrom(Frames.Time());
}

void DecodedVideo::Draw(TDC& dc, const TRect& area) {
  const TRect place = Frames.IsOpen() ? FitInto(Frames.Size(), area) : TRect();
  if (place.IsEmpty()) {
    dc.FillRect(area, TBrush(TColor::Black));
    if (!Frames.IsOpen())
      DrawNotice(dc, area, FailureText(Failure::Read, Path, Frames.Problem()), TColor::White);
    return;
  }
  // The black bars beside or above and below the picture, which covers the rest.
  const TBrush black(TColor::Black);
  dc.FillRect(TRect(area.left, area.top, area.right, place.top), black);
  dc.FillRect(TRect(area.left, place.bottom, area.right, area.bottom), black);
  dc.FillRect(TRect(area.left, place.top, place.left, place.bottom), black);
  dc.FillRect(TRect(place.right, place.top, area.right, place.bottom), black);
  // Renders again just for a new frame or size; other paints reuse the bitmap.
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

// Renders the current frame. Each call replaces Printed, so the pointer from an earlier call is no
// longer valid.
const TDib* DecodedVideo::Whole() {
  if (!Frames.IsOpen()) return nullptr;
  gdi::WholeRows rows(TColor::Black);
  Frames.Draw(rows);
  Printed = rows.Take();
  return Printed.get();
}

}  // namespace viewers
