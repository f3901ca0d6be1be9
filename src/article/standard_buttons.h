// The module's bitmap buttons all take the same settings: no second text, a press animation of
// 3 frames advancing 1 frame an idle round, a newly made 10-point gadget-window font that the
// button keeps, and no module.
#pragma once

#include "platform/controls/anim_button.h"
#include "platform/controls/lb_scroll_button.h"
#include "platform/controls/two_state_button.h"
#include "platform/toolkit/gadget_window_font.h"

inline MxAnimButton* MakeAnimButton(const char* bitmap, const TPoint& at, TWindow* parent, int id) {
  return new MxAnimButton(bitmap, at.x, at.y, parent, id, nullptr, 3, 1,
                          new TGadgetWindowFont(10, false, false), nullptr);
}

// A dialog's OK (command 1, "00i09.bmp") and Cancel (command 2, "00i10.bmp") buttons.
inline void MakeOkAndCancelButtons(TWindow* dialog, const TPoint& ok, const TPoint& cancel) {
  MakeAnimButton("00i09.bmp", ok, dialog, 1);
  MakeAnimButton("00i10.bmp", cancel, dialog, 2);
}

// A page button bound to no list box: its command goes to the parent, which pages itself.
inline MxLBScrollButton* MakePageButton(MxLBScrollButton::tPageDir direction, const char* bitmap,
                                        const TPoint& at, TWindow* parent, int id) {
  return new MxLBScrollButton(nullptr, direction, bitmap, at.x, at.y, parent, id, nullptr, 3, 1,
                              new TGadgetWindowFont(10, false, false), nullptr);
}

// A button that stays down, of an exclusive or a non-exclusive type, starting up or down.
inline MxTwoStateButton* MakeTwoStateButton(const char* bitmap, const TPoint& at, TWindow* parent,
                                            int id, TButtonGadget::TState state,
                                            TButtonGadget::TType type) {
  return new MxTwoStateButton(bitmap, at.x, at.y, parent, id, state, type, nullptr,
                              new TGadgetWindowFont(10, false, false), nullptr);
}

// One of a group of exclusive buttons (an MxSelectionButtonHolder's), starting up or down.
inline MxTwoStateButton* MakeExclusiveButton(const char* bitmap, const TPoint& at, TWindow* parent,
                                             int id, TButtonGadget::TState state) {
  return MakeTwoStateButton(bitmap, at, parent, id, state, TButtonGadget::Exclusive);
}
