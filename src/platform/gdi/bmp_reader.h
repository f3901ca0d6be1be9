// Reading BMP files: the 12-byte core header and the 40-byte info header with its longer
// versions; uncompressed pixels of 1, 4, 8, 16, 24 and 32 bits; run-length coded 4- and 8-bit
// pixels (RLE4, RLE8); bit-field pixels of 16 and 32 bits, with or without an alpha mask. What
// it reads it holds in the layouts the drawing layer draws: a 40-byte header and uncompressed
// pixels of 1, 4, 8, 24 or 32 bits, 16-bit and bit-field pixels becoming 32-bit ones.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "dib.h"

namespace gdi {

struct BmpImage {
  BITMAPINFO Info;  // biClrUsed is the number of colour-table entries read
  std::vector<std::uint8_t> Bits;
  // 32-bit pixels whose fourth byte is their opacity, and some pixel is not opaque.
  bool Alpha = false;
};

// Reads the bytes of a BMP file into `image`: "" when they were read, else why not, as a
// phrase ("run-length data cut short"). Nothing is believed: every size, offset and run is
// checked against the bytes there are and the largest image this layer takes.
std::string ReadBmp(const std::uint8_t* data, std::size_t size, BmpImage& image);

// What ReadBmp would say of a BMP file of `fileSize` bytes that begins with the `size` bytes at
// `data`, found from its headers, colour table and size without unpacking its pixels; nothing
// when only the pixels can tell (run-length coded ones) or the headers run past `size`.
std::optional<std::string> BmpProblemFromHeaders(const std::uint8_t* data, std::size_t size,
                                                 std::uint64_t fileSize);

}  // namespace gdi
