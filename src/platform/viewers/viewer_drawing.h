// Drawing that the viewers share: fitting an image into an area, and the fonts and status
// strip in which a viewer says what it is doing.
#pragma once

#include <string>

#include "../gdi/dc.h"

namespace viewers {

// The largest rectangle of the image's proportions inside `area`, centred in it.
TRect FitInto(const TSize& image, const TRect& area);

// The viewers' text fonts: captions and states, and titles.
const TFont& TextFont();
const TFont& TitleFont();

// Text in the text font, each line centred, the whole centred in `area` (lines break at blanks
// where they would not fit): what a viewer says when it has nothing to show.
void DrawNotice(TDC& dc, const TRect& area, const std::string& text, TColor ink);

// A dark strip along the bottom of `area`, with `left` and `right` written at its ends.
constexpr int kStatusStripHeight = 16;
void DrawStatusStrip(TDC& dc, const TRect& area, const std::string& left, const std::string& right);

}  // namespace viewers
