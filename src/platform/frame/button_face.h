// ZButtonFace: the looks of a bitmap button, all drawn from its one bitmap: up (the bitmap as
// it is), down (pressed in: moved one pixel right and down, shaded, with a dark edge along the
// top and the left) and disabled (washed out to light greys).
#pragma once

#include <memory>

#include "../gdi/bitmap.h"
#include "../gdi/dc.h"

class ZButtonFace {
 public:
  // Drawn from a named bitmap's pixels, which it shares; without one (null) there is no face to
  // draw.
  explicit ZButtonFace(std::shared_ptr<TBitmap> bitmap);

  bool HasBitmap() const { return Up && Up->Width() > 0 && Up->Height() > 0; }
  TSize Size() const { return Up ? TSize(Up->Width(), Up->Height()) : TSize(0, 0); }

  void PaintUp(TDC& dc, const TPoint& at) const;
  // progress: how far the press has come, from 0 (just pressed in) to 1 (the full shade).
  void PaintDown(TDC& dc, const TPoint& at, double progress) const;
  void PaintDisabled(TDC& dc, const TPoint& at) const;

 private:
  void Blit(TDC& dc, const TPoint& at, const Surface& look) const;

  std::shared_ptr<TBitmap> Up;
};
