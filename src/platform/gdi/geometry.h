// Points, sizes and rectangles in the platform's integer pixel coordinates.
#pragma once

#include <algorithm>
#include <cstdint>

struct POINT {
  std::int32_t x = 0;
  std::int32_t y = 0;
};

struct SIZE {
  std::int32_t cx = 0;
  std::int32_t cy = 0;
};

// Left and top are inside the rectangle, right and bottom are just outside it.
struct RECT {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;
};

// Adds operations but no fields to POINT; the implicit constructor from POINT lets plain platform
// values be passed where a TPoint is expected.
class TPoint : public POINT {
 public:
  constexpr TPoint() = default;
  constexpr TPoint(int px, int py) : POINT{px, py} {}
  constexpr TPoint(const POINT& p) : POINT(p) {}
  constexpr TPoint Offset(int dx, int dy) const { return {x + dx, y + dy}; }
  constexpr TPoint operator+(const TPoint& o) const { return {x + o.x, y + o.y}; }
  constexpr TPoint operator-(const TPoint& o) const { return {x - o.x, y - o.y}; }
  constexpr bool operator==(const TPoint& o) const { return x == o.x && y == o.y; }
};

class TSize : public SIZE {
 public:
  constexpr TSize() = default;
  constexpr TSize(int w, int h) : SIZE{w, h} {}
  constexpr TSize(const SIZE& s) : SIZE(s) {}
  constexpr bool operator==(const TSize& o) const { return cx == o.cx && cy == o.cy; }
};

class TRect : public RECT {
 public:
  constexpr TRect() = default;
  constexpr TRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
  constexpr TRect(const RECT& r) : RECT(r) {}
  // Origin (10, 20) with extent 30 x 5 gives 10, 20, 40, 25, so Width() and Height() return the
  // extent unchanged.
  constexpr TRect(const TPoint& origin, const TSize& extent)
      : RECT{origin.x, origin.y, origin.x + extent.cx, origin.y + extent.cy} {}

  // No + 1 is needed because right is already outside. The result is negative when the edges are
  // reversed.
  constexpr int Width() const { return right - left; }
  constexpr int Height() const { return bottom - top; }
  constexpr TSize Size() const { return {Width(), Height()}; }
  constexpr TPoint TopLeft() const { return {left, top}; }
  constexpr TPoint BottomRight() const { return {right, bottom}; }
  // Reversed edges count as empty too, which operator& relies on.
  constexpr bool IsEmpty() const { return left >= right || top >= bottom; }
  // With right and bottom excluded, a point on the shared edge of two adjoining rectangles belongs
  // to just one of them.
  constexpr bool Contains(const TPoint& p) const {
    return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
  }
  // The comparisons are strict, so rectangles that merely share an edge, such as columns 0 to 10
  // and 10 to 20, do not touch.
  constexpr bool Touches(const TRect& o) const {
    return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
  }
  constexpr TRect OffsetBy(int dx, int dy) const {
    return {left + dx, top + dy, right + dx, bottom + dy};
  }
  // Moves this rectangle itself and returns it for chaining, whereas OffsetBy leaves it alone and
  // returns a moved copy.
  constexpr TRect& Offset(int dx, int dy) {
    *this = OffsetBy(dx, dy);
    return *this;
  }
  // The common part; empty (all zero) when the two do not touch.
  constexpr TRect operator&(const TRect& o) const {
    // For disjoint operands the edges come out reversed: columns 0 to 10 and 20 to 30 give left 20
    // and right 10.
    TRect r(std::max(left, o.left), std::max(top, o.top), std::min(right, o.right),
            std::min(bottom, o.bottom));
    return r.IsEmpty() ? TRect() : r;
  }
  // The bounding rectangle of both; an empty operand adds nothing.
  constexpr TRect operator|(const TRect& o) const {
    // Without these two tests an all-zero rectangle would stretch the result to the point (0, 0).
    // When both are empty, the other operand is returned as it is.
    if (IsEmpty()) return o;
    if (o.IsEmpty()) return *this;
    return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right),
            std::max(bottom, o.bottom)};
  }
  // Compares edges, not areas: two empty rectangles at different places are unequal.
  constexpr bool operator==(const TRect& o) const {
    return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
  }
};
