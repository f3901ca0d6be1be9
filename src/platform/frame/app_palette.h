// The application palette that the frame library keeps: selected into a device context and
// realised before bitmaps are drawn.
#pragma once

#include "../gdi/palette.h"

// 256 entries: the 6 x 6 x 6 colour cube (red slowest), then a ramp of 40 greys from black to
// white. The reference stays valid for the life of the process.
TPalette& GetAppPalette();
