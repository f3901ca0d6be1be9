/*
 * Puts two callbacks around the toolkit edit's window procedure: Key sees a pressed key before the
 * edit does, and Changed runs after a message that altered the text. Both are called untested, so
 * each must hold a function.
 */
#include "host_edit.h"

#include "platform/gdi/dc.h"
#include "platform/toolkit/control_look.h"

THostEdit::THostEdit(TWindow* parent, int id, int x, int y, int w, int h, std::string hint,
                     std::function<void()> changed, KeyAction key)
    : TEdit(parent, id, "", x, y, w, h),
      Hint(std::move(hint)),
      Changed(std::move(changed)),
      Key(std::move(key)) {}

std::string THostEdit::Text() const {
  // One character more than the length, for the terminator; the count GetText returns then trims
  // it off.
  std::string text(static_cast<std::size_t>(GetTextLen()) + 1, '\0');
  text.resize(static_cast<std::size_t>(GetText(text.data(), static_cast<int>(text.size()))));
  return text;
}

LRESULT THostEdit::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_KEYDOWN && Key(static_cast<UINT>(wParam))) return 0;
  if (msg == WM_CHAR && (wParam == '\r' || wParam == 27)) return 0;  // handled as keys
  // Comparing the text before and after catches a change whichever message caused it.
  const std::string before = Text();
  const LRESULT result = TEdit::WindowProc(msg, wParam, lParam);
  if (Text() != before) Changed();
  return result;
}

void THostEdit::Paint(TDC& dc, bool erase, TRect& rect) {
  TEdit::Paint(dc, erase, rect);
  if (GetTextLen() > 0) return;
  TRect hint = GetClientRect();
  hint.left += 4;
  dc.SelectObject(toolkit::ControlFont());
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(toolkit::kDisabledTextColor);
  dc.DrawText(Hint.c_str(), -1, hint, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  dc.RestoreFont();
}
