/*
 * Draws the looks of a button from one bitmap. PaintUp copies the bitmap straight to the target,
 * while PaintDown and PaintDisabled compute a changed Surface of the same size and pass it to
 * Blit. The paint methods use the bitmap without a null test, so HasBitmap must hold before they
 * are called.
 */
#include "button_face.h"

#include <algorithm>

#include "../gdi/memory_dc.h"

namespace {

constexpr double kFullShade = 0.3;  // the fully pressed face keeps 70 % of its brightness
constexpr Surface::Pixel kPressedEdge = 0x404040;
constexpr int kDisabledFloor = 160;  // disabled greys run from here to white

// Fractions are cut off: at factor 0.85 a channel of 255 gives 216.75 and becomes 216. Bits above
// the three channels are dropped.
Surface::Pixel Scaled(Surface::Pixel p, double factor) {
  const auto channel = [&](int shift) {
    return static_cast<Surface::Pixel>(((p >> shift) & 0xFF) * factor) << shift;
  };
  return channel(16) | channel(8) | channel(0);
}

// The weights add up to 100, so luminance stays within 0 to 255 and the grey within 160 to 255.
// Pure red has luminance 76 and becomes 160 + 28 = 188.
Surface::Pixel WashedOut(Surface::Pixel p) {
  const int luminance = (30 * ((p >> 16) & 0xFF) + 59 * ((p >> 8) & 0xFF) + 11 * (p & 0xFF)) / 100;
  const auto grey =
      static_cast<Surface::Pixel>(kDisabledFloor + luminance * (255 - kDisabledFloor) / 255);
  return grey << 16 | grey << 8 | grey;
}

}  // namespace

ZButtonFace::ZButtonFace(std::shared_ptr<TBitmap> bitmap) : Up(std::move(bitmap)) {}

void ZButtonFace::Blit(TDC& dc, const TPoint& at, const Surface& look) const {
  TBitmap bitmap(look.Width(), look.Height());
  bitmap.GetSurface() = look;
  TMemoryDC memory(bitmap);
  dc.BitBlt(at.x, at.y, look.Width(), look.Height(), memory, 0, 0, SRCCOPY);
}

void ZButtonFace::PaintUp(TDC& dc, const TPoint& at) const {
  TMemoryDC memory(*Up);
  dc.BitBlt(at.x, at.y, Up->Width(), Up->Height(), memory, 0, 0, SRCCOPY);
}

void ZButtonFace::PaintDown(TDC& dc, const TPoint& at, double progress) const {
  const double factor = 1.0 - kFullShade * std::clamp(progress, 0.0, 1.0);
  const Surface& up = Up->GetSurface();
  Surface look(up.Width(), up.Height(), kPressedEdge);
  // Starting at 1 leaves row 0 and column 0 in the edge colour. The shift pushes the bitmap's last
  // row and column out of the face.
  for (int y = 1; y < up.Height(); ++y) {
    const Surface::Pixel* from = up.Row(y - 1);
    Surface::Pixel* to = look.Row(y);
    for (int x = 1; x < up.Width(); ++x) to[x] = Scaled(from[x - 1], factor);
  }
  Blit(dc, at, look);
}

void ZButtonFace::PaintDisabled(TDC& dc, const TPoint& at) const {
  Surface look = Up->GetSurface();
  for (int y = 0; y < look.Height(); ++y) {
    Surface::Pixel* row = look.Row(y);
    std::transform(row, row + look.Width(), row, WashedOut);
  }
  Blit(dc, at, look);
}
