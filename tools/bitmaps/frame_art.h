// Draws a frame or dialog background: a bevelled border around a plain face, with sunken wells
// where displays, text and edit fields go, and the frame's title and labels.
#pragma once

#include "gdi/surface.h"
#include "looks.h"
#include "named_bitmaps.h"

namespace bitmaps {

Surface DrawFrame(const FrameArt& art, const FrameLook& look);

}  // namespace bitmaps
