// The state behind a device-context handle: the surface drawn on, where logical (0, 0) lands
// on it, the clip region, and the drawing state (selected objects, colours, modes).
#pragma once

#include "hdc.h"

namespace gdi {

class DeviceContext {
 public:
  DeviceContext(Surface& surface, TPoint origin, Region clip);

  Surface& Target() const { return *Target_; }
  TPoint Origin() const { return Origin_; }
  // In surface coordinates; always inside the surface.
  const Region& Clip() const { return Clip_; }
  void SetClip(Region clip);

  // Logical to surface coordinates.
  TPoint ToSurface(TPoint p) const { return p + Origin_; }
  TRect ToSurface(const TRect& r) const { return r.OffsetBy(Origin_.x, Origin_.y); }

 private:
  Surface* Target_;
  TPoint Origin_;
  Region Clip_;
};

}  // namespace gdi

// Fills a rectangle (logical coordinates) with a solid colour, inside the clip region.
void FillSolidRect(HDC dc, const TRect& rect, COLORREF color);
