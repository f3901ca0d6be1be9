/*
 * Keeps gadgets in a row and acts as their go-between with the native window. Inserting, removing
 * or resizing a gadget leads to LayoutSession, which sets the Bounds that painting and hit testing
 * rely on. Mouse messages are turned into gadget coordinates and sent to Captured during a press,
 * otherwise to Hovered. Gadget hooks may change or even destroy the window, so the handlers update
 * their state before calling them.
 */
#include "gadget_window.h"

#include <algorithm>
#include <utility>

#include "gadget_window_font.h"

// clang-format off
DEFINE_RESPONSE_TABLE1(TGadgetWindow, TWindow)
  EV_WM_LBUTTONDOWN,
  EV_WM_MOUSEMOVE,
  EV_WM_LBUTTONUP,
  EV_WM_MOUSELEAVE,
END_RESPONSE_TABLE;
// clang-format on

TGadgetWindow::TGadgetWindow(TWindow* parent, TFont* font, TModule* module)
    : TWindow(parent, nullptr, module), Font(font ? font : new TGadgetWindowFont()) {
  Attr.Style |= WS_CLIPSIBLINGS;
  SetBkgndColor(TColor::LtGray);
}

TGadgetWindow::~TGadgetWindow() {
  // Inserted gadgets must therefore come from new, and one that is to outlive the window has to be
  // taken out with Remove.
  for (TGadget* gadget : Gadgets) delete gadget;
}

void TGadgetWindow::Insert(TGadget& gadget, TPlacement placement, TGadget* sibling) {
  // A null or unknown sibling is not found, and the gadget then goes to the front or the back.
  auto at = std::find(Gadgets.begin(), Gadgets.end(), sibling);
  if (at == Gadgets.end()) {
    at = placement == Before ? Gadgets.begin() : Gadgets.end();
  } else if (placement == After) {
    ++at;
  }
  Gadgets.insert(at, &gadget);
  gadget.Window = this;
  LayoutSession();
}

TGadget* TGadgetWindow::Remove(TGadget& gadget) {
  const auto it = std::find(Gadgets.begin(), Gadgets.end(), &gadget);
  if (it == Gadgets.end()) return nullptr;
  Invalidate(true);
  Gadgets.erase(it);
  // Clears the pointers to the gadget, since the caller may delete it and the next mouse message
  // would still use them.
  Forget(&gadget);
  gadget.Window = nullptr;
  LayoutSession();
  return &gadget;
}

void TGadgetWindow::Forget(TGadget* gadget) {
  if (Captured == gadget) {
    Captured = nullptr;
    // Another window may have taken the capture since, and that one must not lose it.
    if (::GetCapture() == HWindow) ::ReleaseCapture();
  }
  if (Hovered == gadget) Hovered = nullptr;
}

TGadget* TGadgetWindow::GadgetWithId(int id) const {
  const auto it = std::find_if(Gadgets.begin(), Gadgets.end(),
                               [id](const TGadget* g) { return g->GetId() == id; });
  return it == Gadgets.end() ? nullptr : *it;
}

TGadget* TGadgetWindow::GadgetFromPoint(const TPoint& point) const {
  const auto it = std::find_if(Gadgets.begin(), Gadgets.end(),
                               [&point](const TGadget* g) { return g->Bounds.Contains(point); });
  return it == Gadgets.end() ? nullptr : *it;
}

void TGadgetWindow::LayoutSession() {
  int x = 0;
  int height = 0;
  for (TGadget* gadget : Gadgets) {
    const TSize size = gadget->GetDesiredSize();
    // Two gadgets of 23 by 22 start at x = 0 and x = 23 and make the row 46 by 22.
    gadget->Bounds = TRect(TPoint(x, 0), size);
    x += size.cx;
    height = std::max(height, static_cast<int>(size.cy));
  }
  // A window whose size nobody else has set fits its gadgets.
  if (Attr.W == WrappedSize.cx && Attr.H == WrappedSize.cy) {
    // Stored along with Attr so that the next layout finds them equal again. If other code sets
    // Attr.W to 200 after a layout of 46, they differ and the window keeps its size.
    WrappedSize = TSize(x, height);
    Attr.W = x;
    Attr.H = height;
    if (HWindow) ::SetWindowPos(HWindow, 0, 0, 0, x, height, SWP_NOMOVE | SWP_NOZORDER);
  }
  Invalidate(true);
}

void TGadgetWindow::Paint(TDC& dc, bool, TRect& rect) {
  for (TGadget* gadget : Gadgets) {
    if (gadget->Bounds.Touches(rect)) gadget->Paint(dc);
  }
}

void TGadgetWindow::EvLButtonDown(uint modKeys, TPoint& point) {
  TGadget* gadget = GadgetFromPoint(point);
  if (!gadget || !gadget->GetEnabled()) return;
  // From here on moves and the release go to this gadget, and the capture brings them in from
  // outside the window too.
  Captured = gadget;
  ::SetCapture(HWindow);
  gadget->LButtonDown(modKeys, point - gadget->Bounds.TopLeft());
}

void TGadgetWindow::EvMouseMove(uint modKeys, TPoint& point) {
  const TWindowTracker self(this);
  TGadget* under = GadgetFromPoint(point);
  if (under != Hovered) {
    // Hovered already holds the new gadget when MouseLeave runs, so a Remove inside that hook can
    // clear it.
    if (TGadget* left = std::exchange(Hovered, under)) {
      left->MouseLeave(modKeys, point - left->Bounds.TopLeft());
      if (self.Deleted()) return;
    }
    // If the MouseLeave hook removed this gadget, Hovered no longer equals it and the pointer must
    // not be used.
    if (under && Hovered == under) {
      under->MouseEnter(modKeys, point - under->Bounds.TopLeft());
      if (self.Deleted()) return;
    }
  }
  if (TGadget* target = Captured ? Captured : Hovered) {
    target->MouseMove(modKeys, point - target->Bounds.TopLeft());
  }
}

void TGadgetWindow::EvLButtonUp(uint modKeys, TPoint& point) {
  // Cleared first, because nothing of this window may be touched after LButtonUp.
  TGadget* gadget = std::exchange(Captured, nullptr);
  if (::GetCapture() == HWindow) ::ReleaseCapture();
  // Last: a gadget's command may close this window.
  if (gadget) gadget->LButtonUp(modKeys, point - gadget->Bounds.TopLeft());
}

void TGadgetWindow::EvMouseLeave() {
  // The pointer is outside the window, and (-1, -1) makes PtIn false for the gadget.
  if (TGadget* left = std::exchange(Hovered, nullptr)) left->MouseLeave(0, TPoint(-1, -1));
}
