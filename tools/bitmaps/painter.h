// Draws the shapes that buttons and frames are made of onto a surface: solid fills, raised and
// sunken bevels, and smooth-edged polygons, discs, rings and strokes for glyphs.
#pragma once

#include <functional>
#include <vector>

#include "gdi/color.h"
#include "gdi/surface.h"
#include "pixels.h"

namespace bitmaps {

// The four shades of a bevel: light and dark on the outer ring, softer ones on the inner ring.
struct BevelShades {
  TColor OuterLight;
  TColor InnerLight;
  TColor InnerDark;
  TColor OuterDark;
};

class Painter {
 public:
  explicit Painter(Surface& surface) : Target(surface) {}

  void Fill(const TRect& r, TColor color);
  // A one-pixel outline just inside r.
  void Outline(const TRect& r, TColor color);
  // Light along the top and left, dark along the bottom and right: the area stands out.
  void Raised(const TRect& r, const BevelShades& shades);
  // Dark along the top and left, light along the bottom and right: the area is pressed in.
  void Sunken(const TRect& r, const BevelShades& shades);

  // Smooth-edged shapes in pixel coordinates (a pixel's centre is at x + 0.5, y + 0.5).
  void Polygon(const std::vector<PointF>& points, TColor color);
  void Disc(PointF centre, double radius, TColor color);
  void Ring(PointF centre, double radius, double width, TColor color);
  // The part of an ellipse outline between two angles (degrees, 0 at three o'clock, counted
  // clockwise as y grows downwards).
  void Arc(PointF centre, double radiusX, double radiusY, double width, double fromDegrees,
           double toDegrees, TColor color);
  void Stroke(PointF from, PointF to, double width, TColor color);
  void Box(PointF topLeft, PointF bottomRight, TColor color);

 private:
  // Blends `color` over every pixel of the bounds by the share of its samples inside the shape.
  void Cover(double left, double top, double right, double bottom, TColor color,
             const std::function<bool(double x, double y)>& inside);

  Surface& Target;
};

}  // namespace bitmaps
