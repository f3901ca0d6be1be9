/*
 * Draws shapes and text on a grid of colours held in memory. Circles, lines and rings test each
 * pixel centre's distance from an edge and blend by the coverage that gives, for smooth edges;
 * rectangles, polygons and text set whole pixels. Drawing is clipped to the canvas in Set, Blend
 * and FillRect, so shapes may reach beyond it. Later calls paint over earlier ones.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>

#include "pixel_font.h"

namespace {

// Rounds before clamping, so that 127.5 becomes 128 and a mix beyond the ends stays within a byte.
std::uint8_t Channel(double v) {
  return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

// Coverage of a pixel whose centre lies `distance` inside (positive) an edge.
double Coverage(double distance) { return std::clamp(distance + 0.5, 0.0, 1.0); }

}  // namespace

Rgb Mix(Rgb a, Rgb b, double t) {
  return {Channel(a.R + (b.R - a.R) * t), Channel(a.G + (b.G - a.G) * t),
          Channel(a.B + (b.B - a.B) * t)};
}

// A Catmull-Rom spline, which passes through every given point. Each gap gives `steps` points and
// the last point is added once: 4 points with 8 steps give 3 * 8 + 1 = 25.
std::vector<PointF> SmoothCurve(const std::vector<PointF>& p, int steps) {
  std::vector<PointF> out;
  for (std::size_t i = 0; i + 1 < p.size(); ++i) {
    // The first and last gaps lack an outer neighbour, so the end point stands in for it.
    const PointF& p0 = p[i == 0 ? 0 : i - 1];
    const PointF& p1 = p[i];
    const PointF& p2 = p[i + 1];
    const PointF& p3 = p[std::min(i + 2, p.size() - 1)];
    for (int s = 0; s < steps; ++s) {
      // t stops short of 1, because the next gap starts with that same point.
      const double t = static_cast<double>(s) / steps;
      auto blend = [t](double a, double b, double c, double d) {
        return 0.5 * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t * t +
                      (-a + 3 * b - 3 * c + d) * t * t * t);
      };
      out.push_back({blend(p0.X, p1.X, p2.X, p3.X), blend(p0.Y, p1.Y, p2.Y, p3.Y)});
    }
  }
  if (!p.empty()) out.push_back(p.back());
  return out;
}

Canvas::Canvas(int width, int height, Rgb fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height), fill) {}

void Canvas::Set(int x, int y, Rgb c) {
  if (Inside(x, y)) pixels_[Index(x, y)] = c;
}

void Canvas::Blend(int x, int y, Rgb c, double alpha) {
  if (!Inside(x, y) || alpha <= 0) return;
  Rgb& p = pixels_[Index(x, y)];
  p = Mix(p, c, std::min(alpha, 1.0));
}

void Canvas::FillRect(int x0, int y0, int x1, int y1, Rgb c) {
  for (int y = std::max(y0, 0); y < std::min(y1, height_); ++y) {
    for (int x = std::max(x0, 0); x < std::min(x1, width_); ++x) pixels_[Index(x, y)] = c;
  }
}

void Canvas::VerticalGradient(int y0, int y1, Rgb top, Rgb bottom) {
  // Measured to the last row, so that it gets exactly `bottom`: rows 0 to 4 divide by 4. The lower
  // limit of 1 avoids dividing by zero for a single row.
  const double span = std::max(1, y1 - y0 - 1);
  for (int y = std::max(y0, 0); y < std::min(y1, height_); ++y) {
    // y - y0 uses the unclipped start, so a gradient that begins above the canvas keeps its slope.
    FillRect(0, y, width_, y + 1, Mix(top, bottom, (y - y0) / span));
  }
}

void Canvas::FillCircle(double cx, double cy, double radius, Rgb c, double alpha) {
  FillEllipse(cx, cy, radius, radius, c, alpha);
}

void Canvas::FillEllipse(double cx, double cy, double rx, double ry, Rgb c, double alpha) {
  if (rx <= 0 || ry <= 0) return;
  // The extra pixel on each side leaves room for the soft edge.
  const int x0 = static_cast<int>(std::floor(cx - rx - 1));
  const int x1 = static_cast<int>(std::ceil(cx + rx + 1));
  const int y0 = static_cast<int>(std::floor(cy - ry - 1));
  const int y1 = static_cast<int>(std::ceil(cy + ry + 1));
  const double r = std::min(rx, ry);
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const double dx = (x + 0.5 - cx) / rx;
      const double dy = (y + 0.5 - cy) / ry;
      // The scaled distance is 1 on the edge; multiplying by the shorter radius turns it into
      // pixels, exactly for a circle and roughly for an ellipse. In a circle of radius 10, a
      // centre 9.8 away is 0.2 inside and gets coverage 0.7.
      const double d = (1.0 - std::sqrt(dx * dx + dy * dy)) * r;
      Blend(x, y, c, Coverage(d) * alpha);
    }
  }
}

// Fills by the even-odd rule: in each row the sorted edge crossings pair up as the start and end
// of a filled run, so overlapping parts of an outline can leave holes.
void Canvas::FillPolygon(const std::vector<PointF>& points, Rgb c) {
  if (points.size() < 3) return;
  for (int y = 0; y < height_; ++y) {
    const double sy = y + 0.5;
    std::vector<double> crossings;
    for (std::size_t i = 0; i < points.size(); ++i) {
      const PointF& a = points[i];
      const PointF& b = points[(i + 1) % points.size()];
      // One end counts as on the line and the other does not, so a corner that lies on it is not
      // counted twice. Level edges never pass, which also keeps the division below from zero.
      if ((a.Y <= sy && b.Y > sy) || (b.Y <= sy && a.Y > sy)) {
        crossings.push_back(a.X + (sy - a.Y) * (b.X - a.X) / (b.Y - a.Y));
      }
    }
    std::sort(crossings.begin(), crossings.end());
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
      // Takes the pixels whose centres lie between the crossings: 2.3 to 5.2 fills pixels 2 to 4.
      const int from = static_cast<int>(std::ceil(crossings[i] - 0.5));
      const int to = static_cast<int>(std::floor(crossings[i + 1] - 0.5));
      for (int x = from; x <= to; ++x) Set(x, y, c);
    }
  }
}

void Canvas::Line(PointF a, PointF b, double width, Rgb c) {
  const double half = width / 2;
  const int x0 = static_cast<int>(std::floor(std::min(a.X, b.X) - half - 1));
  const int x1 = static_cast<int>(std::ceil(std::max(a.X, b.X) + half + 1));
  const int y0 = static_cast<int>(std::floor(std::min(a.Y, b.Y) - half - 1));
  const int y1 = static_cast<int>(std::ceil(std::max(a.Y, b.Y) + half + 1));
  const double dx = b.X - a.X;
  const double dy = b.Y - a.Y;
  const double length2 = dx * dx + dy * dy;
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const double px = x + 0.5 - a.X;
      const double py = y + 0.5 - a.Y;
      // The nearest point of the segment, as a fraction of its length. Clamping it rounds the
      // line's ends, and a segment of no length becomes a dot.
      const double t = length2 > 0 ? std::clamp((px * dx + py * dy) / length2, 0.0, 1.0) : 0.0;
      const double ex = px - t * dx;
      const double ey = py - t * dy;
      Blend(x, y, c, Coverage(half - std::sqrt(ex * ex + ey * ey)));
    }
  }
}

void Canvas::Polyline(const std::vector<PointF>& points, double width, Rgb c) {
  // Neighbouring segments share a point, where their round ends close the corner.
  for (std::size_t i = 0; i + 1 < points.size(); ++i) Line(points[i], points[i + 1], width, c);
}

void Canvas::Ring(double cx, double cy, double radius, double width, Rgb c) {
  const int x0 = static_cast<int>(std::floor(cx - radius - width));
  const int x1 = static_cast<int>(std::ceil(cx + radius + width));
  const int y0 = static_cast<int>(std::floor(cy - radius - width));
  const int y1 = static_cast<int>(std::ceil(cy + radius + width));
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      // Distance from the middle of the band, which reaches half the width to each side of the
      // radius.
      const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy) - radius;
      Blend(x, y, c, Coverage(width / 2 - std::abs(d)));
    }
  }
}

void Canvas::Text(int x, int y, std::string_view text, int scale, Rgb c) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto& rows = pixelfont::Glyph(text[i]);
    // Characters advance by a fixed step, whatever their shape.
    const int gx = x + static_cast<int>(i) * pixelfont::kAdvance * scale;
    for (int row = 0; row < pixelfont::kGlyphHeight; ++row) {
      for (int col = 0; col < pixelfont::kGlyphWidth; ++col) {
        if (rows[row][col] == '#') {
          FillRect(gx + col * scale, y + row * scale, gx + (col + 1) * scale, y + (row + 1) * scale,
                   c);
        }
      }
    }
  }
}

void Canvas::TextWithHalo(int x, int y, std::string_view text, int scale, Rgb c, Rgb halo) {
  // The halo goes down first in the eight directions around the text, one pixel out at any scale,
  // so that the text itself ends on top.
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      if (dx != 0 || dy != 0) Text(x + dx, y + dy, text, scale, halo);
    }
  }
  Text(x, y, text, scale, c);
}

int Canvas::TextWidth(std::string_view text, int scale) {
  if (text.empty()) return 0;
  // The last character's step is cut by one font column, so the width leaves out that trailing
  // column.
  return (static_cast<int>(text.size()) * pixelfont::kAdvance - 1) * scale;
}

int Canvas::TextHeight(int scale) { return pixelfont::kGlyphHeight * scale; }
