// BMP pixels of 16 or 32 bits whose colours lie under bit masks (bit fields), turned into the
// drawing layer's 32-bit pixels: blue, green, red and opacity bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace gdi {

struct ColorMasks {
  std::uint32_t Red = 0;
  std::uint32_t Green = 0;
  std::uint32_t Blue = 0;
  std::uint32_t Alpha = 0;  // 0: the pixels are opaque
};

// The masks a BI_RGB file of 16 bits per pixel implies (5 bits each) and those of 32 bits.
constexpr ColorMasks kMasks555{0x7C00, 0x03E0, 0x001F, 0};
constexpr ColorMasks kMasks888{0xFF0000, 0x00FF00, 0x0000FF, 0};

// "" when each mask is one run of bits and no two share a bit, else why not.
std::string CheckMasks(const ColorMasks& masks);

// Turns `height` stored rows of `width` pixels of `bits` (16 or 32) bits each, 4-byte padded,
// into rows of 32-bit pixels. Each channel becomes a byte, its bits repeated to fill it (5 bits
// abcde give abcdeabc); without an alpha mask every pixel is opaque (255).
std::vector<std::uint8_t> UnpackMaskedPixels(const std::uint8_t* rows, int width, int height,
                                             int bits, const ColorMasks& masks);

}  // namespace gdi
