// TButton: a push button with a caption. It looks pressed while the left mouse button is held
// on it, and sends WM_COMMAND with its id to its parent when the button is released over it.
// With the keyboard on it, it shows a frame inside its edge, and Space or Enter press it.
#pragma once

#include "window.h"

class TButton : public TWindow {
 public:
  TButton(TWindow* parent, int id, const char* text, int x, int y, int w, int h,
          bool isDefault = false, TModule* module = nullptr);

  bool IsDefault() const { return (Attr.Style & BS_DEFPUSHBUTTON) != 0; }
  // Whether it shows the pressed look now.
  bool IsPressed() const { return Pressed; }

  const char* GetClassName() override { return "Button"; }
  void Paint(TDC& dc, bool erase, TRect& rect) override;

  void EvLButtonDown(uint modKeys, TPoint& point);
  void EvMouseMove(uint modKeys, TPoint& point);
  void EvLButtonUp(uint modKeys, TPoint& point);
  void EvKeyDown(uint key, uint repeatCount, uint flags);
  void EvSetFocus(HWND lostFocus);
  void EvKillFocus(HWND gainFocus);

 private:
  void SetPressed(bool pressed);
  // WM_COMMAND with its id to the parent; last, since the parent may delete the button.
  void Command();

  bool Tracking = false;
  bool Pressed = false;

  DECLARE_RESPONSE_TABLE(TButton);
};
