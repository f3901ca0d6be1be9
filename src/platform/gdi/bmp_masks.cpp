#include "bmp_masks.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "dib.h"

namespace gdi {
namespace {

// A channel's value of `width` bits as a byte: its bits repeated from the top down (so that
// the largest value gives 255), or its top 8 bits when it is wider.
std::uint8_t ToByte(std::uint32_t value, int width) {
  if (width >= 8) return static_cast<std::uint8_t>(value >> (width - 8));
  std::uint32_t repeated = 0;
  int filled = 0;
  for (; filled < 8; filled += width) repeated = repeated << width | value;
  return static_cast<std::uint8_t>(repeated >> (filled - 8));
}

}  // namespace

// One channel's mask as a shift and a table from its value to a byte. Masks wider than 16
// bits keep their top 16, which hold the byte.
class MaskedPixels::Channel {
 public:
  explicit Channel(std::uint32_t mask, std::uint8_t absent) {
    if (mask == 0) {
      Levels.assign(1, absent);
      return;
    }
    Shift = std::countr_zero(mask);
    int width = std::popcount(mask);
    if (width > 16) {
      Shift += width - 16;
      width = 16;
    }
    Top = (1u << width) - 1;
    Levels.resize(Top + 1);
    for (std::uint32_t v = 0; v <= Top; ++v) Levels[v] = ToByte(v, width);
  }

  std::uint8_t operator()(std::uint32_t pixel) const { return Levels[(pixel >> Shift) & Top]; }

 private:
  int Shift = 0;
  std::uint32_t Top = 0;
  std::vector<std::uint8_t> Levels;
};

namespace {

// For a mask other than 0.
bool IsOneRun(std::uint32_t mask) {
  const std::uint64_t shifted = mask >> std::countr_zero(mask);
  return (shifted & (shifted + 1)) == 0;
}

// The byte of a 32-bit pixel that a mask covers whole (0 to 3), or -1.
int WholeByte(std::uint32_t mask) {
  for (int i = 0; i < 4; ++i)
    if (mask == 0xFFu << (8 * i)) return i;
  return -1;
}

}  // namespace

std::string CheckMasks(const ColorMasks& masks) {
  const std::array<std::uint32_t, 4> all{masks.Red, masks.Green, masks.Blue, masks.Alpha};
  std::uint32_t seen = 0;
  for (const std::uint32_t mask : all) {
    if (mask && !IsOneRun(mask)) return "a colour mask is not one run of bits";
    if (seen & mask) return "two colour masks share bits";
    seen |= mask;
  }
  return {};
}

MaskedPixels::MaskedPixels(const ColorMasks& masks, int bits)
    : Bits(bits),
      WholeBytes{WholeByte(masks.Blue), WholeByte(masks.Green), WholeByte(masks.Red),
                 masks.Alpha ? WholeByte(masks.Alpha) : 4} {
  // Masks that each cover one whole byte, as most 32-bit files have them: the bytes are moved,
  // not scaled.
  if (bits == 32 && std::find(WholeBytes, WholeBytes + 4, -1) == WholeBytes + 4) return;
  WholeBytes[0] = -1;
  Blue = std::make_unique<Channel>(masks.Blue, 0);
  Green = std::make_unique<Channel>(masks.Green, 0);
  Red = std::make_unique<Channel>(masks.Red, 0);
  Alpha = std::make_unique<Channel>(masks.Alpha, 255);
}

MaskedPixels::~MaskedPixels() = default;

void MaskedPixels::Unpack(const std::uint8_t* rows, int width, int height,
                          std::uint8_t* out) const {
  const std::size_t inRow = DibRowBytes(width, Bits);
  const std::size_t outRow = DibRowBytes(width, 32);
  if (WholeBytes[0] >= 0) {
    const int* from = WholeBytes;
    const bool same = from[0] == 0 && from[1] == 1 && from[2] == 2 && from[3] == 3;
    const std::size_t count = static_cast<std::size_t>(width) * height;
    if (same) {
      std::memcpy(out, rows, 4 * count);  // already the drawing layer's layout
      return;
    }
    for (std::size_t i = 0; i < count; ++i) {
      const std::uint8_t* q = rows + 4 * i;
      std::uint8_t* p = out + 4 * i;
      for (int c = 0; c < 4; ++c) p[c] = from[c] < 4 ? q[from[c]] : 255;
    }
    return;
  }
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* in = rows + inRow * static_cast<std::size_t>(y);
    std::uint8_t* p = out + outRow * static_cast<std::size_t>(y);
    for (int x = 0; x < width; ++x, p += 4) {
      const std::uint8_t* q = in + static_cast<std::size_t>(x) * (Bits / 8);
      const std::uint32_t pixel = Bits == 16 ? static_cast<std::uint32_t>(q[0] | q[1] << 8)
                                             : static_cast<std::uint32_t>(q[0]) |
                                                   static_cast<std::uint32_t>(q[1]) << 8 |
                                                   static_cast<std::uint32_t>(q[2]) << 16 |
                                                   static_cast<std::uint32_t>(q[3]) << 24;
      p[0] = (*Blue)(pixel);
      p[1] = (*Green)(pixel);
      p[2] = (*Red)(pixel);
      p[3] = (*Alpha)(pixel);
    }
  }
}

std::vector<std::uint8_t> UnpackMaskedPixels(const std::uint8_t* rows, int width, int height,
                                             int bits, const ColorMasks& masks) {
  std::vector<std::uint8_t> out(DibRowBytes(width, 32) * static_cast<std::size_t>(height));
  MaskedPixels(masks, bits).Unpack(rows, width, height, out.data());
  return out;
}

}  // namespace gdi
