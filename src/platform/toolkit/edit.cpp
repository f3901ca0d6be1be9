/*
 * Implements a one-line text field whose state is a string of code points plus Anchor, Caret and
 * ScrollX. Messages arrive through the response table, and the handlers change that state through
 * ReplaceSelection, MoveCaret, SetText and SetSelection, which ask for a repaint instead of
 * drawing. Paint then brings the scroll offset up to date and draws text, selection and caret.
 * Utf8 turns character positions into bytes for measuring, drawing and export, so Anchor and Caret
 * must stay between 0 and Length().
 */
#include "edit.h"

#include <cstring>

#include "../base/utf8.h"
#include "control_look.h"
#include "window_dc.h"

// clang-format off
DEFINE_RESPONSE_TABLE1(TEdit, TWindow)
  EV_WM_CHAR,
  EV_WM_KEYDOWN,
  EV_WM_LBUTTONDOWN,
  EV_WM_SETFOCUS,
  EV_WM_KILLFOCUS,
  EV_MESSAGE(WM_SETTEXT, EvSetText),
  EV_MESSAGE(WM_GETTEXT, EvGetText),
  EV_MESSAGE(WM_GETTEXTLENGTH, EvGetTextLength),
  EV_MESSAGE(EM_SETSEL, EmSetSel),
  EV_MESSAGE(EM_GETSEL, EmGetSel),
  EV_MESSAGE(EM_LIMITTEXT, EmLimitText),
  EV_MESSAGE(WM_SETFONT, EvSetFont),
  EV_MESSAGE(WM_GETFONT, EvGetFont),
END_RESPONSE_TABLE;
// clang-format on

namespace {

constexpr TColor kTextColor = TColor::Black;
constexpr TColor kFieldColor = TColor::White;
constexpr int kMargin = 2;  // between the border and the text

// Characters that typing puts into the text: every character but the control characters (C0,
// Delete and C1) and what is no character (surrogates, beyond U+10FFFF).
bool IsTypeable(uint key) {
  // 0x7F to 0x9F lies between the two ranges, which shuts out Delete and C1 together; 0xE9 passes,
  // 0x1B does not.
  return (key >= 0x20 && key < 0x7F) ||
         (key >= 0xA0 && key <= 0x10FFFF && (key < 0xD800 || key > 0xDFFF));
}

}  // namespace

// The text goes to the base class as the caption and, decoded, into Text; null gives an empty
// field. The limit is stored but not applied to this first text.
TEdit::TEdit(TWindow* parent, int id, const char* text, int x, int y, int w, int h, uint textLimit,
             bool multiline, TModule* module)
    : TWindow(parent, text, module),
      Text(base::DecodeUtf8(text ? text : "")),
      TextLimit(textLimit) {
  Attr.Id = id;
  Attr.X = x;
  Attr.Y = y;
  Attr.W = w;
  Attr.H = h;
  Attr.Style |= WS_BORDER | WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL | (multiline ? ES_MULTILINE : 0);
  SetBkgndColor(TColor::Transparent);  // Paint covers the whole field
}

void TEdit::GetWindowClass(WNDCLASS& wc) {
  // The base sets an arrow cursor, so it must run before the I-beam replaces it.
  TWindow::GetWindowClass(wc);
  wc.hCursor = ::LoadCursor(nullptr, IDC_IBEAM);
}

int TEdit::GetText(char* buffer, int max) const {
  if (!buffer || max <= 0) return 0;
  std::string copied;
  for (const char32_t c : Text) {
    const std::size_t before = copied.size();
    base::AppendUtf8(copied, c);
    // Reaching max already counts as too long, because one byte must stay free for the zero. With
    // max 4, "aéb" grows to 1, 3, then 4 bytes; the b is taken back and 3 is returned.
    if (copied.size() >= static_cast<std::size_t>(max)) {
      copied.resize(before);
      break;
    }
  }
  std::memcpy(buffer, copied.data(), copied.size());
  buffer[copied.size()] = '\0';
  return static_cast<int>(copied.size());
}

int TEdit::GetTextLen() const { return static_cast<int>(Utf8(0, Length()).size()); }

// Needs 0 <= from <= to <= Length(); substr throws when from lies beyond the end.
std::string TEdit::Utf8(int from, int to) const {
  return base::EncodeUtf8(std::u32string_view(Text).substr(static_cast<std::size_t>(from),
                                                           static_cast<std::size_t>(to - from)));
}

void TEdit::SetText(const char* text) {
  Text = base::DecodeUtf8(text ? text : "");
  // Old positions could lie past the end of the new text, so they go back to the start together
  // with the scroll offset.
  Anchor = Caret = 0;
  ScrollX = 0;
  Invalidate(false);
}

