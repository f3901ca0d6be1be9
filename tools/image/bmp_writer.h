// Uncompressed Windows bitmap files: 24 bits per pixel from a picture, or 8 bits per pixel
// from an indexed image and its colour table.
#pragma once

#include <cstdint>
#include <vector>

#include "canvas.h"
#include "pixels.h"

// An image whose pixels are indexes into its colour table (at most 256 colours); rows from the
// top.
struct IndexedImage {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint8_t> Indexes;
  std::vector<Rgb> Colors;

  std::uint8_t At(int x, int y) const { return Indexes[static_cast<std::size_t>(y) * Width + x]; }
};

// The picture in its own colours when it has at most 256, otherwise in its 256 most used ones
// (each pixel then takes the nearest).
IndexedImage Indexed(const Canvas& picture);

std::vector<std::uint8_t> EncodeBmp24(const Canvas& picture);
std::vector<std::uint8_t> EncodeBmp8(const IndexedImage& image);
