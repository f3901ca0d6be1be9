// ZSelectionGadget: a selectable gadget for a ZControlBar, drawn from its bitmap with an up and
// a down look. The user changes which gadgets are down by clicking: an exclusive gadget goes
// down and puts the bar's other exclusive gadgets up, a non-exclusive one toggles.
#pragma once

#include "bitmap_gadget.h"

class ZSelectionGadget : public ZBitmapGadget {
 public:
  // text: drawn over the bitmap when not null.
  ZSelectionGadget(const char* bitmap, int id, TType type, TState state, const char* text)
      : ZBitmapGadget(bitmap, id, type, state, text) {}
};