// Positions are cut to the text length, and start may exceed end. In a text of 5 characters, (1,
// -1) gives Anchor 1 and Caret 5, and (4, 2) gives Anchor 4 and Caret 2. A negative start leaves
// the caret where it is.
void TEdit::SetSelection(int start, int end) {
  const int length = Length();
  if (start < 0) {
    Anchor = Caret;
  } else {
    Anchor = std::min(start, length);
    Caret = end < 0 ? length : std::min(end, length);
  }
  Invalidate(false);
}

void TEdit::GetSelection(int& start, int& end) const {
  start = SelStart();
  end = SelEnd();
}

// With no selection this is a plain insertion at the caret, and with an empty `with` a deletion.
// In "hello" with Anchor 4 and Caret 1, replacing by "a" gives "hao" and puts the caret at 2.
void TEdit::ReplaceSelection(std::u32string_view with) {
  const int start = SelStart();
  Text.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(SelEnd() - start), with);
  Anchor = Caret = start + static_cast<int>(with.size());
  Invalidate(false);
}

void TEdit::MoveCaret(int to) {
  Anchor = Caret = std::clamp(to, 0, Length());
  Invalidate(false);
}

void TEdit::EvChar(uint key, uint, uint) {
  if (key == VK_BACK) {
    if (Anchor == Caret && Caret == 0) return;
    // Selects the character before the caret so that ReplaceSelection removes it; the check above
    // keeps Anchor from becoming -1 at the start of the text.
    if (Anchor == Caret) Anchor = Caret - 1;
    ReplaceSelection(U"");
    return;
  }
  if (!IsTypeable(key)) return;  // Enter, Escape and Tab do nothing in a single line
  // The selected characters make room for the new one: 10 characters with 3 selected give 8, which
  // a limit of 8 still allows.
  const std::size_t after = Text.size() - static_cast<std::size_t>(SelEnd() - SelStart()) + 1;
  if (TextLimit != 0 && after > TextLimit) return;
  const char32_t typed = key;
  ReplaceSelection({&typed, 1});
}

void TEdit::EvKeyDown(uint key, uint, uint) {
  // With a selection, Left and Right only collapse it to its near end. Without one they step by a
  // character, and MoveCaret clamps the step at both ends of the text.
  const bool selected = Anchor != Caret;
  switch (key) {
    case VK_LEFT:
      MoveCaret(selected ? SelStart() : Caret - 1);
      break;
    case VK_RIGHT:
      MoveCaret(selected ? SelEnd() : Caret + 1);
      break;
    case VK_HOME:
      MoveCaret(0);
      break;
    case VK_END:
      MoveCaret(Length());
      break;
    case VK_DELETE:
      // At the end there is nothing to delete, and Anchor would land one past the text.
      if (!selected && Caret == Length()) break;
      if (!selected) Anchor = Caret + 1;
      ReplaceSelection(U"");
      break;
    default:
      DefaultProcessing();
  }
}

void TEdit::EvLButtonDown(uint, TPoint& point) {
  // Taking the focus runs focus handlers, which may delete this control, so no member may be
  // touched until the tracker has been asked.
  const TWindowTracker self(this);
  if (::GetFocus() != HWindow) SetFocus();
  if (self.Deleted()) return;
  MoveCaret(CaretFromX(point.x));
}

void TEdit::EvSetFocus(HWND) {
  // The caret, and without ES_NOHIDESEL the selection too, is drawn only with the focus, so each
  // focus change needs a repaint.
  Invalidate(false);
  DefaultProcessing();
}

void TEdit::EvKillFocus(HWND) {
  Invalidate(false);
  DefaultProcessing();
}

LRESULT TEdit::EvSetText(WPARAM, LPARAM text) {
  SetText(reinterpret_cast<const char*>(text));
  return 1;
}

LRESULT TEdit::EvGetText(WPARAM max, LPARAM buffer) {
  return GetText(reinterpret_cast<char*>(buffer), static_cast<int>(max));
}

LRESULT TEdit::EvGetTextLength(WPARAM, LPARAM) { return GetTextLen(); }

LRESULT TEdit::EmSetSel(WPARAM start, LPARAM end) {
  SetSelection(static_cast<int>(start), static_cast<int>(end));
  return 1;
}

LRESULT TEdit::EmGetSel(WPARAM startOut, LPARAM endOut) {
  int start = 0;
  int end = 0;
  GetSelection(start, end);
  // Either pointer may be null. The returned value packs both positions into 16-bit halves, so
  // only the pointers carry larger ones in full.
  if (startOut) *reinterpret_cast<DWORD*>(startOut) = static_cast<DWORD>(start);
  if (endOut) *reinterpret_cast<DWORD*>(endOut) = static_cast<DWORD>(end);
  return MAKELPARAM(start, end);
}

