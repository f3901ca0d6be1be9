/*
 * Stores pixels row after row without padding, and clips single-pixel access, fills and copies to
 * the bounds before memory is touched.
 */
#include "surface.h"

#include <algorithm>
#include <cstring>

#include "pixel_rows.h"

Surface::Surface(int width, int height, Pixel fill) { Resize(width, height, fill); }

void Surface::Resize(int width, int height, Pixel fill) {
  W = std::max(width, 0);
  H = std::max(height, 0);
  // Widened before multiplying, so that the product is not computed in int.
  Pixels.assign(static_cast<std::size_t>(W) * H, fill);
}

Surface::Pixel Surface::Get(int x, int y) const {
  if (x < 0 || y < 0 || x >= W || y >= H) return 0;
  return Pixels[static_cast<std::size_t>(y) * W + x];
}

void Surface::Set(int x, int y, Pixel p) {
  if (x < 0 || y < 0 || x >= W || y >= H) return;
  Pixels[static_cast<std::size_t>(y) * W + x] = p;
}

void Surface::Fill(const TRect& r, Pixel p) {
  const TRect clipped = r & Bounds();
  if (clipped.IsEmpty()) return;
  // The first row is set, and copied to the others.
  Pixel* first = Row(clipped.top) + clipped.left;
  gdi::FillPixels(first, clipped.Width(), p);
  const std::size_t bytes = sizeof(Pixel) * static_cast<std::size_t>(clipped.Width());
  for (int y = clipped.top + 1; y < clipped.bottom; ++y)
    std::memcpy(Row(y) + clipped.left, first, bytes);
}

void Surface::CopyFrom(const Surface& from, const TRect& src, int x, int y) {
  TRect s = src & from.Bounds();
  // Whatever clipping cut from the source's left or top moves the destination by as much: src.left
  // = -2 with x = 0 gives dx = 2.
  int dx = x + (s.left - src.left);
  int dy = y + (s.top - src.top);
  const TRect d = TRect(dx, dy, dx + s.Width(), dy + s.Height()) & Bounds();
  // Clipping the destination moves the source corner in turn. The size now comes from d alone, so
  // right and bottom are left at 0.
  s = TRect(s.left + (d.left - dx), s.top + (d.top - dy), 0, 0);
  for (int row = 0; row < d.Height(); ++row) {
    const Pixel* in = from.Row(s.top + row) + s.left;
    std::copy(in, in + d.Width(), Row(d.top + row) + d.left);
  }
}
