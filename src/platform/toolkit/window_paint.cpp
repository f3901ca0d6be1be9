// The painting part of TWindow's own response table.
#include "window.h"
#include "window_dc.h"

void TWindow::EvPaint() {
  TPaintDC dc(HWindow);
  TRect rect(dc.Ps.rcPaint);
  Paint(dc, dc.Ps.fErase != 0, rect);
}

bool TWindow::EvEraseBkgnd(HDC dc) {
  if (BkgndColor == TColor::Transparent) return true;
  if (BkgndColor == TColor::None) return DefaultProcessing() != 0;
  // The device context is clipped to the update area.
  ::FillSolidRect(dc, GetClientRect(), BkgndColor);
  return true;
}
