// Arbitrary bytes as a moving image's one video file: the video reader must open it or refuse it
// with a reason, and a video it opens has a size and a length, draws, plays on, seeks and is
// judged by the content check without fault.
#include <cmath>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "gdi/picture_rows.h"
#include "viewers/media_check.h"
#include "viewers/video_file.h"
#include "viewers/video_frames.h"

using fuzz::Check;

namespace {

// The frame shown, drawn small as a viewer draws it.
void DrawSmall(viewers::VideoFrames& frames) {
  gdi::SampledRows rows([](TSize) { return TSize(40, 30); }, TColor::Black);
  frames.Draw(rows);
  const auto drawn = rows.Take();
  Check(drawn && drawn->Width() == 40 && drawn->Height() == 30);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  static fuzz::MemoryFile file("video");
  const std::string& path = file.Write(bytes, size);
  viewers::VideoFrames frames(path);
  const std::string problem = viewers::MediaFileProblem("VID", path);
  if (!frames.IsOpen()) {
    // A file that is no video may be a picture, which the check judges as one.
    Check(!frames.Problem().empty() &&
          (problem == frames.Problem() || !viewers::ReadAsVideo(path)));
    return 0;
  }
  Check(frames.Size().cx > 0 && frames.Size().cy > 0);
  Check(std::isfinite(frames.Length()) && frames.Length() >= 0);
  DrawSmall(frames);
  constexpr int kSteps = 40;
  for (int step = 0; step < kSteps && !frames.AtEnd(); ++step) {
    const double before = frames.Time();
    frames.MoveTo(before + 0.1);
    Check(frames.Time() >= before);
  }
  DrawSmall(frames);
  frames.SeekNearest(frames.Length() / 2);
  Check(std::isfinite(frames.Time()) && frames.Time() >= 0);
  DrawSmall(frames);
  return 0;
}
