// The cursor shown over the article text: an arrow pointing to the upper left with an open book
// at its lower right, 32 x 32, monochrome, hot spot at the arrow's tip.
#pragma once

#include <string>
#include <vector>

#include "gdi/geometry.h"

namespace bitmaps {

struct CursorImage {
  // Pixel values as the window system's cursors have them: 0 clear, 1 black, 2 white, 3 invert.
  enum Pixel : unsigned char { Clear = 0, Black = 1, White = 2, Invert = 3 };

  std::string Name;
  int Width = 0;
  int Height = 0;
  TPoint HotSpot;
  std::vector<Pixel> Pixels;  // row by row from the top
};

CursorImage HotwordCursor();

}  // namespace bitmaps