LRESULT TEdit::EmLimitText(WPARAM limit, LPARAM) {
  LimitText(static_cast<uint>(limit));
  return 0;
}

LRESULT TEdit::EvSetFont(WPARAM font, LPARAM redraw) {
  Font = static_cast<HFONT>(font);
  if (redraw) Invalidate(false);
  return 0;
}

LRESULT TEdit::EvGetFont(WPARAM, LPARAM) { return static_cast<LRESULT>(Font); }

// Paint and CaretFromX both come through here, so that clicks are measured in the font that is
// drawn.
void TEdit::SelectFont(TDC& dc) const {
  if (!Font || !dc.SelectObject(Font)) dc.SelectObject(toolkit::ControlFont());
}

// A bordered client area of 100 by 20 gives left 3, top 1, right 98 and bottom 19.
TRect TEdit::TextArea() const {
  const int border = (::GetWindowStyle(HWindow) & WS_BORDER) ? 1 : 0;
  const TRect client = GetClientRect();
  return {client.left + border + kMargin, client.top + border, client.right - border - 1,
          client.bottom - border};
}

// Finds the character boundary nearest to x by measuring ever longer prefixes, the same way Paint
// places the caret. With the text starting at 3 and characters 8 wide, the boundaries are 3, 11
// and 19; x = 8 picks the second. On a tie the earlier one stays.
int TEdit::CaretFromX(int x) {
  TClientDC dc(HWindow);
  SelectFont(dc);
  const int origin = TextArea().left - ScrollX;
  int best = 0;
  int bestDistance = std::abs(origin - x);
  for (int i = 1; i <= Length(); ++i) {
    const int distance = std::abs(origin + dc.GetTextExtent(Utf8(0, i).c_str(), -1).cx - x);
    if (distance < bestDistance) {
      best = i;
      bestDistance = distance;
    }
  }
  return best;
}

void TEdit::Paint(TDC& dc, bool, TRect&) {
  const TRect client = GetClientRect();
  dc.FillRect(client, TBrush(kFieldColor));
  if (::GetWindowStyle(HWindow) & WS_BORDER) {
    toolkit::DrawFrame(dc, client, toolkit::kFrameColor, toolkit::kFrameColor);
  }
  const TRect area = TextArea();
  SelectFont(dc);
  TEXTMETRIC metrics;
  dc.GetTextMetrics(metrics);
  const int lineHeight = metrics.tmHeight;
  // Centres the line; a font taller than the area starts at its top instead of above it.
  const int y = area.top + std::max(0, (area.Height() - lineHeight) / 2);
  auto extent = [&](int count) { return dc.GetTextExtent(Utf8(0, count).c_str(), -1).cx; };

  // Keep the caret in view.
  const int caretX = extent(Caret);
  // The extra pixel leaves room for the caret itself: with width 95 and caretX 120, ScrollX
  // becomes 26 and the caret stands in column 94, the last visible one.
  if (caretX - ScrollX >= area.Width()) ScrollX = caretX - area.Width() + 1;
  if (caretX < ScrollX) ScrollX = caretX;
  const int x = area.left - ScrollX;

  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(kTextColor);
  const std::string text = Utf8(0, Length());
  dc.ExtTextOut(x, y, ETO_CLIPPED, &area, text.c_str(), static_cast<int>(text.size()));

  const bool focused = ::GetFocus() == HWindow;
  if (Anchor != Caret && (focused || (::GetWindowStyle(HWindow) & ES_NOHIDESEL))) {
    const int start = x + extent(SelStart());
    // The selected part is drawn again over the plain text, on an opaque band cut to the text area
    // so that it cannot cover the border.
    const TRect band = TRect(start, y, x + extent(SelEnd()), y + lineHeight) & area;
    dc.SetBkColor(toolkit::kSelectionColor);
    dc.SetTextColor(toolkit::kSelectionTextColor);
    const std::string selected = Utf8(SelStart(), SelEnd());
    dc.ExtTextOut(start, y, ETO_OPAQUE | ETO_CLIPPED, &band, selected.c_str(),
                  static_cast<int>(selected.size()));
  }
  // Drawn last, so that the selection band does not hide it.
  if (focused) {
    const TRect caret = TRect(x + caretX, y, x + caretX + 1, y + lineHeight) & area;
    dc.FillRect(caret, TBrush(kTextColor));
  }
}
