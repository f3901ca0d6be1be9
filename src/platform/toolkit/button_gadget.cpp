/*
 * Gives a gadget the behaviour of a button inside its gadget window. The mouse handlers keep
 * Tracking from press to release, and a release inside the bounds calls Activate, which changes
 * the state by type and then notifies the window's parent. State is the lasting position and
 * Pressed the passing look; Paint draws the gadget sunken for either.
 */
#include "button_gadget.h"

#include "control_look.h"
#include "gadget_window.h"

TButtonGadget::TButtonGadget(int id, TType type, bool enabled, TState state)
    : TGadget(id), Type(type), State(state) {
  SetEnabled(enabled);
}

void TButtonGadget::SetButtonState(TState state) {
  if (State == state) return;
  State = state;
  Invalidate();
}

void TButtonGadget::SetPressed(bool pressed) {
  if (Pressed == pressed) return;
  Pressed = pressed;
  Invalidate();
}

void TButtonGadget::Paint(TDC& dc) {
  const TRect face = toolkit::DrawBevel(dc, GetBounds(), Pressed || State == Down);
  PaintFace(dc, Pressed || State == Down ? face.OffsetBy(1, 1) : face);
}

void TButtonGadget::LButtonDown(uint, const TPoint&) {
  if (!GetEnabled()) return;
  Tracking = true;
  SetPressed(true);
}

void TButtonGadget::MouseMove(uint, const TPoint& point) {
  if (Tracking) SetPressed(PtIn(point));
}

void TButtonGadget::LButtonUp(uint, const TPoint& point) {
  if (!Tracking) return;
  // Both flags are reset before Activate, because its command may end in the gadget's window being
  // closed.
  Tracking = false;
  SetPressed(false);
  if (PtIn(point)) Activate();
}

void TButtonGadget::Activate() {
  TGadgetWindow* window = GetGadgetWindow();
  switch (Type) {
    case Exclusive:
      // Clicking an exclusive gadget that is already down leaves it down, and the command is still
      // sent.
      SetButtonState(Down);
      if (!window) break;
      for (TGadget* other : window->GetGadgets()) {
        auto* button = dynamic_cast<TButtonGadget*>(other);
        // All exclusive gadgets of the window form one group; the other types keep their state.
        if (button && button != this && button->Type == Exclusive) button->SetButtonState(Up);
      }
      break;
    case NonExclusive:
      SetButtonState(State == Down ? Up : Down);
      break;
    case Command:
      break;
  }
  // Last: the parent may close the gadget window while it handles the command.
  if (window) ::SendMessage(window->GetParentH(), WM_COMMAND, static_cast<WPARAM>(GetId()), 0);
}
