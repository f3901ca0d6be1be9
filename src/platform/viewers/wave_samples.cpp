/*
 * Reads a sound block by block and keeps only the loudest level per band and slice, so memory use
 * does not grow with the sound's length.
 */
#include "wave_samples.h"

#include <algorithm>
#include <cmath>

#include "../frame/wave_file.h"

namespace viewers {

std::optional<WaveSummary> SummarizeWave(const std::string& path, int slices, std::string* why) {
  frame::SoundReader sound(path);
  if (!sound.IsOK() || slices <= 0) {
    if (why) *why = sound.IsOK() ? "no slices" : sound.Problem();
    return std::nullopt;
  }
  const frame::SoundFormat& format = sound.Format();
  const int bands = std::min(format.Channels, WaveSummary::kMaxBands);
  WaveSummary summary;
  summary.Channels = format.Channels;
  summary.Peaks.assign(static_cast<std::size_t>(bands),
                       std::vector<float>(static_cast<std::size_t>(slices), 0.0f));
  constexpr long long kBlock = 4096;
  std::vector<float> block(static_cast<std::size_t>(kBlock * format.Channels));
  long long frame = 0;
  for (long long got; (got = sound.Read(block.data(), kBlock)) > 0;) {
    for (long long f = 0; f < got; ++f, ++frame) {
      // With 1000 frames and 10 slices, frame 250 falls in slice 2. The cap keeps frames beyond
      // the announced count in the last slice.
      const auto slice =
          static_cast<std::size_t>(std::min<long long>(frame * slices / format.Frames, slices - 1));
      for (int c = 0; c < format.Channels; ++c) {
        // Channels past the last band are folded into it, and levels above full scale count as 1.
        float& peak = summary.Peaks[static_cast<std::size_t>(std::min(c, bands - 1))][slice];
        const float level = std::abs(block[static_cast<std::size_t>(f * format.Channels + c)]);
        peak = std::max(peak, std::min(level, 1.0f));
      }
    }
  }
  // Uses the frames actually read, not the count the format announces.
  summary.Seconds = static_cast<double>(frame) / format.Rate;
  return summary;
}

}  // namespace viewers
