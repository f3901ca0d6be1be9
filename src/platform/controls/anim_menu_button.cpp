/*
 * Adds pointer crossings, focus and the Space key to the button. The mouse handlers pass the
 * pointer's side to PointerNowInside, which compares it with Inside and tells the parent of a
 * change. Commands are sent synchronously, so the parent may delete the button during one; a
 * TWindowTracker on the stack notices this, and the mouse handlers then return without touching
 * members.
 */
#include "anim_menu_button.h"

#include "../gdi/dc.h"

namespace {

constexpr int kFocusFrame = 2;  // the width of the focus frame, inside the button's edge
constexpr TColor kFocusColor(0, 0, 128);

}  // namespace

// clang-format off
DEFINE_RESPONSE_TABLE1(MxAnimMenuButton, MxAnimButton)
  EV_WM_MOUSEMOVE,
  EV_WM_MOUSELEAVE,
  EV_WM_LBUTTONUP,
  EV_WM_KEYDOWN,
  EV_WM_SETFOCUS,
  EV_WM_KILLFOCUS,
END_RESPONSE_TABLE;
// clang-format on

MxAnimMenuButton::MxAnimMenuButton(const char* bitmap, int x, int y, TWindow* parent, int enterId,
                                   int leaveId, int clickId, const char* text, int frames, int step,
                                   TFont* font, TModule* module)
    : MxAnimButton(bitmap, x, y, parent, clickId, text, frames, step, font, module),
      EnterId(enterId),
      LeaveId(leaveId) {}

bool MxAnimMenuButton::PointerNowInside(bool inside) {
  if (inside == Inside) return true;
  // Stored before sending, so that a move handled during the command does not report the same
  // crossing again.
  Inside = inside;
  const TWindowTracker self(this);
  ::SendMessage(GetParentH(), WM_COMMAND, static_cast<WPARAM>(inside ? EnterId : LeaveId), 0);
  return !self.Deleted();
}

void MxAnimMenuButton::EvMouseMove(uint modKeys, TPoint& point) {
  if (!PointerNowInside(GetClientRect().Contains(point))) return;
  TGadgetWindow::EvMouseMove(modKeys, point);
}

void MxAnimMenuButton::EvMouseLeave() {
  // While the button is held the pointer's moves still come here and tell where it is.
  if (::GetCapture() == GetHandle()) return;
  const TWindowTracker self(this);
  TGadgetWindow::EvMouseLeave();
  if (!self.Deleted()) PointerNowInside(false);
}

void MxAnimMenuButton::EvLButtonUp(uint modKeys, TPoint& point) {
  // Worked out first, because the click sent by the base handler may delete the button. A release
  // outside is also reported here, as EvMouseLeave stays silent during capture.
  const bool inside = GetClientRect().Contains(point);
  const TWindowTracker self(this);
  TGadgetWindow::EvLButtonUp(modKeys, point);
  if (!self.Deleted()) PointerNowInside(inside);
}

void MxAnimMenuButton::Paint(TDC& dc, bool erase, TRect& rect) {
  MxAnimButton::Paint(dc, erase, rect);
  if (::GetFocus() != GetHandle()) return;
  const TRect r = GetClientRect();
  const TBrush brush(kFocusColor);
  const int f = kFocusFrame;
  dc.FillRect(TRect(r.left, r.top, r.right, r.top + f), brush);
  dc.FillRect(TRect(r.left, r.bottom - f, r.right, r.bottom), brush);
  // The side strips stop short of the top and bottom ones, so no corner is filled twice.
  dc.FillRect(TRect(r.left, r.top + f, r.left + f, r.bottom - f), brush);
  dc.FillRect(TRect(r.right - f, r.top + f, r.right, r.bottom - f), brush);
}

void MxAnimMenuButton::EvKeyDown(uint key, uint, uint) {
  if (key != VK_SPACE) {
    DefaultProcessing();
    return;
  }
  ::SendMessage(GetParentH(), WM_COMMAND, static_cast<WPARAM>(EnterId), 0);
}

void MxAnimMenuButton::EvSetFocus(HWND lostFocus) {
  TWindow::EvSetFocus(lostFocus);
  Invalidate(false);
}

void MxAnimMenuButton::EvKillFocus(HWND gainFocus) {
  TWindow::EvKillFocus(gainFocus);
  Invalidate(false);
}
