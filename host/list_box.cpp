/*
 * Draws and drives a scrolling list whose line texts come from a callback. Mark and Top are the
 * state that mouse, keys and wheel all change: SetMarked scrolls just enough to show the mark,
 * while ScrollTo moves the view and leaves the mark alone. Clicks and Enter pass through Choose to
 * the owner's callback, which may replace the lines or close the list, so no member is used after
 * it. Paint reads the state and asks for the text of the lines in view.
 */
#include "list_box.h"

#include <algorithm>
#include <memory>

#include "platform/base/utf8.h"
#include "platform/gdi/dc.h"
#include "platform/toolkit/control_look.h"

namespace {

constexpr TColor kFieldColor = TColor::White;
constexpr TColor kTextColor = TColor::Black;
constexpr int kTextIndent = 5;

const TFont& LineFont() {
  static const TFont font("MS Sans Serif", -13);
  return font;
}

// A solid triangle pointing up or down, centred in `box`.
void DrawArrow(TDC& dc, const TRect& box, bool up) {
  const TBrush ink(TColor::Black);
  const int cx = box.left + box.Width() / 2;
  const int rows = 4;
  const int top = box.top + (box.Height() - rows) / 2;
  for (int row = 0; row < rows; ++row) {
    // Half widths run 0, 1, 2, 3 for an arrow up and backwards for one down, so the rows are 1, 3,
    // 5 and 7 pixels wide.
    const int half = up ? row : rows - 1 - row;
    dc.FillRect(TRect(cx - half, top + row, cx + half + 1, top + row + 1), ink);
  }
}

int TextWidth(const TDC& dc, std::string_view text) {
  TSize extent;
  dc.GetTextExtentPoint(text.data(), static_cast<int>(text.size()), extent);
  return static_cast<int>(extent.cx);
}

}  // namespace

std::string FittedLine(const TDC& dc, const std::string& line, int width) {
  if (TextWidth(dc, line) <= width) return line;
  static constexpr std::string_view kEllipsis = "\u2026";
  const int room = width - TextWidth(dc, kEllipsis);
  std::size_t fits = 0;
  // Tries the text before each blank in turn. The whole line needs no try here, as it is already
  // known to be too wide.
  for (std::size_t end = line.find(' '); end != std::string::npos; end = line.find(' ', end + 1)) {
    const std::string_view words = std::string_view(line).substr(0, end);
    if (TextWidth(dc, words) > room) break;
    // If the words so far are only punctuation, the search gives npos, and adding 1 wraps it to 0:
    // still nothing that fits.
    fits = words.find_last_not_of(" ,;:.-") + 1;
  }
  if (fits == 0) {
    // Counts characters rather than bytes, so a UTF-8 sequence is not split. When not even one
    // character fits, the ellipsis stands alone.
    for (int characters = 1; characters < base::CharactersIn(line, line.size()); ++characters) {
      const std::size_t bytes = base::BytesOf(line, characters);
      if (TextWidth(dc, std::string_view(line).substr(0, bytes)) > room) break;
      fits = bytes;
    }
  }
  return line.substr(0, fits) + std::string(kEllipsis);
}

const TFont& PanelLabelFont() {
  static const TFont font("MS Sans Serif", -12, 0, 0, 0, FW_BOLD);
  return font;
}

