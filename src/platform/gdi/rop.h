// Raster operations: how a blit combines the brush (pattern), the source and the destination.
// A ternary raster operation is a 32-bit code whose bits 16..23 are its truth table: bit
// (pattern << 2 | source << 1 | destination) of that byte is the result for those input bits.
// The low word (the platform's encoding of the operation as a formula) is ignored.
#pragma once

#include <cstdint>

#include "surface.h"

constexpr std::uint32_t SRCCOPY = 0x00CC0020;
constexpr std::uint32_t SRCPAINT = 0x00EE0086;
constexpr std::uint32_t SRCAND = 0x008800C6;
constexpr std::uint32_t SRCINVERT = 0x00660046;
constexpr std::uint32_t SRCERASE = 0x00440328;
constexpr std::uint32_t NOTSRCCOPY = 0x00330008;
constexpr std::uint32_t NOTSRCERASE = 0x001100A6;
constexpr std::uint32_t MERGECOPY = 0x00C000CA;
constexpr std::uint32_t MERGEPAINT = 0x00BB0226;
constexpr std::uint32_t PATCOPY = 0x00F00021;
constexpr std::uint32_t PATPAINT = 0x00FB0A09;
constexpr std::uint32_t PATINVERT = 0x005A0049;
constexpr std::uint32_t DSTINVERT = 0x00550009;
constexpr std::uint32_t BLACKNESS = 0x00000042;
constexpr std::uint32_t WHITENESS = 0x00FF0062;

namespace gdi {

constexpr std::uint8_t RopIndex(std::uint32_t rop) { return (rop >> 16) & 0xFF; }

// Whether the result depends on the source: operations that do not read it need no source
// device context.
constexpr bool RopUsesSource(std::uint32_t rop) {
  const std::uint8_t i = RopIndex(rop);
  return ((i >> 2) & 0x33) != (i & 0x33);
}

// Applies a ternary operation bit by bit to 24-bit pixels.
constexpr Surface::Pixel ApplyRop(std::uint8_t index, Surface::Pixel p, Surface::Pixel s,
                                  Surface::Pixel d) {
  Surface::Pixel result = 0;
  for (int bits = 0; bits < 8; ++bits) {
    if (!(index & (1u << bits))) continue;
    const Surface::Pixel pm = (bits & 4) ? p : ~p;
    const Surface::Pixel sm = (bits & 2) ? s : ~s;
    const Surface::Pixel dm = (bits & 1) ? d : ~d;
    result |= pm & sm & dm;
  }
  return result & 0x00FFFFFFu;
}

}  // namespace gdi
