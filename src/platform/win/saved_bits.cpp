// CS_SAVEBITS: a top-level window of such a class keeps the screen pixels beneath it while it
// is shown and puts them back when it goes, unless something beneath has drawn there since;
// then, and for every other window, what it uncovered is invalidated. Drawing is noticed when
// a window beneath makes a device context (BeginPaint, GetDC) that reaches the saved area; a
// screen device context (GetDC(0)) is taken to read the screen and does not count.
//
// GetPixelBeneath reads those saved pixels: what the screen showed beneath the window when it
// was last shown (or moved), before the window erased and painted itself. A window that paints
// parts of its rectangle with what lies beneath it (the cut-outs of rounded corners) reads them
// here, since by the time it paints, the screen under it shows its own erased background. The
// saved pixels are given even when something beneath has drawn since: they are still the best
// knowledge of what lies there. Outside the saved area, and for a window that keeps no saved
// bits, the screen's pixel is given as it is now.
#include <algorithm>

#include "window_system.h"

namespace win::detail {

void SaveBitsUnder(HWND hwnd) {
  WindowRecord* w = Find(hwnd);
  if (!w || !w->TopLevel()) return;
  const ClassRecord* cls = FindClass(w->ClassName);
  if (!cls || !(cls->Style & CS_SAVEBITS)) return;
  const TRect rect = ScreenRect(*w) & Screen().Bounds();
  w->SavedBits.reset();
  if (rect.IsEmpty()) return;
  w->SavedBits = std::make_unique<Surface>(rect.Width(), rect.Height());
  w->SavedBits->CopyFrom(Screen(), rect, 0, 0);
  w->SavedRect = rect;
  w->SavedDirty = false;
}

void Uncover(HWND hwnd, const Region& area) {
  WindowRecord* w = Find(hwnd);
  if (!w || !w->SavedBits || w->SavedDirty) {
    if (w) w->SavedBits.reset();
    InvalidateScreen(area);
    return;
  }
  const std::unique_ptr<Surface> saved = std::move(w->SavedBits);
  const TRect savedRect = w->SavedRect;
  Region restored = area;
  restored.Intersect(savedRect);
  for (const TRect& r : restored.Rectangles()) {
    Screen().CopyFrom(*saved, r.OffsetBy(-savedRect.left, -savedRect.top), r.left, r.top);
  }
  Region rest = area;
  rest.Subtract(savedRect);
  InvalidateScreen(rest);
  InvalidateAbove(hwnd, restored);
}

void NoteDrawing(HWND painter, const Region& area) {
  if (!painter || area.IsEmpty()) return;
  const std::vector<HWND> order = PaintOrder();
  const auto painterAt = std::find(order.begin(), order.end(), painter);
  for (const HWND top : Sys().TopLevel) {
    WindowRecord* t = Find(top);
    if (!t || !t->SavedBits || t->SavedDirty || IsDescendant(painter, top)) continue;
    const bool beneath = painterAt < std::find(order.begin(), order.end(), top);
    if (beneath && area.Touches(t->SavedRect)) t->SavedDirty = true;
  }
}

void DropSavedBits() {
  for (auto& [hwnd, w] : Sys().Windows) w->SavedBits.reset();
}

}  // namespace win::detail

using namespace win::detail;

COLORREF GetPixelBeneath(HWND hwnd, POINT screenPoint) {
  const TPoint p(screenPoint);
  if (const WindowRecord* w = Find(hwnd); w && w->SavedBits && w->SavedRect.Contains(p)) {
    return Surface::ToColor(w->SavedBits->Get(p.x - w->SavedRect.left, p.y - w->SavedRect.top));
  }
  if (!win::Screen().Bounds().Contains(p)) return CLR_INVALID;
  return Surface::ToColor(win::Screen().Get(p.x, p.y));
}
