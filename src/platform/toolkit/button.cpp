/*
 * Turns mouse and keyboard messages into a button's look and its command. Tracking lasts from the
 * press to the release, while Pressed follows whether the pointer is over the button during that
 * time. Paint draws from Pressed, the focus and the enabled state, so handlers that change the
 * look only invalidate the window.
 */
#include "button.h"

#include "control_look.h"

// clang-format off
DEFINE_RESPONSE_TABLE1(TButton, TWindow)
  EV_WM_LBUTTONDOWN,
  EV_WM_MOUSEMOVE,
  EV_WM_LBUTTONUP,
  EV_WM_KEYDOWN,
  EV_WM_SETFOCUS,
  EV_WM_KILLFOCUS,
END_RESPONSE_TABLE;
// clang-format on

TButton::TButton(TWindow* parent, int id, const char* text, int x, int y, int w, int h,
                 bool isDefault, TModule* module)
    : TWindow(parent, text, module) {
  Attr.Id = id;
  Attr.X = x;
  Attr.Y = y;
  Attr.W = w;
  Attr.H = h;
  Attr.Style |= WS_TABSTOP | (isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
  SetBkgndColor(TColor::Transparent);  // Paint covers the whole button
}

void TButton::Paint(TDC& dc, bool, TRect&) {
  TRect rect = GetClientRect();
  if (IsDefault()) {
    toolkit::DrawFrame(dc, rect, toolkit::kFrameColor, toolkit::kFrameColor);
    // The default button's extra frame takes one pixel on each side, so the bevel is drawn inside
    // it.
    rect = {rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1};
  }
  TRect face = toolkit::DrawBevel(dc, rect, Pressed);
  // The caption and the focus frame both use this rectangle, so they shift together with the
  // pressed face.
  if (Pressed) face.Offset(1, 1);

  const std::string text = ::GetWindowTextOf(HWindow);
  dc.SelectObject(toolkit::ControlFont());
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(::IsWindowEnabled(HWindow) ? toolkit::kFrameColor : toolkit::kDisabledTextColor);
  dc.DrawText(text.c_str(), -1, face, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  if (::GetFocus() == HWindow) {
    toolkit::DrawFrame(dc, TRect(face.left + 2, face.top + 2, face.right - 2, face.bottom - 2),
                       toolkit::kFrameColor, toolkit::kFrameColor);
  }
}

void TButton::SetPressed(bool pressed) {
  // Mouse moves call this repeatedly, and only a real change should cause a repaint.
  if (Pressed == pressed) return;
  Pressed = pressed;
  Invalidate(false);
}

void TButton::EvLButtonDown(uint, TPoint&) {
  ::SetCapture(HWindow);
  // The capture taken above keeps moves and the release coming here even when the pointer is
  // outside the button.
  Tracking = true;
  SetPressed(true);
}

void TButton::EvMouseMove(uint, TPoint& point) {
  if (Tracking) SetPressed(GetClientRect().Contains(point));
}

void TButton::EvLButtonUp(uint, TPoint& point) {
  if (!Tracking) return;
  Tracking = false;
  if (::GetCapture() == HWindow) ::ReleaseCapture();
  // The button is raised before the command goes out, so the parent's handler already finds it up.
  SetPressed(false);
  if (GetClientRect().Contains(point)) Command();
}

void TButton::EvKeyDown(uint key, uint, uint) {
  if ((key == VK_SPACE || key == VK_RETURN) && ::IsWindowEnabled(HWindow)) {
    Command();
    return;
  }
  DefaultProcessing();
}

void TButton::EvSetFocus(HWND lostFocus) {
  TWindow::EvSetFocus(lostFocus);
  Invalidate(false);
}

void TButton::EvKillFocus(HWND gainFocus) {
  TWindow::EvKillFocus(gainFocus);
  Invalidate(false);
}

void TButton::Command() {
  ::SendMessage(GetParentH(), WM_COMMAND, static_cast<WPARAM>(Attr.Id),
                static_cast<LPARAM>(HWindow));
}