void DrawPanelLabel(TDC& dc, const char* label, const TRect& rect, TColor color) {
  dc.SelectObject(PanelLabelFont());
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(color);
  dc.DrawText(label, -1, rect, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  dc.RestoreFont();
}

// The strip and title are placed from 0,0 and not from the corner of `all`, so `all` has to start
// there, as a client rectangle does. The strip begins at 1 to leave the frame's edge visible.
void DrawTitledPanel(TDC& dc, const TRect& all, const char* title, int titleHeight, int margin) {
  static constexpr TColor kTitleStrip(0, 0, 128);
  toolkit::DrawFrame(dc, all, toolkit::kHighlightColor, toolkit::kFrameColor);
  dc.FillRect(TRect(1, 1, all.right - 1, titleHeight), TBrush(kTitleStrip));
  DrawPanelLabel(dc, title, TRect(margin, 1, all.right - margin, titleHeight), TColor::White);
}

THostListBox::THostListBox(TWindow* parent, int id, int x, int y, int w, int h,
                           const char* emptyText)
    : TWindow(parent, nullptr), EmptyText(emptyText ? emptyText : "") {
  Attr.Id = id;
  Attr.X = x;
  Attr.Y = y;
  Attr.W = w;
  Attr.H = h;
  Attr.Style |= WS_TABSTOP;
  SetBkgndColor(TColor::Transparent);  // Paint covers the whole list
}

void THostListBox::SetLines(std::vector<std::string> lines, int marked) {
  // Taken before the call, because the vector is moved from among the arguments, whose order of
  // evaluation is not fixed.
  const std::size_t count = lines.size();
  SetLines(
      count,
      [held = std::make_shared<const std::vector<std::string>>(std::move(lines))](
          std::size_t line) { return (*held)[line]; },
      marked);
}

void THostListBox::SetLines(std::size_t count, LineText text, int marked) {
  Count = count;
  Text = std::move(text);
  // The old position means nothing for the new lines. It is reset before SetMarked, which scrolls
  // from Top, so the view moves only if the mark lies below the first page.
  Top = 0;
  Mark = -1;
  SetMarked(marked);
  Invalidate(false);
}

std::vector<std::string> THostListBox::Lines() const {
  std::vector<std::string> lines;
  lines.reserve(Count);
  for (std::size_t line = 0; line < Count; ++line) lines.push_back(Text(line));
  return lines;
}

void THostListBox::SetMarked(int line) {
  const int count = static_cast<int>(Count);
  Mark = line >= 0 && line < count ? line : -1;
  if (Mark >= 0) {
    if (Mark < Top) Top = Mark;
    if (Mark >= Top + VisibleLines()) Top = Mark - VisibleLines() + 1;
  }
  Invalidate(false);
}

void THostListBox::MoveMark(int step) {
  if (Count == 0) return;
  const int from = Mark < 0 ? (step > 0 ? -1 : static_cast<int>(Count)) : Mark;
  SetMarked(std::clamp(from + step, 0, static_cast<int>(Count) - 1));
}

// The 2 is the frame's top and bottom edge: a height of 200 shows 198 / 18 = 11 lines. At least 1,
// so that paging moves even in a very low list.
int THostListBox::VisibleLines() const { return std::max(1, (Attr.H - 2) / kLineHeight); }

void THostListBox::ScrollTo(int top) {
  // The last Top that still fills the view; 0 when all lines fit.
  const int last = std::max(0, static_cast<int>(Count) - VisibleLines());
  Top = std::clamp(top, 0, last);
  Invalidate(false);
}

LRESULT THostListBox::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_LBUTTONDOWN:
      SetFocus();
      Click(TPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
      return 0;
    case WM_KEYDOWN:
      if (Key(static_cast<UINT>(wParam))) return 0;
      break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      // Paint draws the frame in other colours while the list has the focus.
      Invalidate(false);
      break;
    case WM_MOUSEWHEEL:
      Wheel(GET_WHEEL_DELTA_WPARAM(wParam));
      return 0;
    default:
      break;
  }
  return TWindow::WindowProc(msg, wParam, lParam);
}

void THostListBox::Wheel(int delta) {
  // Keeps what is short of a notch for the next message: with a WHEEL_DELTA of 120, turns of 50,
  // 50 and 50 scroll once and leave 30. A positive turn scrolls towards the first line.
  WheelTurn += delta;
  const int notches = WheelTurn / WHEEL_DELTA;
  WheelTurn -= notches * WHEEL_DELTA;
  if (notches != 0) ScrollTo(Top - kWheelLines * notches);
}

void THostListBox::Click(TPoint point) {
  if (Scrolls() && point.x >= Attr.W - 1 - kStripWidth) {
    ClickStrip(point.y);
    return;
  }
  const int line = Top + (point.y - 1) / kLineHeight;
  // The test for y < 1 is needed because division truncates towards zero: a click on the top edge
  // would otherwise count as the first line shown.
  if (point.y < 1 || line >= static_cast<int>(Count)) return;
  SetMarked(line);
  Choose(line, OnChoose);
}

void THostListBox::ClickStrip(int y) {
  const int page = VisibleLines();
  if (y < 1 + kStripWidth) {
    ScrollTo(Top - 1);
  } else if (y >= Attr.H - 1 - kStripWidth) {
    ScrollTo(Top + 1);
  } else {
    // The middle of the list decides the direction, not the thumb's position.
    ScrollTo(y < Attr.H / 2 ? Top - page : Top + page);
  }
}

