// The eight 10 x 10 bitmaps that the media menu assembles its rounded, bevelled frame from.
#pragma once

#include <string>
#include <vector>

#include "bmp_writer.h"

namespace bitmaps {

struct NamedIndexedImage {
  std::string Name;
  IndexedImage Image;
};

// In the order the menu loads them: upper-left, lower-left, upper-right and lower-right
// corners, left, right, upper and lower edges.
std::vector<NamedIndexedImage> MenuFrameBitmaps();

}  // namespace bitmaps
