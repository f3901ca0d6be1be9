// MxAnimButton: a push button drawn from a named bitmap (of the profile's button set) and sized
// by it. It looks pressed while the left button is held on it, and a click (press and release
// over it; the pointer is captured meanwhile) plays the click sound and sends WM_COMMAND with
// its id to its parent. A disabled button shows a washed-out look and takes no clicks. It can
// take the keyboard (a tab stop): it is then framed, and Space or Enter press it as a click
// does.
//
// The two integer settings describe the press animation (see ZBitmapGadget): `frames`, how
// many frames it has (the module uses 3 for its buttons, 6 for its media buttons), and `step`,
// how many frames each idle round advances it (1).
#pragma once

#include "../frame/anim_button_gadget.h"
#include "../frame/control_bar.h"

class MxAnimButton : public ZControlBar {
 public:
  // text: drawn over the bitmap in `font` when not null. The button takes the font.
  MxAnimButton(const char* bitmap, int x, int y, TWindow* parent, int id, const char* text,
               int frames, int step, TFont* font, TModule* module);

  // The button's one gadget, owned by the button.
  ZAnimButtonGadget* Gadget;

  const char* GetClassName() override { return "MxAnimButton"; }

  // The button, framed while it has the keyboard focus.
  void Paint(TDC& dc, bool erase, TRect& rect) override;

  LRESULT EvEnable(WPARAM enabled, LPARAM);
  void EvKeyDown(uint key, uint repeatCount, uint flags);
  void EvSetFocus(HWND lostFocus);
  void EvKillFocus(HWND gainFocus);

 protected:
  // For the buttons that hold a gadget of another type or state.
  MxAnimButton(const char* bitmap, int x, int y, TWindow* parent, int id, const char* text,
               TButtonGadget::TType type, TButtonGadget::TState state, int frames, int step,
               TFont* font, TModule* module);

  DECLARE_RESPONSE_TABLE(MxAnimButton);
};