bool THostListBox::Key(UINT vk) {
  const int page = VisibleLines();
  const int count = static_cast<int>(Count);
  switch (vk) {
    case VK_UP:
      MoveMark(-1);
      return true;
    case VK_DOWN:
      MoveMark(1);
      return true;
    case VK_PRIOR:
      MoveMark(-page);
      return true;
    case VK_NEXT:
      MoveMark(page);
      return true;
    case VK_HOME:
      // On an empty list the key does nothing but still counts as handled.
      if (count > 0) SetMarked(0);
      return true;
    case VK_END:
      if (count > 0) SetMarked(count - 1);
      return true;
    case VK_RETURN:
      Choose(Mark, OnChoose);
      return true;
    case VK_DELETE:
      Choose(Mark, OnDelete);
      return true;
    case VK_ESCAPE:
      if (OnEscape) {
        const auto escape = OnEscape;  // the owner may close the list's window
        escape();
      }
      return true;
    default:
      return false;
  }
}

void THostListBox::Choose(int line, const LineAction& action) const {
  // Covers Enter and Delete without a mark, where the line is -1, and a callback the owner did not
  // set.
  if (line < 0 || line >= static_cast<int>(Count) || !action) return;
  const LineAction act = action;  // the owner may replace the lines, or close the list
  act(line);
}

void THostListBox::Paint(TDC& dc, bool, TRect&) {
  const TRect all = GetClientRect();
  const bool focused = ::GetFocus() == HWindow;
  toolkit::DrawFrame(dc, all, focused ? toolkit::kFrameColor : toolkit::kShadowColor,
                     focused ? toolkit::kFrameColor : toolkit::kHighlightColor);
  TRect field(all.left + 1, all.top + 1, all.right - 1, all.bottom - 1);
  if (Scrolls()) {
    // Drawn first, then taken off the field, so that neither the background nor the texts run
    // under the strip.
    DrawStrip(dc, TRect(field.right - kStripWidth, field.top, field.right, field.bottom));
    field.right -= kStripWidth;
  }
  dc.FillRect(field, TBrush(kFieldColor));
  dc.SelectObject(LineFont());
  dc.SetBkMode(TRANSPARENT);
  if (Count == 0) {
    dc.SetTextColor(toolkit::kDisabledTextColor);
    const TRect line(field.left + kTextIndent, field.top, field.right, field.top + kLineHeight);
    dc.DrawText(EmptyText.c_str(), -1, line, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
  for (int i = Top; i < static_cast<int>(Count); ++i) {
    const int y = field.top + (i - Top) * kLineHeight;
    // A line that would be cut at the bottom is left out, which agrees with the count of
    // VisibleLines.
    if (y + kLineHeight > field.bottom) break;
    const TRect line(field.left, y, field.right, y + kLineHeight);
    if (i == Mark) dc.FillRect(line, TBrush(toolkit::kSelectionColor));
    dc.SetTextColor(i == Mark ? toolkit::kSelectionTextColor : kTextColor);
    const TRect text(line.left + kTextIndent, line.top, line.right - 2, line.bottom);
    const std::string shown = FittedLine(dc, Text(static_cast<std::size_t>(i)), text.Width());
    dc.DrawText(shown.c_str(), -1, text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
  dc.RestoreFont();
}

void THostListBox::DrawStrip(TDC& dc, const TRect& strip) const {
  dc.FillRect(strip, TBrush(toolkit::kFaceColor));
  const TRect up(strip.left, strip.top, strip.right, strip.top + kStripWidth);
  const TRect down(strip.left, strip.bottom - kStripWidth, strip.right, strip.bottom);
  toolkit::DrawBevel(dc, up, false);
  toolkit::DrawBevel(dc, down, false);
  DrawArrow(dc, up, true);
  DrawArrow(dc, down, false);
  // The thumb: where the lines shown stand among all lines.
  const int track = down.top - up.bottom;
  const int count = static_cast<int>(Count);
  // Called only when the list scrolls, so count is above 0. In a list 200 high with 44 lines the
  // track is 170 and the thumb 170 * 11 / 44 = 42; at the last Top, 33, it starts at 15 + 128 =
  // 143 and ends at 185, right at the lower arrow. The minimum of 8 keeps it visible in long
  // lists.
  const int height = std::max(8, track * VisibleLines() / count);
  const int last = std::max(1, count - VisibleLines());
  const int y = up.bottom + (track - height) * Top / last;
  toolkit::DrawBevel(dc, TRect(strip.left, y, strip.right, y + height), false);
}
