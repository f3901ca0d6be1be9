#include "control_bar.h"

ZControlBar::ZControlBar(TWindow* parent, TFont* font, TModule* module)
    : TGadgetWindow(parent, font, module) {
  // The gadgets cover the whole bar.
  SetBkgndColor(TColor::Transparent);
}
