// ZControlBar: a bar of gadgets side by side, as wide and as high as its gadgets together;
// ZMultipleSelectBar: such a bar for choices (ZSelectionGadget), whose states are read by id.
#pragma once

#include "../toolkit/gadget_window.h"

class ZControlBar : public TGadgetWindow {
 public:
  // font: the bar takes it (null: the standard gadget font).
  explicit ZControlBar(TWindow* parent, TFont* font = nullptr, TModule* module = nullptr);

  // Insert(gadget, placement, sibling) of TGadgetWindow: the bar takes the gadget.
  const char* GetClassName() override { return "ZControlBar"; }
};

class ZMultipleSelectBar : public ZControlBar {
 public:
  explicit ZMultipleSelectBar(TWindow* parent) : ZControlBar(parent) {}

  const char* GetClassName() override { return "ZMultipleSelectBar"; }
};
