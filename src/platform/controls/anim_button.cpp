/*
 * Makes a push button out of a bar that holds a single gadget. The constructor puts the gadget in,
 * and pointer messages, which have no entry in the table here, are left to TGadgetWindow. The
 * handlers add keyboard clicks and repaint the button when its focus or enabled state changes. No
 * focus flag is kept: Paint asks for the focus each time, so the handlers need only invalidate.
 */
#include "anim_button.h"

#include "../gdi/dc.h"

namespace {

constexpr int kFocusFrame = 2;  // the width of the focus frame, inside the button's edge
constexpr TColor kFocusColor(0, 0, 128);

}  // namespace

// clang-format off
DEFINE_RESPONSE_TABLE1(MxAnimButton, TGadgetWindow)
  EV_MESSAGE(WM_ENABLE, EvEnable),
  EV_WM_KEYDOWN,
  EV_WM_SETFOCUS,
  EV_WM_KILLFOCUS,
END_RESPONSE_TABLE;
// clang-format on

MxAnimButton::MxAnimButton(const char* bitmap, int x, int y, TWindow* parent, int id,
                           const char* text, int frames, int step, TFont* font, TModule* module)
    : MxAnimButton(bitmap, x, y, parent, id, text, TButtonGadget::Command, TButtonGadget::Up,
                   frames, step, font, module) {}

// The public constructor comes through here with Command and Up. The gadget is made in the
// initialiser list, so it exists when the body inserts it.
MxAnimButton::MxAnimButton(const char* bitmap, int x, int y, TWindow* parent, int id,
                           const char* text, TButtonGadget::TType type, TButtonGadget::TState state,
                           int frames, int step, TFont* font, TModule* module)
    : ZControlBar(parent, font, module),
      Gadget(new ZAnimButtonGadget(bitmap, id, type, state, text, frames, step)) {
  Attr.X = x;
  Attr.Y = y;
  Attr.Id = id;
  Attr.Style |= WS_TABSTOP;
  Insert(*Gadget);
}

void MxAnimButton::Paint(TDC& dc, bool erase, TRect& rect) {
  ZControlBar::Paint(dc, erase, rect);
  // The frame goes over what the bar has just drawn, so it has to come second.
  if (::GetFocus() != GetHandle()) return;
  const TRect r = GetClientRect();
  const TBrush brush(kFocusColor);
  const int f = kFocusFrame;
  dc.FillRect(TRect(r.left, r.top, r.right, r.top + f), brush);
  dc.FillRect(TRect(r.left, r.bottom - f, r.right, r.bottom), brush);
  // The side strips leave out the corners, which the top and bottom strips have filled: in a
  // button 20 high they cover rows 2 to 17.
  dc.FillRect(TRect(r.left, r.top + f, r.left + f, r.bottom - f), brush);
  dc.FillRect(TRect(r.right - f, r.top + f, r.right, r.bottom - f), brush);
}

void MxAnimButton::EvKeyDown(uint key, uint, uint) {
  if ((key != VK_SPACE && key != VK_RETURN) || !::IsWindowEnabled(GetHandle())) {
    DefaultProcessing();
    return;
  }
  // Must stay last: the click sends the parent a command, which may delete the button.
  Gadget->Click();
}

void MxAnimButton::EvSetFocus(HWND lostFocus) {
  TWindow::EvSetFocus(lostFocus);
  Invalidate(false);
}

void MxAnimButton::EvKillFocus(HWND gainFocus) {
  TWindow::EvKillFocus(gainFocus);
  Invalidate(false);
}

// The gadget draws itself by the window's enabled state, so a change shows only after a repaint.
LRESULT MxAnimButton::EvEnable(WPARAM, LPARAM) {
  Invalidate(false);
  return 0;
}
