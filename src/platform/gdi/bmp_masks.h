// BMP pixels of 16 or 32 bits whose colours lie under bit masks (bit fields), turned into the
// drawing layer's 32-bit pixels: blue, green, red and opacity bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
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

// Turns stored rows of pixels of `bits` (16 or 32) bits each, 4-byte padded, into rows of 32-bit
// pixels. Each channel becomes a byte, its bits repeated to fill it (5 bits abcde give
// abcdeabc); without an alpha mask every pixel is opaque (255).
class MaskedPixels {
 public:
  MaskedPixels(const ColorMasks& masks, int bits);
  ~MaskedPixels();
  MaskedPixels(const MaskedPixels&) = delete;
  MaskedPixels& operator=(const MaskedPixels&) = delete;

  // `height` rows of `width` pixels from `rows` into `out` (4 * width * height bytes).
  void Unpack(const std::uint8_t* rows, int width, int height, std::uint8_t* out) const;

 private:
  class Channel;
  int Bits;
  int WholeBytes[4];  // the byte of a 32-bit pixel each channel is (4: none), or -1 for all
  std::unique_ptr<const Channel> Blue, Green, Red, Alpha;
};

// `height` rows at once.
std::vector<std::uint8_t> UnpackMaskedPixels(const std::uint8_t* rows, int width, int height,
                                             int bits, const ColorMasks& masks);

}  // namespace gdi
