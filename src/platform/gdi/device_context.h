// The state behind a device-context handle: the surface drawn on, where logical (0, 0) lands
// on it, the clip region, and the drawing state (selected objects, colours, modes).
#pragma once

#include <algorithm>
#include <limits>
#include <memory>

#include "hdc.h"

namespace gdi {

class FontInstance;
struct PaletteEntries;

// Background modes: whether text cells are filled with the background colour.
constexpr int kTransparentMode = 1;
constexpr int kOpaqueMode = 2;

// What TDC selects and sets; a device context starts with these defaults.
struct DrawingState {
  std::shared_ptr<const FontInstance> Font;  // null: the default font
  COLORREF Brush = RGB(255, 255, 255);
  std::shared_ptr<const PaletteEntries> Palette;  // null: no palette selected
  COLORREF TextColor = RGB(0, 0, 0);
  COLORREF BkColor = RGB(255, 255, 255);
  int BkMode = kOpaqueMode;
};

class DeviceContext {
 public:
  DeviceContext(Surface& surface, TPoint origin, Region clip);
  // A memory device context: draws on a surface it shares in ownership, origin (0, 0),
  // clipped to the surface.
  explicit DeviceContext(std::shared_ptr<Surface> surface);

  Surface& Target() const { return *Target_; }
  TPoint Origin() const { return Origin_; }
  // In surface coordinates; always inside the surface.
  const Region& Clip() const { return Clip_; }
  void SetClip(Region clip);

  // Logical to surface coordinates, held at the ends of the int range: a coordinate that
  // would pass them lies far outside every surface either way.
  TPoint ToSurface(TPoint p) const { return {Shift(p.x, Origin_.x), Shift(p.y, Origin_.y)}; }
  TRect ToSurface(const TRect& r) const {
    return {Shift(r.left, Origin_.x), Shift(r.top, Origin_.y), Shift(r.right, Origin_.x),
            Shift(r.bottom, Origin_.y)};
  }

  DrawingState& State() { return State_; }
  const DrawingState& State() const { return State_; }

  // Memory device contexts draw on the bitmap selected into them; others cannot select one.
  bool IsMemory() const { return Owned_ != nullptr; }
  const std::shared_ptr<Surface>& SelectedSurface() const { return Owned_; }
  // Makes a memory device context draw on `surface` (origin (0, 0), clip the whole surface).
  // Returns false, changing nothing, for other device contexts or a null surface.
  bool SelectSurface(std::shared_ptr<Surface> surface);

 private:
  static int Shift(int v, int by) {
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(v) + by,
                                                  std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
  }

  Surface* Target_;
  TPoint Origin_;
  Region Clip_;
  std::shared_ptr<Surface> Owned_;
  DrawingState State_;
};

}  // namespace gdi

// Fills a rectangle (logical coordinates) with a solid colour, inside the clip region.
void FillSolidRect(HDC dc, const TRect& rect, COLORREF color);
