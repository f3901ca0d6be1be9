// Memory device contexts: draw on the bitmap selected into them (a 1 x 1 stock bitmap until
// one is), and serve as the source of blits from bitmaps.
#pragma once

#include "bitmap.h"
#include "dc.h"

class TMemoryDC : public TDC {
 public:
  // Compatible with the screen.
  TMemoryDC();
  // Compatible with `compatible` (every device here is 32-bit, so this is the same).
  explicit TMemoryDC(TDC& compatible);
  // The same for another memory device context (device contexts are never copied).
  explicit TMemoryDC(TMemoryDC& compatible) : TMemoryDC(static_cast<TDC&>(compatible)) {}
  // With `bitmap` selected.
  explicit TMemoryDC(TBitmap& bitmap);
};
