// Device bitmaps: 32-bit pixels in a Surface that a memory device context draws on and blits
// from. A mask is a bitmap whose pixels are black or white.
#pragma once

#include <memory>

#include "dib.h"
#include "hdc.h"
#include "surface.h"

class TBitmap {
 public:
  // A black bitmap (sizes below 0 count as 0).
  TBitmap(int width, int height);
  // The DIB's pixels; a DIB that failed to load gives an empty bitmap with !IsOK().
  explicit TBitmap(const TDib& dib);
  // A module's bitmap resource (RegisterBitmapResource); !IsOK() and empty when it is missing.
  TBitmap(HINSTANCE module, const char* resourceName);
  // Bitmaps are objects with identity (memory device contexts draw on them): not copied.
  TBitmap(const TBitmap&) = delete;
  TBitmap& operator=(const TBitmap&) = delete;

  bool IsOK() const { return Ok; }
  int Width() const { return Pixels->Width(); }
  int Height() const { return Pixels->Height(); }
  Surface& GetSurface() { return *Pixels; }
  const Surface& GetSurface() const { return *Pixels; }
  // Shared with the memory device contexts it is selected into, which keep it alive.
  const std::shared_ptr<Surface>& SharedSurface() const { return Pixels; }

 private:
  std::shared_ptr<Surface> Pixels;
  bool Ok = true;
};
