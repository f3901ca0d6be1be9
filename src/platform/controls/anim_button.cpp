/*
 * Wraps one gadget in a control bar so that it can stand alone as a child window. The public
 * constructor forwards to the protected one, which makes the gadget and inserts it.
 */
#include "anim_button.h"

// clang-format off
DEFINE_RESPONSE_TABLE1(MxAnimButton, TGadgetWindow)
  EV_MESSAGE(WM_ENABLE, EvEnable),
END_RESPONSE_TABLE;
// clang-format on

MxAnimButton::MxAnimButton(const char* bitmap, int x, int y, TWindow* parent, int id,
                           const char* text, int frames, int step, TFont* font, TModule* module)
    : MxAnimButton(bitmap, x, y, parent, id, text, TButtonGadget::Command, TButtonGadget::Up,
                   frames, step, font, module) {}

MxAnimButton::MxAnimButton(const char* bitmap, int x, int y, TWindow* parent, int id,
                           const char* text, TButtonGadget::TType type, TButtonGadget::TState state,
                           int frames, int step, TFont* font, TModule* module)
    : ZControlBar(parent, font, module),
      Gadget(new ZAnimButtonGadget(bitmap, id, type, state, text, frames, step)) {
  Attr.X = x;
  Attr.Y = y;
  Attr.Id = id;
  Insert(*Gadget);
}

// Repaints so that the look follows the new state; false leaves the background unerased.
LRESULT MxAnimButton::EvEnable(WPARAM, LPARAM) {
  Invalidate(false);
  return 0;
}
