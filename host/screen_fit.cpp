/*
 * Computes the rectangle in which the screen is shown within a drawable area, and maps drawable
 * points back to screen points through that rectangle. ScreenPointAt works from FitScreen's
 * result, so both need the same screen size.
 */
#include "screen_fit.h"

#include <algorithm>
#include <cmath>

namespace {

// A whole-number scale is used when it reaches this part of the largest scale that fits.
constexpr double kSharpShare = 0.9;

}  // namespace

ScreenFit FitScreen(TSize screen, TSize drawable) {
  ScreenFit fit;
  if (screen.cx <= 0 || screen.cy <= 0 || drawable.cx <= 0 || drawable.cy <= 0) return fit;
  const double largest = std::min(static_cast<double>(drawable.cx) / screen.cx,
                                  static_cast<double>(drawable.cy) / screen.cy);
  const double whole = std::floor(largest);
  // For an 800 x 600 screen, an area of 1000 x 750 gives 1.25; 1 is below 1.125, so the scale
  // stays smooth. At 1.1, 1 passes 0.99 and is used.
  fit.Sharp = whole >= 1 && whole >= kSharpShare * largest;
  const double scale = fit.Sharp ? whole : largest;
  const int w = std::max(1, static_cast<int>(std::lround(screen.cx * scale)));
  const int h = std::max(1, static_cast<int>(std::lround(screen.cy * scale)));
  const int x = (drawable.cx - w) / 2;
  const int y = (drawable.cy - h) / 2;
  fit.Shown = TRect(x, y, x + w, y + h);
  return fit;
}

TPoint ScreenPointAt(const ScreenFit& fit, TSize screen, TPoint drawable, bool& onScreen) {
  onScreen = false;
  if (fit.Shown.IsEmpty()) return TPoint();
  const auto along = [](int at, int start, int shown, int size) {
    // Rounding down keeps a point just left of or above the picture negative; truncation would
    // make it 0, on the screen.
    return static_cast<int>(std::floor((at - start) * static_cast<double>(size) / shown));
  };
  const int x = along(drawable.x, fit.Shown.left, fit.Shown.Width(), screen.cx);
  const int y = along(drawable.y, fit.Shown.top, fit.Shown.Height(), screen.cy);
  onScreen = x >= 0 && y >= 0 && x < screen.cx && y < screen.cy;
  return TPoint(std::clamp(x, 0, screen.cx - 1), std::clamp(y, 0, screen.cy - 1));
}
