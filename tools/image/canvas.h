// An RGB picture in memory with the few drawing operations the tools' pictures need.
// Coordinates are pixels with (0, 0) at the top left; everything drawn is clipped.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "pixels.h"

// Linear mix: t = 0 gives a, t = 1 gives b.
Rgb Mix(Rgb a, Rgb b, double t);

// A smooth curve through the points (Catmull-Rom), `steps` segments between each pair.
std::vector<PointF> SmoothCurve(const std::vector<PointF>& points, int steps);

class Canvas {
 public:
  Canvas(int width, int height, Rgb fill);

  int Width() const { return width_; }
  int Height() const { return height_; }
  Rgb At(int x, int y) const { return pixels_[Index(x, y)]; }
  void Set(int x, int y, Rgb c);
  // Covers the pixel with c at the given opacity (0 to 1).
  void Blend(int x, int y, Rgb c, double alpha);

  // Pixels x0 <= x < x1, y0 <= y < y1.
  void FillRect(int x0, int y0, int x1, int y1, Rgb c);
  void VerticalGradient(int y0, int y1, Rgb top, Rgb bottom);
  // Edges are smoothed over one pixel; alpha below 1 lets the ground show through.
  void FillCircle(double cx, double cy, double radius, Rgb c, double alpha = 1.0);
  void FillEllipse(double cx, double cy, double rx, double ry, Rgb c, double alpha = 1.0);
  // Even-odd fill of a closed polygon, sampled at pixel centres.
  void FillPolygon(const std::vector<PointF>& points, Rgb c);
  // A line of the given width with round ends, smoothed over one pixel.
  void Line(PointF a, PointF b, double width, Rgb c);
  void Polyline(const std::vector<PointF>& points, double width, Rgb c);
  void Ring(double cx, double cy, double radius, double width, Rgb c);

  // Text in the built-in 5 x 7 pixel font, each font pixel drawn as scale x scale pixels.
  // With a halo, a one-pixel border of `halo` surrounds the letters so they read on any ground.
  void Text(int x, int y, std::string_view text, int scale, Rgb c);
  void TextWithHalo(int x, int y, std::string_view text, int scale, Rgb c, Rgb halo);
  static int TextWidth(std::string_view text, int scale);
  static int TextHeight(int scale);

 private:
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
           static_cast<std::size_t>(x);
  }
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  int width_;
  int height_;
  std::vector<Rgb> pixels_;
};
