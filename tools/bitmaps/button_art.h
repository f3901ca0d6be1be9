// Draws a button: a raised face with its glyph and label.
#pragma once

#include "gdi/surface.h"
#include "looks.h"
#include "named_bitmaps.h"

namespace bitmaps {

Surface DrawButton(const ButtonArt& art, const ButtonLook& look);

}  // namespace bitmaps
