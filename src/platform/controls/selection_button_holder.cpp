/*
 * Keeps exclusive buttons of one group from being down together: when one goes down, WentDown puts
 * the others up. Buttons that are not exclusive are left alone.
 */
#include "selection_button_holder.h"

#include "two_state_button.h"

MxSelectionButtonHolder::MxSelectionButtonHolder(TWindow* parent, int x, int y, int w, int h,
                                                 TModule* module)
    : TWindow(parent, nullptr, module) {
  Attr.X = x;
  Attr.Y = y;
  Attr.W = w;
  Attr.H = h;
  Attr.Style = WS_CHILD;
}

void MxSelectionButtonHolder::InsertButton(MxTwoStateButton* button) {
  if (!button) return;
  button->JoinGroup(this);
  Buttons.emplace_back(button);
  // A button inserted already down raises those before it, so the latest wins.
  if (button->IsExclusive() && button->GetButtonState() == 1) WentDown(button);
}

void MxSelectionButtonHolder::WentDown(const MxTwoStateButton* button) {
  for (MxTwoStateButton* other : Buttons) {
    if (other && other != button && other->IsExclusive() && other->Holder == this)
      other->SetButtonState(TButtonGadget::Up);
  }
}
