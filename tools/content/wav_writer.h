// Wave files: 16-bit mono PCM.
#pragma once

#include <cstdint>
#include <vector>

inline constexpr int kSampleRate = 22050;

// The file's bytes, from samples between -1 and 1 (clipped beyond).
std::vector<std::uint8_t> EncodeWav(const std::vector<float>& samples,
                                    int sampleRate = kSampleRate);
