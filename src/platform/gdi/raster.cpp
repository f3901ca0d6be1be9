#include "raster.h"

#include <algorithm>
#include <limits>

#include "rop.h"

namespace gdi {

namespace {
constexpr std::uint8_t kCopy = RopIndex(SRCCOPY);
}  // namespace

void Raster(DeviceContext& dc, const TRect& dest, const Region& clip, const SourceBlock* source,
            Surface::Pixel pattern, std::uint32_t rop) {
  const std::uint8_t index = RopIndex(rop);
  const TRect target = dc.ToSurface(dest);
  Surface& surface = dc.Target();
  for (const TRect& part : clip.Rectangles()) {
    const TRect area = target & part;
    for (int y = area.top; y < area.bottom; ++y) {
      Surface::Pixel* row = surface.Row(y);
      const Surface::Pixel* in =
          source ? source->Pixels.data() + static_cast<std::size_t>(y - target.top) * source->Width
                 : nullptr;
      for (int x = area.left; x < area.right; ++x) {
        const Surface::Pixel s = in ? in[x - target.left] : 0;
        if (s == kNoSource) continue;
        row[x] = index == kCopy ? s : ApplyRop(index, pattern, s, row[x]);
      }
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
