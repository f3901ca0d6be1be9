/*
 * Paints rectangles, bevels and smooth-edged shapes onto a surface. Fill and the bevels built on
 * it set whole pixels. The other shapes hand Cover a bounding box and a test for whether a point
 * lies inside; Cover samples each pixel in the box and blends the colour in by the share of points
 * that pass.
 */
#include "painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bitmaps {
namespace {

constexpr int kSamples = 4;  // per axis and pixel

// Mixes each 8-bit channel in the proportion share to of, adding of / 2 to round to the nearest
// value. White over black with 8 of 16 gives (255 * 8 + 8) / 16 = 128.
Surface::Pixel Blend(Surface::Pixel under, TColor over, int share, int of) {
  const Surface::Pixel top = Surface::FromColor(over.Rgb());
  Surface::Pixel out = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const int a = static_cast<int>((under >> shift) & 0xFF);
    const int b = static_cast<int>((top >> shift) & 0xFF);
    const int mixed = (a * (of - share) + b * share + of / 2) / of;
    out |= static_cast<Surface::Pixel>(mixed) << shift;
  }
  return out;
}

// t is the place along the segment nearest to the point, held between 0 and 1 so that points
// beyond an end are measured to that end. A segment of no length uses t = 0, which avoids dividing
// by zero.
double DistanceToSegment(double x, double y, PointF a, PointF b) {
  const double dx = b.X - a.X;
  const double dy = b.Y - a.Y;
  const double length2 = dx * dx + dy * dy;
  double t = length2 == 0 ? 0 : ((x - a.X) * dx + (y - a.Y) * dy) / length2;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(x - (a.X + t * dx), y - (a.Y + t * dy));
}

}  // namespace

void Painter::Fill(const TRect& r, TColor color) {
  Target.Fill(r, Surface::FromColor(color.Rgb()));
}

void Painter::Outline(const TRect& r, TColor color) {
  Fill({r.left, r.top, r.right, r.top + 1}, color);
  Fill({r.left, r.bottom - 1, r.right, r.bottom}, color);
  Fill({r.left, r.top, r.left + 1, r.bottom}, color);
  Fill({r.right - 1, r.top, r.right, r.bottom}, color);
}

// The light strips stop one pixel short and the dark ones run the full length, so the upper-right
// and lower-left corner pixels are dark in both rings.
void Painter::Raised(const TRect& r, const BevelShades& s) {
  const TRect inner(r.left + 1, r.top + 1, r.right - 1, r.bottom - 1);
  Fill({r.left, r.top, r.right - 1, r.top + 1}, s.OuterLight);
  Fill({r.left, r.top, r.left + 1, r.bottom - 1}, s.OuterLight);
  Fill({r.left, r.bottom - 1, r.right, r.bottom}, s.OuterDark);
  Fill({r.right - 1, r.top, r.right, r.bottom}, s.OuterDark);
  Fill({inner.left, inner.top, inner.right - 1, inner.top + 1}, s.InnerLight);
  Fill({inner.left, inner.top, inner.left + 1, inner.bottom - 1}, s.InnerLight);
  Fill({inner.left, inner.bottom - 1, inner.right, inner.bottom}, s.InnerDark);
  Fill({inner.right - 1, inner.top, inner.right, inner.bottom}, s.InnerDark);
}

// Swaps light and dark within the two rings, so the dark shades fall on the top and left.
void Painter::Sunken(const TRect& r, const BevelShades& s) {
  Raised(r, {s.InnerDark, s.OuterDark, s.InnerLight, s.OuterLight});
}

// The box is rounded outwards to whole pixels and clipped to the surface. It must enclose the
// whole shape, since nothing outside it is tested. The 16 sample points sit at offsets 0.125,
// 0.375, 0.625 and 0.875 on each axis; with all 16 inside, the pixel takes the full colour.
void Painter::Cover(double left, double top, double right, double bottom, TColor color,
                    const std::function<bool(double x, double y)>& inside) {
  const int x0 = std::max(0, static_cast<int>(std::floor(left)));
  const int y0 = std::max(0, static_cast<int>(std::floor(top)));
  const int x1 = std::min(Target.Width(), static_cast<int>(std::ceil(right)));
  const int y1 = std::min(Target.Height(), static_cast<int>(std::ceil(bottom)));
  constexpr int all = kSamples * kSamples;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      int hits = 0;
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx)
          hits += inside(x + (sx + 0.5) / kSamples, y + (sy + 0.5) / kSamples) ? 1 : 0;
      if (hits > 0) Target.Set(x, y, Blend(Target.Get(x, y), color, hits, all));
    }
  }
}

