/*
 * Turns the pointer's crossings of the button's edge into commands for the parent. The move, leave
 * and release handlers each work out which side the pointer is on and pass it to PointerNowInside,
 * which sends a command only if the side differs from Inside. A command may delete the button, so
 * the handlers check that it still exists before they use it again.
 */
#include "anim_menu_button.h"

// clang-format off
DEFINE_RESPONSE_TABLE1(MxAnimMenuButton, MxAnimButton)
  EV_WM_MOUSEMOVE,
  EV_WM_MOUSELEAVE,
  EV_WM_LBUTTONUP,
  EV_WM_KEYDOWN,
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
  // Set before the command is sent, so that a pointer message arriving while the parent handles it
  // does not send the same command again.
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
  // Worked out before the base call, which may run the click command and so delete the button.
  const bool inside = GetClientRect().Contains(point);
  const TWindowTracker self(this);
  TGadgetWindow::EvLButtonUp(modKeys, point);
  // Makes up for a leave that EvMouseLeave passed over while the button was held.
  if (!self.Deleted()) PointerNowInside(inside);
}

void MxAnimMenuButton::EvKeyDown(uint key, uint repeatCount, uint flags) {
  // Space leaves Inside alone, so a held key sends the enter command again with each repeat.
  // Return goes on to the base class and clicks.
  if (key != VK_SPACE) {
    MxAnimButton::EvKeyDown(key, repeatCount, flags);
    return;
  }
  ::SendMessage(GetParentH(), WM_COMMAND, static_cast<WPARAM>(EnterId), 0);
}
