// MP3 files (MPEG-1/2 layer III, mono), encoded by libsndfile.
#pragma once

#include <cstdint>
#include <vector>

#include "wav_writer.h"

// The file's bytes, from samples between -1 and 1 (clipped beyond). Throws std::runtime_error
// when this machine's libsndfile cannot encode MP3.
std::vector<std::uint8_t> EncodeMp3(const std::vector<float>& samples,
                                    int sampleRate = kSampleRate);
