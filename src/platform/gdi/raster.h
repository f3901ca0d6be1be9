// The pixel work behind TDC: raster operations and fills on a device context's surface,
// always inside its clip region.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "device_context.h"

namespace gdi {

// Marks a source pixel that lies outside the source: the destination pixel is left alone.
constexpr Surface::Pixel kNoSource = 0xFF000000u;

// Source pixels for a destination rectangle, one per destination pixel, row by row.
struct SourceBlock {
  int Width = 0;
  int Height = 0;
  std::vector<Surface::Pixel> Pixels;
};

// Combines pattern, source and destination by `rop` over `dest` (logical coordinates) inside
// `clip` (surface coordinates). `source` may be null when the operation reads none; otherwise
// it is dest's size.
void Raster(DeviceContext& dc, const TRect& dest, const Region& clip, const SourceBlock* source,
            Surface::Pixel pattern, std::uint32_t rop);

// The same with the source read pixel for pixel from `source`, whose pixel `from` (in its
// surface coordinates) goes to dest's top-left corner: what Raster does with a block sampled
// 1:1 from that surface, without the block. Destination pixels whose source pixel lies outside
// `source` are left alone. `source` is not the device context's target, or else the two areas
// do not overlap.
void RasterFrom(DeviceContext& dc, const TRect& dest, const Region& clip, const Surface& source,
                TPoint from, Surface::Pixel pattern, std::uint32_t rop);

// Fills `rect` (surface coordinates) inside `clip`.
void FillClipped(Surface& surface, const TRect& rect, const Region& clip, Surface::Pixel pixel);

// Source pixels for the part `visible` of a w x h destination: the source of sw x sh pixels is
// scaled by taking the pixel under each destination pixel's centre. fetchRow(oy, columns, out)
// writes the source pixels of row oy (an offset in the source) at the column offsets
// `columns` into `out`, one for each of the block's columns, leaving kNoSource where the source
// has none. `visible` lies inside (0, 0, w, h).
template <class FetchRow>
SourceBlock Sample(int sw, int sh, int w, int h, bool flipX, bool flipY, const TRect& visible,
                   FetchRow fetchRow) {
  SourceBlock block{visible.Width(), visible.Height(),
                    std::vector<Surface::Pixel>(
                        static_cast<std::size_t>(visible.Width()) * visible.Height(), kNoSource)};
  if (sw <= 0 || sh <= 0 || w <= 0 || h <= 0) return block;
  std::vector<int> columns(static_cast<std::size_t>(block.Width));
  for (int i = 0; i < block.Width; ++i) {
    const int offset = static_cast<int>((2LL * (visible.left + i) + 1) * sw / (2LL * w));
    columns[static_cast<std::size_t>(i)] = flipX ? sw - 1 - offset : offset;
  }
  for (int j = 0; j < block.Height; ++j) {
    const int offset = static_cast<int>((2LL * (visible.top + j) + 1) * sh / (2LL * h));
    const int oy = flipY ? sh - 1 - offset : offset;
    fetchRow(oy, columns, block.Pixels.data() + static_cast<std::size_t>(j) * block.Width);
  }
  return block;
}

// `v` held inside the int range: sums of coordinates near its ends lie far outside every
// surface either way.
constexpr int Saturated(long long v) {
  return static_cast<int>(
      std::clamp<long long>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The extent from `from` to `to`, held inside the int range.
constexpr int Extent(int from, int to) { return Saturated(static_cast<long long>(to) - from); }

// A rectangle given by a corner and signed extents, as a normal rectangle; flipX and flipY
// tell whether an extent was negative. Extents are kept inside the int range.
TRect Normalised(int x, int y, int w, int h, bool& flipX, bool& flipY);

}  // namespace gdi
