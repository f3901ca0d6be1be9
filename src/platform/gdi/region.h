// A region: an area of the plane kept as a list of rectangles that do not overlap.
#pragma once

#include <vector>

#include "geometry.h"

class Region {
 public:
  Region() = default;
  explicit Region(const TRect& r);

  bool IsEmpty() const { return Rects.empty(); }
  const std::vector<TRect>& Rectangles() const { return Rects; }
  // The smallest rectangle that holds the whole region (empty rectangle for an empty region).
  TRect Bounds() const;
  bool Contains(const TPoint& p) const;
  bool Touches(const TRect& r) const;

  Region& Add(const TRect& r);
  Region& Add(const Region& other);
  Region& Subtract(const TRect& r);
  Region& Subtract(const Region& other);
  Region& Intersect(const TRect& r);
  Region& Intersect(const Region& other);
  Region& Offset(int dx, int dy);
  void Clear() { Rects.clear(); }

 private:
  std::vector<TRect> Rects;
};
