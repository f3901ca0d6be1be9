/*
 * Supplies the default gadget behaviour and passes size changes and repaints on to the window, if
 * the gadget is in one.
 */
#include "gadget.h"

#include "gadget_window.h"

TGadget::TGadget(int id) : Id(id) {}

void TGadget::SetEnabled(bool enabled) {
  if (Enabled == enabled) return;
  Enabled = enabled;
  Invalidate();
}

void TGadget::SetSize(const TSize& size) {
  Size = size;
  if (Window) Window->LayoutSession();
}

void TGadget::Paint(TDC&) {}

void TGadget::Invalidate() {
  if (Window) Window->InvalidateRect(Bounds, false);
}
