/*
 * Shows a named bitmap as a window whose key-coloured pixels let the background through. The
 * constructor fetches the image and its mask and takes the window size from the image; Paint
 * combines the two. Enter, Escape and commands 1 and 2 all end in Close. CenterWindow also marks
 * the window as a dialog, which makes it take the focus at setup and on a click.
 */
#include "transparent_window.h"

#include "../gdi/memory_dc.h"
#include "../toolkit/control_look.h"
#include "bitmap_manager.h"

// clang-format off
DEFINE_RESPONSE_TABLE1(MxTransparentWindow, TWindow)
  EV_COMMAND(1, CmOk),
  EV_COMMAND(2, CmCancel),
  EV_WM_CHAR,
  EV_WM_LBUTTONDOWN,
END_RESPONSE_TABLE;
// clang-format on

namespace {
constexpr uint kEnterKey = 13;
constexpr uint kEscapeKey = 27;
}  // namespace

MxTransparentWindow::MxTransparentWindow(TWindow* parent, int x, int y, const char* bitmap, int)
    : TWindow(parent, nullptr, nullptr) {
  Attr.X = x;
  Attr.Y = y;
  if (!parent) Attr.Style = (Attr.Style & ~WS_CHILD) | WS_POPUP;
  Attr.ExStyle |= WS_EX_TRANSPARENT;
  SetBkgndColor(TColor::Transparent);

  const auto named = ZBitmapManager::Bitmap(bitmap);
  // Image stays null and the size unset here; Paint then fills the client area with the plain face
  // colour.
  if (!named) return;
  const ZKeyedBitmap& keyed = named->Keyed(kTransparentKey);
  Image = keyed.Image;
  Mask = keyed.Mask;
  Attr.W = Image->Width();
  Attr.H = Image->Height();
}

MxTransparentWindow::~MxTransparentWindow() = default;

void MxTransparentWindow::SetupWindow() {
  TWindow::SetupWindow();
  // Repeats a colour chosen earlier for the children that exist by now.
  if (CtrlBkgndColor != TColor::None) SetCtrlBkgndColor(CtrlBkgndColor);
  if (IsDialog) SetFocus();
}

void MxTransparentWindow::Paint(TDC& dc, bool, TRect&) {
  if (!Image) {
    dc.FillRect(GetClientRect(), TBrush(toolkit::kFaceColor));
    return;
  }
  TMemoryDC image(*Image);
  if (!Mask) {
    dc.BitBlt(0, 0, Image->Width(), Image->Height(), image, 0, 0, SRCCOPY);
    return;
  }
  // Black where the bitmap is drawn, then the bitmap (black at its key pixels) added on top.
  TMemoryDC mask(*Mask);
  // The order matters: AND blackens the drawn area and keeps the background elsewhere, so the OR
  // that follows yields pure image pixels there and adds nothing at key pixels.
  dc.BitBlt(0, 0, Mask->Width(), Mask->Height(), mask, 0, 0, SRCAND);
  dc.BitBlt(0, 0, Image->Width(), Image->Height(), image, 0, 0, SRCPAINT);
}

void MxTransparentWindow::Close() {
  // A second close (Enter, then a command in the same message) must not delete twice.
  if (Closing) return;
  // Set before the shutdown, so that a close arriving during it returns at once.
  Closing = true;
  ShutDownWindow();
}

void MxTransparentWindow::CmOk() { Close(); }
void MxTransparentWindow::CmCancel() { Close(); }
void MxTransparentWindow::EvCharEscape() { CmCancel(); }
void MxTransparentWindow::EvCharEnter() { CmOk(); }

void MxTransparentWindow::SetCtrlBkgndColor(TColor color) {
  CtrlBkgndColor = color;
  for (TWindow* child : GetChildren()) {
    child->SetBkgndColor(color);
    child->Invalidate(true);
  }
}

void MxTransparentWindow::CenterWindow(int left, int top, int right, int bottom) {
  IsDialog = true;
  // Uses the size taken from the bitmap: a width of 200 between 0 and 640 gives x = 220. Before
  // the window exists only Attr changes, and creation uses it.
  Attr.X = left + (right - left - Attr.W) / 2;
  Attr.Y = top + (bottom - top - Attr.H) / 2;
  if (GetHandle()) MoveWindow(Attr.X, Attr.Y, Attr.W, Attr.H, true);
}

void MxTransparentWindow::EvChar(uint key, uint, uint) {
  if (key == kEnterKey) {
    EvCharEnter();
  } else if (key == kEscapeKey) {
    EvCharEscape();
  } else {
    DefaultProcessing();
  }
}

void MxTransparentWindow::EvLButtonDown(uint, TPoint&) {
  if (IsDialog) SetFocus();
}
