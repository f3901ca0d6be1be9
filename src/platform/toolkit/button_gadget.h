// TButtonGadget: a gadget that behaves as a button. A command gadget sends WM_COMMAND with its
// id to the gadget window's parent when it is released over; an exclusive one goes down and
// puts the window's other exclusive gadgets up; a non-exclusive one toggles. Every kind sends
// its command when it is clicked. It looks pressed while the left button is held over it.
#pragma once

#include "gadget.h"

class TButtonGadget : public TGadget {
 public:
  enum TState { Up = 0, Down = 1 };
  enum TType { Command = 0, Exclusive = 1, NonExclusive = 2 };

  explicit TButtonGadget(int id, TType type = Command, bool enabled = true, TState state = Up);

  TType GetButtonType() const { return Type; }
  TState GetButtonState() const { return State; }
  void SetButtonState(TState state);
  // Whether it shows the pressed look now (held down with the pointer over it).
  bool IsPressed() const { return Pressed; }

  // The bevelled face (sunken when down or pressed), then PaintFace on what is inside it.
  void Paint(TDC& dc) override;
  void LButtonDown(uint modKeys, const TPoint& point) override;
  void MouseMove(uint modKeys, const TPoint& point) override;
  void LButtonUp(uint modKeys, const TPoint& point) override;

 protected:
  // Draws the glyph or text of the button inside its bevel; nothing by default.
  virtual void PaintFace(TDC& dc, const TRect& face) {}
  // A click: the state change of the type, then the command.
  virtual void Activate();

 private:
  void SetPressed(bool pressed);

  TType Type;
  TState State;
  bool Tracking = false;
  bool Pressed = false;
};
