// The bytes of the module's resources, written at build time by mxbitmaps.
#pragma once

#include <cstddef>
#include <span>

namespace module_resources {

struct BitmapData {
  const char* Name;
  std::span<const unsigned char> Bmp;  // a whole BMP file
};

struct CursorData {
  const char* Name;
  int Width;
  int Height;
  int HotSpotX;
  int HotSpotY;
  std::span<const unsigned char> Pixels;  // row by row from the top: 0 clear, 1 black, 2 white
};

extern const std::span<const BitmapData> Bitmaps;
extern const std::span<const CursorData> Cursors;

}  // namespace module_resources
