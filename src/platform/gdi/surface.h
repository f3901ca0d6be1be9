// A surface: a width x height block of 32-bit pixels (0x00RRGGBB) that device contexts draw on.
// The screen is one surface; memory bitmaps are others.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "color.h"
#include "geometry.h"

class Surface {
 public:
  using Pixel = std::uint32_t;  // 0x00RRGGBB

  Surface() = default;
  Surface(int width, int height, Pixel fill = 0);

  int Width() const { return W; }
  int Height() const { return H; }
  TRect Bounds() const { return {0, 0, W, H}; }
  void Resize(int width, int height, Pixel fill = 0);

  // Out-of-range reads give 0 and out-of-range writes are ignored.
  Pixel Get(int x, int y) const;
  void Set(int x, int y, Pixel p);
  Pixel* Row(int y) { return Pixels.data() + static_cast<std::size_t>(y) * W; }
  const Pixel* Row(int y) const { return Pixels.data() + static_cast<std::size_t>(y) * W; }

  void Fill(const TRect& r, Pixel p);
  // Copies the rectangle src of from to (x, y) of this surface, clipped to both surfaces.
  void CopyFrom(const Surface& from, const TRect& src, int x, int y);

  // Conversions between COLORREF (0x00bbggrr, flag bits ignored) and pixels.
  static constexpr Pixel FromColor(COLORREF c) {
    return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
  }
  static constexpr COLORREF ToColor(Pixel p) {
    return ((p & 0xFF) << 16) | (p & 0xFF00) | ((p >> 16) & 0xFF);
  }

 private:
  int W = 0;
  int H = 0;
  std::vector<Pixel> Pixels;
};