void Painter::Polygon(const std::vector<PointF>& points, TColor color) {
  if (points.size() < 3) return;
  double left = points[0].X, right = left, top = points[0].Y, bottom = top;
  for (const PointF& p : points) {
    left = std::min(left, p.X);
    right = std::max(right, p.X);
    top = std::min(top, p.Y);
    bottom = std::max(bottom, p.Y);
  }
  Cover(left, top, right, bottom, color, [&points](double x, double y) {
    bool in = false;
    // j trails i and starts at the last point, which closes the outline without repeating the
    // first point.
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
      const PointF& a = points[i];
      const PointF& b = points[j];
      // Each edge crossed to the right of the point flips the result. Comparing with > on both
      // ends counts a shared corner once and skips level edges, so the division never meets b.Y ==
      // a.Y.
      if ((a.Y > y) != (b.Y > y) && x < (b.X - a.X) * (y - a.Y) / (b.Y - a.Y) + a.X) in = !in;
    }
    return in;
  });
}

void Painter::Disc(PointF c, double radius, TColor color) {
  Cover(c.X - radius, c.Y - radius, c.X + radius, c.Y + radius, color,
        [c, radius](double x, double y) { return std::hypot(x - c.X, y - c.Y) <= radius; });
}

// The width straddles the radius: radius 5 and width 2 cover distances 4 to 6 from the centre.
void Painter::Ring(PointF c, double radius, double width, TColor color) {
  const double outer = radius + width / 2;
  Cover(c.X - outer, c.Y - outer, c.X + outer, c.Y + outer, color,
        [c, radius, width](double x, double y) {
          return std::abs(std::hypot(x - c.X, y - c.Y) - radius) <= width / 2;
        });
}

// Angles are in degrees and, as y grows downwards, run clockwise from the right: 90 is the bottom.
// `from` has to lie between -180 and 180 for the wrap below to work.
void Painter::Arc(PointF c, double rx, double ry, double width, double from, double to,
                  TColor color) {
  const double half = width / 2;
  const double scale = std::min(rx, ry);
  Cover(c.X - rx - half, c.Y - ry - half, c.X + rx + half, c.Y + ry + half, color,
        [=](double x, double y) {
          const double nx = (x - c.X) / rx;
          const double ny = (y - c.Y) / ry;
          // Dividing by the radii turns the ellipse into a unit circle; the smaller radius scales
          // the distance back to pixels. The width is therefore exact for circles and approximate
          // for ellipses.
          if (std::abs(std::hypot(nx, ny) - 1) * scale > half) return false;
          double angle = std::atan2(ny, nx) * 180 / std::numbers::pi;
          // atan2 gives -180 to 180, so an arc from 90 to 270 needs the turn added: -100 becomes
          // 260 and is inside.
          if (angle < from) angle += 360;
          return angle <= to;
        });
}

// Going by distance to the segment gives round ends, and a dot when both points coincide.
void Painter::Stroke(PointF a, PointF b, double width, TColor color) {
  const double half = width / 2;
  Cover(std::min(a.X, b.X) - half, std::min(a.Y, b.Y) - half, std::max(a.X, b.X) + half,
        std::max(a.Y, b.Y) + half, color,
        [a, b, half](double x, double y) { return DistanceToSegment(x, y, a, b) <= half; });
}

// Unlike Fill, this takes fractional edges: a left edge at 1.5 colours pixel column 1 by half.
void Painter::Box(PointF tl, PointF br, TColor color) {
  Cover(tl.X, tl.Y, br.X, br.Y, color,
        [tl, br](double x, double y) { return x >= tl.X && x <= br.X && y >= tl.Y && y <= br.Y; });
}

}  // namespace bitmaps
