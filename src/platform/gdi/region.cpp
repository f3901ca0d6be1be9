/*
 * Keeps an area as a list of non-overlapping rectangles and does set operations on it. Adding and
 * subtracting both cut rectangles into strips with one shared helper, while intersecting keeps the
 * common part of each pair. The operations that take a whole region as addend or subtrahend apply
 * its rectangles one by one.
 */
#include "region.h"

namespace {

// Appends to out the parts of a that lie outside b (at most four rectangles).
void AppendDifference(const TRect& a, const TRect& b, std::vector<TRect>& out) {
  if (!a.Touches(b)) {
    out.push_back(a);
    return;
  }
  // The strips above and below take a's full width and those beside b only the rows between, so no
  // two overlap. For a = (0, 0, 10, 10) and b = (3, 4, 6, 8) they are (0, 0, 10, 4), (0, 8, 10,
  // 10), (0, 4, 3, 8) and (6, 4, 10, 8).
  if (a.top < b.top) out.push_back({a.left, a.top, a.right, b.top});
  if (b.bottom < a.bottom) out.push_back({a.left, b.bottom, a.right, a.bottom});
  const int top = std::max(a.top, b.top);
  const int bottom = std::min(a.bottom, b.bottom);
  if (a.left < b.left) out.push_back({a.left, top, b.left, bottom});
  if (b.right < a.right) out.push_back({b.right, top, a.right, bottom});
}

}  // namespace

Region::Region(const TRect& r) {
  if (!r.IsEmpty()) Rects.push_back(r);
}

TRect Region::Bounds() const {
  TRect bounds;
  for (const TRect& r : Rects) bounds = bounds | r;
  return bounds;
}

bool Region::Contains(const TPoint& p) const {
  for (const TRect& r : Rects)
    if (r.Contains(p)) return true;
  return false;
}

bool Region::Touches(const TRect& other) const {
  for (const TRect& r : Rects)
    if (r.Touches(other)) return true;
  return false;
}

Region& Region::Add(const TRect& r) {
  if (r.IsEmpty()) return *this;
  // Keep the rectangles disjoint: add only the parts of r that are not covered yet.
  std::vector<TRect> pieces{r};
  for (const TRect& existing : Rects) {
    std::vector<TRect> next;
    for (const TRect& piece : pieces) AppendDifference(piece, existing, next);
    pieces.swap(next);
    if (pieces.empty()) return *this;
  }
  // Appended only after the loop, since growing Rects would invalidate its iteration.
  Rects.insert(Rects.end(), pieces.begin(), pieces.end());
  return *this;
}

Region& Region::Add(const Region& other) {
  for (const TRect& r : other.Rects) Add(r);
  return *this;
}

Region& Region::Subtract(const TRect& r) {
  if (r.IsEmpty()) return *this;
  std::vector<TRect> next;
  // Each piece stays inside the rectangle it was cut from, so the list remains disjoint.
  for (const TRect& existing : Rects) AppendDifference(existing, r, next);
  Rects.swap(next);
  return *this;
}

Region& Region::Subtract(const Region& other) {
  for (const TRect& r : other.Rects) Subtract(r);
  return *this;
}

Region& Region::Intersect(const TRect& clip) {
  std::vector<TRect> next;
  for (const TRect& existing : Rects) {
    const TRect common = existing & clip;
    if (!common.IsEmpty()) next.push_back(common);
  }
  Rects.swap(next);
  return *this;
}

Region& Region::Intersect(const Region& other) {
  std::vector<TRect> next;
  for (const TRect& a : Rects)
    for (const TRect& b : other.Rects) {
      // Both lists are disjoint, so the common parts of different pairs cannot overlap and need no
      // merging.
      const TRect common = a & b;
      if (!common.IsEmpty()) next.push_back(common);
    }
  Rects.swap(next);
  return *this;
}

Region& Region::Offset(int dx, int dy) {
  for (TRect& r : Rects) r.Offset(dx, dy);
  return *this;
}
