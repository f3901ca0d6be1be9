#include "menu_frame.h"

#include <array>
#include <sstream>
#include <stdexcept>

namespace bitmaps {
namespace {

constexpr int kSize = 10;

// Ten one-pixel colour bands, from the outer edge of the frame inwards.
constexpr std::array<Rgb, 10> kBands = {{
    {0, 76, 63},      // 1
    {51, 153, 127},   // 2
    {153, 255, 255},  // 3
    {110, 183, 153},  // 4
    {51, 102, 63},    // 5
    {160, 160, 160},  // 6
    {192, 192, 192},  // 7
    {215, 215, 215},  // 8
    {229, 229, 229},  // 9
    {244, 244, 244},  // 10
}};

// The grey of the pixels outside the rounded outline; the menu replaces them with what the
// screen shows there when it paints a corner.
constexpr Rgb kCutOut = {178, 178, 178};

// The upper-left corner, row by row from the top, band numbers from left to right; x is the
// cut-out grey.
constexpr std::array<const char*, kSize> kUpperLeftCorner = {
    "x x x 1 1 1 1 1 1 1",  //
    "x 1 1 1 2 2 2 2 2 2",  //
    "x 1 2 2 2 3 3 3 3 3",  //
    "1 1 2 3 3 3 4 4 4 4",  //
    "1 2 2 3 4 4 4 5 5 5",  //
    "1 2 3 3 4 5 5 5 6 6",  //
    "1 2 3 4 4 5 6 7 7 7",  //
    "1 2 3 4 5 5 7 7 8 8",  //
    "1 2 3 4 5 6 7 8 8 9",  //
    "1 2 3 4 5 6 7 8 9 10",
};

// Colour-table indexes: 0 is the cut-out grey, 1 to 10 the bands; the rest stay black.
constexpr std::uint8_t kCutOutIndex = 0;

IndexedImage Blank() {
  IndexedImage image;
  image.Width = kSize;
  image.Height = kSize;
  image.Indexes.assign(kSize * kSize, kCutOutIndex);
  image.Colors.resize(256);
  image.Colors[kCutOutIndex] = kCutOut;
  for (std::size_t band = 1; band <= kBands.size(); ++band) image.Colors[band] = kBands[band - 1];
  return image;
}

IndexedImage UpperLeftCorner() {
  IndexedImage image = Blank();
  for (int y = 0; y < kSize; ++y) {
    std::istringstream row(kUpperLeftCorner[y]);
    std::string cell;
    for (int x = 0; x < kSize; ++x) {
      if (!(row >> cell)) throw std::logic_error("corner row too short");
      image.Indexes[y * kSize + x] =
          cell == "x" ? kCutOutIndex : static_cast<std::uint8_t>(std::stoi(cell));
    }
  }
  return image;
}

// Band 1 along the top row, band 10 along the bottom row.
IndexedImage UpperEdge() {
  IndexedImage image = Blank();
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) image.Indexes[y * kSize + x] = static_cast<std::uint8_t>(y + 1);
  return image;
}

IndexedImage Transposed(const IndexedImage& in) {
  IndexedImage out = in;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) out.Indexes[y * kSize + x] = in.At(y, x);
  return out;
}

IndexedImage Mirrored(const IndexedImage& in, bool leftToRight, bool topToBottom) {
  IndexedImage out = in;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x)
      out.Indexes[y * kSize + x] =
          in.At(leftToRight ? kSize - 1 - x : x, topToBottom ? kSize - 1 - y : y);
  return out;
}

}  // namespace

std::vector<NamedIndexedImage> MenuFrameBitmaps() {
  const IndexedImage corner = UpperLeftCorner();
  const IndexedImage upper = UpperEdge();
  const IndexedImage left = Transposed(upper);
  return {
      {"UpperLeftCorner", corner},
      {"LowerLeftCorner", Mirrored(corner, false, true)},
      {"UpperRightCorner", Mirrored(corner, true, false)},
      {"LowerRightCorner", Mirrored(corner, true, true)},
      {"LeftVerticalEdge", left},
      {"RightVerticalEdge", Mirrored(left, true, false)},
      {"UpperHorizontalEdge", upper},
      {"LowerHorizontalEdge", Mirrored(upper, false, true)},
  };
}

}  // namespace bitmaps
