// Writes uncompressed Windows bitmap files: 24 bits per pixel from a surface, or 8 bits per
// pixel with a full 256-entry colour table from an indexed image.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "gdi/surface.h"

namespace bitmaps {

struct Rgb {
  std::uint8_t R = 0;
  std::uint8_t G = 0;
  std::uint8_t B = 0;
  constexpr bool operator==(const Rgb&) const = default;
};

// An image whose pixels are indexes into its own 256-colour table; rows from the top.
struct IndexedImage {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint8_t> Indexes;
  std::array<Rgb, 256> Colors{};

  std::uint8_t At(int x, int y) const { return Indexes[static_cast<std::size_t>(y) * Width + x]; }
};

std::vector<unsigned char> EncodeBmp24(const Surface& surface);
std::vector<unsigned char> EncodeBmp8(const IndexedImage& image);

// Writes the bytes to the file; false (and errno set) when it cannot be written whole.
bool WriteFileBytes(const std::string& path, const std::vector<unsigned char>& bytes);

}  // namespace bitmaps
