// Drawing that the viewers share: fitting an image into an area, and the fonts and status
// strip in which a viewer says what it is doing. (Bringing a picture to the size it is shown
// at is gdi/picture_rows.h's: SampledRows and AveragedRows, fed rows by a picture reader or by
// any other source of rows.)
#pragma once

#include <memory>
#include <string>

#include "../gdi/dc.h"
#include "../gdi/dib.h"

namespace viewers {

// The largest rectangle of the image's proportions inside `area`, centred in it.
TRect FitInto(const TSize& image, const TRect& area);

// The viewers' text fonts: captions and states, and titles.
const TFont& TextFont();
const TFont& TitleFont();

// Text in the text font, each line centred, the whole centred in `area` (lines break at blanks
// where they would not fit; a path too wide for a line is shown by the end of it that fits):
// what a viewer says when it has nothing to show.
void DrawNotice(TDC& dc, const TRect& area, const std::string& text, TColor ink);

// A dark strip along the bottom of `area`, with `left` and `right` written at its ends.
constexpr int kStatusStripHeight = 16;
void DrawStatusStrip(TDC& dc, const TRect& area, const std::string& left, const std::string& right);

// The progress bar of a video or sound: a band just above the status strip of `area`, filled
// from the left as far as the playing position has come (`done`, 0 to 1).
constexpr int kProgressBarHeight = 10;
TRect ProgressBarArea(const TRect& area);
void DrawProgressBar(TDC& dc, const TRect& bar, double done);
// Where along the bar a point lies, 0 at its left end to 1 at its right.
double ProgressAt(const TRect& bar, int x);
// "0:01.5 / 0:12.0": the time played and the whole length, in minutes, seconds and tenths.
std::string PlayingTimes(double elapsed, double total);
// "0:01.5": one time, in the same form.
std::string PlayingTime(double seconds);

}  // namespace viewers
