// ZButtonFace: the looks of a bitmap button, all drawn from its one bitmap: up (the bitmap as
// it is), down (pressed in: moved one pixel right and down, shaded, with a dark edge along the
// top and the left) and disabled (washed out to light greys).
#pragma once

#include <memory>

#include "../gdi/dc.h"

class ZButtonFace {
 public:
  // Without a bitmap (null) there is no face to draw.
  explicit ZButtonFace(std::unique_ptr<TDib> bitmap);

  bool HasBitmap() const { return Up.Width() > 0 && Up.Height() > 0; }
  TSize Size() const { return {Up.Width(), Up.Height()}; }

  void PaintUp(TDC& dc, const TPoint& at) const;
  // progress: how far the press has come, from 0 (just pressed in) to 1 (the full shade).
  void PaintDown(TDC& dc, const TPoint& at, double progress) const;
  void PaintDisabled(TDC& dc, const TPoint& at) const;

 private:
  void Blit(TDC& dc, const TPoint& at, const Surface& look) const;

  Surface Up;
};
