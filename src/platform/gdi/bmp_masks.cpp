#include "bmp_masks.h"

#include <array>
#include <bit>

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

// One channel's mask as a shift and a table from its value to a byte. Masks wider than 16
// bits keep their top 16, which hold the byte.
class Channel {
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

// Masks that each cover one whole byte, as most 32-bit files have them: the bytes are moved,
// not scaled. False when the masks are not of that kind.
bool UnpackWholeBytes(const std::uint8_t* rows, int width, int height, const ColorMasks& masks,
                      std::vector<std::uint8_t>& out) {
  const int from[4] = {WholeByte(masks.Blue), WholeByte(masks.Green), WholeByte(masks.Red),
                       masks.Alpha ? WholeByte(masks.Alpha) : 4};
  for (const int byte : from)
    if (byte < 0) return false;
  const std::size_t count = static_cast<std::size_t>(width) * height;
  if (from[0] == 0 && from[1] == 1 && from[2] == 2 && from[3] == 3) {
    out.assign(rows, rows + 4 * count);  // already the drawing layer's layout
    return true;
  }
  out.resize(4 * count);
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t* q = rows + 4 * i;
    std::uint8_t* p = out.data() + 4 * i;
    for (int c = 0; c < 4; ++c) p[c] = from[c] < 4 ? q[from[c]] : 255;
  }
  return true;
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

std::vector<std::uint8_t> UnpackMaskedPixels(const std::uint8_t* rows, int width, int height,
                                             int bits, const ColorMasks& masks) {
  std::vector<std::uint8_t> out;
  if (bits == 32 && UnpackWholeBytes(rows, width, height, masks, out)) return out;
  const Channel red(masks.Red, 0), green(masks.Green, 0), blue(masks.Blue, 0),
      alpha(masks.Alpha, 255);
  const std::size_t inRow = DibRowBytes(width, bits);
  const std::size_t outRow = DibRowBytes(width, 32);
  out.resize(outRow * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* in = rows + inRow * static_cast<std::size_t>(y);
    std::uint8_t* p = out.data() + outRow * static_cast<std::size_t>(y);
    for (int x = 0; x < width; ++x, p += 4) {
      const std::uint8_t* q = in + static_cast<std::size_t>(x) * (bits / 8);
      const std::uint32_t pixel = bits == 16 ? static_cast<std::uint32_t>(q[0] | q[1] << 8)
                                             : static_cast<std::uint32_t>(q[0]) |
                                                   static_cast<std::uint32_t>(q[1]) << 8 |
                                                   static_cast<std::uint32_t>(q[2]) << 16 |
                                                   static_cast<std::uint32_t>(q[3]) << 24;
      p[0] = blue(pixel);
      p[1] = green(pixel);
      p[2] = red(pixel);
      p[3] = alpha(pixel);
    }
  }
  return out;
}

}  // namespace gdi
