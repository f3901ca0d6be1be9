// ZControlBar: a bar of gadgets side by side, as wide and as high as its gadgets together; it
// takes the gadgets given to Insert(gadget, placement, sibling). ZMultipleSelectBar: such a bar
// for choices (ZSelectionGadget), whose states are read by id (GadgetWithId).
#pragma once

#include "../toolkit/gadget_window.h"

class ZControlBar : public TGadgetWindow {
 public:
  // font: the bar takes it (null: the standard gadget font).
  explicit ZControlBar(TWindow* parent, TFont* font = nullptr, TModule* module = nullptr);

  const char* GetClassName() override { return "ZControlBar"; }
};

class ZMultipleSelectBar : public ZControlBar {
 public:
  explicit ZMultipleSelectBar(TWindow* parent) : ZControlBar(parent) {}

  const char* GetClassName() override { return "ZMultipleSelectBar"; }
};
