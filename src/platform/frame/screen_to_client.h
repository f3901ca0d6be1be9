// Rectangles from screen coordinates into a window's client coordinates.
#pragma once

#include "../toolkit/window.h"

// `r` (in screen coordinates, as GetWindowRect gives it) in the client coordinates of `w`; `r`
// itself is left as it is. A null window, or one without a native window, gives `r` unchanged.
TRect MxScreenToClient(TRect& r, TWindow* w);
