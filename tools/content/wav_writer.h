// Wave files: 16-bit mono PCM.
#pragma once

#include <string>
#include <vector>

inline constexpr int kSampleRate = 22050;

// Samples between -1 and 1 (clipped beyond).
void WriteWav(const std::string& path, const std::vector<float>& samples,
              int sampleRate = kSampleRate);
