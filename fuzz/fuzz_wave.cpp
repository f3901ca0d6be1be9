// Arbitrary bytes as a sound file: the frame library must read it or refuse it with a reason,
// and the sound viewer's summary of a sound it reads holds one band of levels between 0 and 1
// per channel (up to its limit) and the length of the samples read.
#include <cmath>
#include <cstdint>
#include <string>

#include "frame/wave_file.h"
#include "fuzz_support.h"
#include "viewers/wave_samples.h"

using fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  static fuzz::MemoryFile file("sound");
  const std::string& path = file.Write(bytes, size);
  {
    const frame::SoundReader sound(path);
    if (!sound.IsOK()) return 0;
    const frame::SoundFormat& format = sound.Format();
    Check(format.Rate > 0 && format.Channels > 0 && format.Frames >= 0 && !format.Name.empty());
  }
  constexpr int kSlices = 37;
  std::string why;
  const auto summary = viewers::SummarizeWave(path, kSlices, &why);
  if (!summary) {
    Check(!why.empty());
    return 0;
  }
  Check(summary->Channels > 0 && std::isfinite(summary->Seconds) && summary->Seconds >= 0);
  const int bands = summary->Channels < viewers::WaveSummary::kMaxBands
                        ? summary->Channels
                        : viewers::WaveSummary::kMaxBands;
  Check(static_cast<int>(summary->Peaks.size()) == bands);
  for (const auto& band : summary->Peaks) {
    Check(band.size() == kSlices);
    for (const float level : band) Check(level >= 0 && level <= 1);
  }
  return 0;
}
