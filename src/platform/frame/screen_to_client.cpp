/*
 * Converts a screen rectangle by its two corners, working on copies so that the caller's rectangle
 * stays as it is.
 */
#include "screen_to_client.h"

TRect MxScreenToClient(TRect& r, TWindow* w) {
  if (!w || !w->GetHandle()) return r;
  TPoint topLeft = r.TopLeft();
  TPoint bottomRight = r.BottomRight();
  w->ScreenToClient(topLeft);
  w->ScreenToClient(bottomRight);
  return TRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
}
