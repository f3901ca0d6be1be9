// The sample work's one real video: the bells of the cathedral in their belfry at dusk, each
// swinging as it is struck, with the sound of the bells, encoded as a WebM file.
#pragma once

#include <cstdint>
#include <vector>

inline constexpr const char* kSampleVideo = "video/cathedral-bells.webm";

std::vector<std::uint8_t> CathedralBellsVideo();
