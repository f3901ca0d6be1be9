/*
 * Draws the shared bevel as two nested one-pixel frames over a filled face, with the colours
 * swapped between raised and sunken.
 */
#include "control_look.h"

namespace toolkit {

void DrawFrame(TDC& dc, const TRect& r, TColor topLeft, TColor bottomRight) {
  if (r.IsEmpty()) return;
  const TBrush light(topLeft);
  const TBrush dark(bottomRight);
  dc.FillRect({r.left, r.top, r.right, r.top + 1}, light);
  dc.FillRect({r.left, r.top, r.left + 1, r.bottom}, light);
  // Drawn after the light edges, so the top right and bottom left corners take the bottomRight
  // colour.
  dc.FillRect({r.left, r.bottom - 1, r.right, r.bottom}, dark);
  dc.FillRect({r.right - 1, r.top, r.right, r.bottom}, dark);
}

TRect DrawBevel(TDC& dc, const TRect& rect, bool sunken) {
  dc.FillRect(rect, TBrush(kFaceColor));
  const TRect inner(rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1);
  if (sunken) {
    DrawFrame(dc, rect, kFrameColor, kFrameColor);
    DrawFrame(dc, inner, kShadowColor, kFaceColor);
  } else {
    DrawFrame(dc, rect, kHighlightColor, kFrameColor);
    DrawFrame(dc, inner, kFaceColor, kShadowColor);
  }
  // Two frames use two pixels per side: a rectangle from 0 to 10 leaves a face from 2 to 8.
  return {rect.left + 2, rect.top + 2, rect.right - 2, rect.bottom - 2};
}

const TFont& ControlFont() {
  static const TFont font("MS Sans Serif", -11);
  return font;
}

}  // namespace toolkit
