// What the frame library needs to know of a wave file: whether it can be played and how long
// it lasts.
#pragma once

#include <optional>
#include <string>

namespace frame {

// The length of the RIFF/WAVE file at `path` in seconds (its data chunk at the byte rate of
// its format chunk), or nothing when it is missing or not such a file.
std::optional<double> WaveSeconds(const std::string& path);

}  // namespace frame
