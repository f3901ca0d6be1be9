// Where the window shows the screen: the 800 x 600 screen scaled to fit the window's drawable
// area (its pixels, which a HiDPI display has more of than the window has points), keeping its
// shape, centred, with black bars along the sides it does not fill. A whole-number scale that
// fills the area within a tenth is used as it is, each screen pixel a block of pixels, so that
// the text stays sharp; any other scale is smooth.
#pragma once

#include "platform/gdi/geometry.h"

struct ScreenFit {
  TRect Shown;         // the screen's place in the drawable area
  bool Sharp = false;  // a whole-number scale, shown without smoothing
};

ScreenFit FitScreen(TSize screen, TSize drawable);

// The screen point under a point of the drawable area, and whether it is on the screen; a point
// off it gives the nearest screen point.
TPoint ScreenPointAt(const ScreenFit& fit, TSize screen, TPoint drawable, bool& onScreen);
