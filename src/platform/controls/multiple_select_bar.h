// MxMultipleSelectBar: the controls library's bar of choices, a ZMultipleSelectBar. Its
// position is set through Attr (or MoveWindow) before it is created; it is as large as its
// gadgets.
#pragma once

#include "../frame/control_bar.h"

class MxMultipleSelectBar : public ZMultipleSelectBar {
 public:
  explicit MxMultipleSelectBar(TWindow* parent) : ZMultipleSelectBar(parent) {}

  const char* GetClassName() override { return "MxMultipleSelectBar"; }
};
