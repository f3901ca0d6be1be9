#include "host_window.h"

#include <array>

#include "entry/messages.h"
#include "message_names.h"
#include "platform/gdi/dc.h"
#include "platform/toolkit/button.h"
#include "platform/win/trace.h"

namespace {

constexpr TColor kBackground(236, 233, 216);
constexpr TColor kTitleStrip(0, 0, 128);
constexpr int kTitleHeight = 28;
constexpr const char* kTitle = "Article media host";

// The button column right of the article-media window (which stands at (28, 36), 640 x 360).
constexpr int kButtonX = 680;
constexpr int kButtonY = 44;
constexpr int kButtonW = 108;
constexpr int kButtonH = 28;
constexpr int kButtonStep = 34;

struct HostButton {
  int Id;
  const char* Text;
  UINT Msg;  // what the button sends to the article-media window
  WPARAM WParam;
};

constexpr int kEnlargeId = 504;
constexpr std::array kHostButtons = {
    HostButton{500, "Copy", WMU_COPY, 0},         HostButton{501, "Print", WMU_PRINT, 0},
    HostButton{502, "Zoom in", WMU_ZOOM, 1},      HostButton{503, "Zoom out", WMU_ZOOM, 0},
    HostButton{kEnlargeId, "Enlarge", WMU_RESIZE, 0},
};

const HostButton* FindHostButton(int id) {
  for (const HostButton& b : kHostButtons) {
    if (b.Id == id) return &b;
  }
  return nullptr;
}

}  // namespace

THostWindow::THostWindow() : TWindow(nullptr, kTitle) {
  Attr.Style = WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN;
  Attr.X = 0;
  Attr.Y = 0;
  Attr.W = kWidth;
  Attr.H = kHeight;
  SetBkgndColor(kBackground);
  int y = kButtonY;
  for (const HostButton& b : kHostButtons) {
    new TButton(this, b.Id, b.Text, kButtonX, y, kButtonW, kButtonH);
    y += kButtonStep;
  }
}

THostWindow::~THostWindow() = default;

void THostWindow::SetupWindow() {
  TWindow::SetupWindow();
  // Until an article-media window says which apply, no button has anything to act on.
  for (const HostButton& b : kHostButtons) EnableButton(b.Id, false);
}

void THostWindow::SetArticleMedia(HWND window) { ArticleMedia = window; }

LRESULT THostWindow::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg >= WM_USER) {
    trace::Line("host " + PrivateMessageName(msg) + " " + std::to_string(wParam) + " " +
                std::to_string(lParam));
  }
  if (msg == WMU_ENABLEBUTTON) {
    if (FindHostButton(static_cast<int>(wParam))) {
      EnableButton(static_cast<int>(wParam), lParam != 0);
    }
    return 0;
  }
  if (msg == WM_COMMAND && Command(LOWORD(wParam))) return 0;
  return TWindow::WindowProc(msg, wParam, lParam);
}

bool THostWindow::Command(int id) {
  const HostButton* button = FindHostButton(id);
  if (!button) return false;
  ToArticleMedia(button->Msg, button->WParam);
  if (id == kEnlargeId) {
    const bool enlarged = ToArticleMedia(WMU_GETDISPLAYSTATE) != 0;
    if (TWindow* enlarge = ChildWithId(kEnlargeId)) {
      enlarge->SetCaption(enlarged ? "Normal size" : "Enlarge");
      enlarge->Invalidate();
    }
  }
  return true;
}

LRESULT THostWindow::ToArticleMedia(UINT msg, WPARAM wParam, LPARAM lParam) {
  if (!::IsWindow(ArticleMedia)) return 0;
  return ::SendMessage(ArticleMedia, msg, wParam, lParam);
}

void THostWindow::EnableButton(int id, bool enable) {
  if (TWindow* button = ChildWithId(id)) {
    button->EnableWindow(enable);
    button->Invalidate();
  }
}

void THostWindow::Paint(TDC& dc, bool, TRect&) {
  dc.FillRect(TRect(0, 0, kWidth, kTitleHeight), TBrush(kTitleStrip));
  TFont font("MS Sans Serif", -14, 0, 0, 0, FW_BOLD);
  dc.SelectObject(font);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(TColor::White);
  dc.DrawText(kTitle, -1, TRect(12, 0, kWidth - 12, kTitleHeight), DT_LEFT | DT_VCENTER | DT_SINGLELINE);
  dc.RestoreFont();
}
