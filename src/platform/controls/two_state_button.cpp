/*
 * Passes a click on an exclusive button to the group it has joined, through an observer set on the
 * gadget.
 */
#include "two_state_button.h"

#include "selection_button_holder.h"

MxTwoStateButton::MxTwoStateButton(const char* bitmap, int x, int y, TWindow* parent, int id,
                                   TButtonGadget::TState state, TButtonGadget::TType type,
                                   const char* text, TFont* font, TModule* module)
    : MxAnimButton(bitmap, x, y, parent, id, text, type, state, 1, 1, font, module) {
  // A button that has joined no group has no holder to tell, and one that ends up in the up state
  // releases nobody.
  Gadget->SetStateObserver([this] {
    if (Holder && IsExclusive() && GetButtonState() == 1) Holder->WentDown(this);
  });
}

void MxTwoStateButton::JoinGroup(MxSelectionButtonHolder* holder) { Holder = holder; }
