// The samples of a PCM wave file, as the sound viewer draws them: the loudest level in each of
// a number of equal slices of the sound.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace viewers {

struct WaveSummary {
  double Seconds = 0;
  std::vector<float> Peaks;  // 0 (silence) to 1 (full scale), one per slice
};

// Nothing when the file is missing or not an uncompressed 8- or 16-bit RIFF/WAVE file; the
// chunk sizes are checked against the file, so a damaged file never reads past its end.
std::optional<WaveSummary> SummarizeWave(const std::string& path, int slices);

}  // namespace viewers
