/*
 * Shows a fixed list of key descriptions in a panel sized once, in the constructor, from the
 * number of lines. Paint walks the same lines with the same heights, so the size formula and the
 * drawing have to change together. The button and Escape both end in ShutDownWindow.
 */
#include "keys_panel.h"

#include "list_box.h"
#include "platform/gdi/dc.h"
#include "platform/toolkit/button.h"
#include "platform/toolkit/control_look.h"

namespace {

// Over the middle of the host window, as high as its lines need.
constexpr int kLeft = 110;
constexpr int kWidth = 540;
constexpr int kScreenHeight = 578;  // above the status line
constexpr int kTitleHeight = 24;
constexpr int kMargin = 12;
constexpr int kLineHeight = 19;
constexpr int kKeysWidth = 170;
constexpr int kButtonW = 88;
constexpr int kButtonH = 26;
constexpr const char* kTitle = "Keys";

const TFont& LineFont() {
  static const TFont font("MS Sans Serif", -12);
  return font;
}

}  // namespace

TKeysPanel::TKeysPanel(TWindow* parent, std::vector<Line> lines)
    : TWindow(parent, kTitle), Lines(std::move(lines)) {
  Attr.X = kLeft;
  Attr.W = kWidth;
  // Ten lines give 24 + 6 + 190 + 12 + 26 + 12 = 270, and the panel then starts at (578 - 270) / 2
  // = 154. The button below is placed from this height, so it comes after.
  Attr.H = kTitleHeight + kMargin / 2 + static_cast<int>(Lines.size()) * kLineHeight + kMargin +
           kButtonH + kMargin;
  Attr.Y = (kScreenHeight - Attr.H) / 2;
  // Keeps the panel's own painting from covering the button.
  Attr.Style |= WS_CLIPCHILDREN;
  SetBkgndColor(toolkit::kFaceColor);
  new TButton(this, kCloseId, "Close", Attr.W - kMargin - kButtonW, Attr.H - kMargin - kButtonH,
              kButtonW, kButtonH, true);
}

void TKeysPanel::SetupWindow() {
  TWindow::SetupWindow();
  BringWindowToTop();
  if (TWindow* close = ChildWithId(kCloseId)) close->SetFocus();
}

bool TKeysPanel::PreProcessMsg(MSG& msg) {
  // Caught before dispatch, because the focus is on the button and the key would go there.
  if (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE) {
    ShutDownWindow();
    return true;
  }
  return TWindow::PreProcessMsg(msg);
}

LRESULT TKeysPanel::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_COMMAND && LOWORD(wParam) == kCloseId) {
    ShutDownWindow();
    return 0;
  }
  return TWindow::WindowProc(msg, wParam, lParam);
}

void TKeysPanel::Paint(TDC& dc, bool, TRect&) {
  const TRect all = GetClientRect();
  DrawTitledPanel(dc, all, kTitle, kTitleHeight, kMargin);
  int y = kTitleHeight + kMargin / 2;
  for (const Line& line : Lines) {
    DrawPanelLabel(dc, line.Keys.c_str(), TRect(kMargin, y, kMargin + kKeysWidth, y + kLineHeight));
    // Selected anew for each line, since DrawPanelLabel selects its own bold font and then
    // restores.
    dc.SelectObject(LineFont());
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(toolkit::kFrameColor);
    dc.DrawText(line.Does.c_str(), -1,
                TRect(kMargin + kKeysWidth, y, all.right - kMargin, y + kLineHeight),
                DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    dc.RestoreFont();
    y += kLineHeight;
  }
}
