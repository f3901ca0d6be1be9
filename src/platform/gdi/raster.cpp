#include "raster.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "pixel_rows.h"
#include "rop.h"

namespace gdi {

namespace {

constexpr std::uint8_t kCopy = RopIndex(SRCCOPY);
constexpr Surface::Pixel kAllBits = 0x00FFFFFFu;

// One raster operation with its pattern fixed, as it applies to runs of pixels. The operation
// works bit by bit, so for each source bit its result is one of 0, 1, the destination bit or
// its inverse: with `Low` the result where the destination bit is 0 and `Flip` the bits where
// the result follows the destination, result = Low ^ (d & Flip), and Low and Flip are
// themselves such choices by the source bit. The common cases (fills, copies, operations of
// the pattern and the destination only) are whole-row work; every other is this formula.
class RowOperation {
 public:
  RowOperation(std::uint8_t index, Surface::Pixel pattern, bool hasSource) {
    const Surface::Pixel low0 = ApplyRop(index, pattern, 0, 0);
    const Surface::Pixel low1 = ApplyRop(index, pattern, kAllBits, 0);
    LowWhenSourceOff = low0;
    FlipWhenSourceOff = low0 ^ ApplyRop(index, pattern, 0, kAllBits);
    LowBySource = low0 ^ low1;
    FlipBySource = FlipWhenSourceOff ^ low1 ^ ApplyRop(index, pattern, kAllBits, kAllBits);
    if (hasSource && index == kCopy) {
      How = Kind::Copy;
    } else if (!hasSource || (LowBySource == 0 && FlipBySource == 0)) {
      How = FlipWhenSourceOff == 0 ? Kind::Fill : Kind::Transform;
    } else {
      How = Kind::Combine;
    }
  }

  // Whether the operation sets every pixel to FilledPixel(), whatever was there.
  bool Fills() const { return How == Kind::Fill; }
  Surface::Pixel FilledPixel() const { return LowWhenSourceOff; }

  // `count` pixels from `out`; `in` (null without a source) gives the source pixels.
  void operator()(Surface::Pixel* out, const Surface::Pixel* in, int count) const {
    const Surface::Pixel low = LowWhenSourceOff, flip = FlipWhenSourceOff;
    switch (How) {
      case Kind::Fill:
        FillPixels(out, count, low);
        return;
      case Kind::Transform:
        TransformPixels(out, count, [low, flip](Surface::Pixel d) { return low ^ (d & flip); });
        return;
      case Kind::Copy:
        std::memcpy(out, in, sizeof(Surface::Pixel) * static_cast<std::size_t>(count));
        return;
      case Kind::Combine: {
        const Surface::Pixel lowBy = LowBySource, flipBy = FlipBySource;
        CombinePixels(out, in, count,
                      [low, flip, lowBy, flipBy](Surface::Pixel s, Surface::Pixel d) {
                        return (low ^ (s & lowBy)) ^ (d & (flip ^ (s & flipBy)));
                      });
        return;
      }
    }
  }

 private:
  enum class Kind { Fill, Transform, Copy, Combine };
  Kind How = Kind::Combine;
  Surface::Pixel LowWhenSourceOff = 0;
  Surface::Pixel FlipWhenSourceOff = 0;
  Surface::Pixel LowBySource = 0;
  Surface::Pixel FlipBySource = 0;
};

// Applies `op` to the runs of `in` that hold source pixels, skipping those marked kNoSource.
void ApplySkippingGaps(const RowOperation& op, Surface::Pixel* out, const Surface::Pixel* in,
                       int count) {
  int at = 0;
  while (at < count) {
    while (at < count && in[at] == kNoSource) ++at;
    int end = at;
    while (end < count && in[end] != kNoSource) ++end;
    if (end > at) op(out + at, in + at, end - at);
    at = end;
  }
}

}  // namespace

void Raster(DeviceContext& dc, const TRect& dest, const Region& clip, const SourceBlock* source,
            Surface::Pixel pattern, std::uint32_t rop) {
  const RowOperation op(RopIndex(rop), pattern, source != nullptr);
  const TRect target = dc.ToSurface(dest);
  Surface& surface = dc.Target();
  for (const TRect& part : clip.Rectangles()) {
    const TRect area = target & part;
    if (!source && op.Fills()) {
      surface.Fill(area, op.FilledPixel());
      continue;
    }
    for (int y = area.top; y < area.bottom; ++y) {
      Surface::Pixel* out = surface.Row(y) + area.left;
      if (!source) {
        op(out, nullptr, area.Width());
        continue;
      }
      const Surface::Pixel* in = source->Pixels.data() +
                                 static_cast<std::size_t>(y - target.top) * source->Width +
                                 (area.left - target.left);
      ApplySkippingGaps(op, out, in, area.Width());
    }
  }
}

void RasterFrom(DeviceContext& dc, const TRect& dest, const Region& clip, const Surface& source,
                TPoint from, Surface::Pixel pattern, std::uint32_t rop) {
  const RowOperation op(RopIndex(rop), pattern, true);
  const TRect target = dc.ToSurface(dest);
  // Source pixel (x + dx, y + dy) goes to destination pixel (x, y); `covered` is where such a
  // source pixel exists.
  const long long dx = static_cast<long long>(from.x) - target.left;
  const long long dy = static_cast<long long>(from.y) - target.top;
  const TRect covered(Saturated(-dx), Saturated(-dy), Saturated(source.Width() - dx),
                      Saturated(source.Height() - dy));
  Surface& surface = dc.Target();
  for (const TRect& part : clip.Rectangles()) {
    const TRect area = target & part & covered;
    for (int y = area.top; y < area.bottom; ++y) {
      const Surface::Pixel* in =
          source.Row(static_cast<int>(y + dy)) + static_cast<std::ptrdiff_t>(area.left + dx);
      op(surface.Row(y) + area.left, in, area.Width());
    }
  }
}

void FillClipped(Surface& surface, const TRect& rect, const Region& clip, Surface::Pixel pixel) {
  for (const TRect& part : clip.Rectangles()) surface.Fill(rect & part, pixel);
}

TRect Normalised(int x, int y, int w, int h, bool& flipX, bool& flipY) {
  flipX = w < 0;
  flipY = h < 0;
  const auto bounded = [](long long v) {
    return static_cast<int>(std::clamp<long long>(v, std::numeric_limits<int>::min() / 2,
                                                  std::numeric_limits<int>::max() / 2));
  };
  const int x2 = bounded(static_cast<long long>(x) + w);
  const int y2 = bounded(static_cast<long long>(y) + h);
  x = bounded(x);
  y = bounded(y);
  return {std::min(x, x2), std::min(y, y2), std::max(x, x2), std::max(y, y2)};
}

}  // namespace gdi
