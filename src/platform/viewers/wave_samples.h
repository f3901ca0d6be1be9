// The samples of a sound file, as the sound viewer draws them: the loudest level in each of a
// number of equal slices of the sound, one band of slices per channel.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace viewers {

struct WaveSummary {
  static constexpr int kMaxBands = 8;  // channels after the eighth share its band

  double Seconds = 0;
  int Channels = 0;
  // Peaks[band][slice]: 0 (silence) to 1 (full scale).
  std::vector<std::vector<float>> Peaks;
};

// Nothing when the file is missing or not a sound the frame library reads (frame/wave_file.h);
// `why` then says why. The length is that of the samples the file really holds.
std::optional<WaveSummary> SummarizeWave(const std::string& path, int slices,
                                         std::string* why = nullptr);

}  // namespace viewers
