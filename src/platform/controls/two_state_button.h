// MxTwoStateButton: a bitmap button that stays down. An exclusive one goes down when it is
// clicked (and stays down when clicked again); a non-exclusive one toggles. Either sends
// WM_COMMAND with its id to its parent after its state has changed (and after the
// MxSelectionButtonHolder it belongs to has released the others). It has no press animation.
#pragma once

#include "../toolkit/window_ref.h"
#include "anim_button.h"

class MxSelectionButtonHolder;

class MxTwoStateButton : public MxAnimButton {
 public:
  MxTwoStateButton(const char* bitmap, int x, int y, TWindow* parent, int id,
                   TButtonGadget::TState state, TButtonGadget::TType type, const char* text,
                   TFont* font, TModule* module);

  // 1 when down, 0 when up.
  int GetButtonState() const { return Gadget->GetButtonState() == TButtonGadget::Down ? 1 : 0; }
  void SetButtonState(TButtonGadget::TState state) { Gadget->SetButtonState(state); }
  bool IsExclusive() const { return Gadget->GetButtonType() == TButtonGadget::Exclusive; }

  const char* GetClassName() override { return "MxTwoStateButton"; }

 private:
  friend class MxSelectionButtonHolder;
  void JoinGroup(MxSelectionButtonHolder* holder);

  TWindowRef<MxSelectionButtonHolder> Holder;
};
