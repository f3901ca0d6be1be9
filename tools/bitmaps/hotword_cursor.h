// The cursor shown over the article text: an arrow pointing to the upper left with an open book
// at its lower right, 32 x 32, monochrome, hot spot at the arrow's tip.
#pragma once

#include "win/cursor.h"

namespace bitmaps {

win::Cursor HotwordCursor();

}  // namespace bitmaps
