// Update regions: invalidating, validating and RedrawWindow.
//
// Invalidating a window without WS_CLIPCHILDREN invalidates its children under the area too.
// Invalidating a WS_EX_TRANSPARENT window invalidates what shows beneath it as well, so that it
// paints over fresh pixels. Whatever a window paints over, the windows above it that show
// there paint again after it (see BeginPaint), so the screen always ends up composed back to
// front.
#include <functional>

#include "window_system.h"

namespace win::detail {
namespace {

Region ToClient(const WindowRecord& w, Region area) {
  const TPoint origin = ClientOrigin(w);
  return area.Offset(-origin.x, -origin.y);
}

Region ToScreen(const WindowRecord& w, Region area) {
  const TPoint origin = ClientOrigin(w);
  return area.Offset(origin.x, origin.y);
}

TRect ClientRect(const WindowRecord& w) { return TRect(TPoint(), w.Rect.Size()); }

// Calls `visit` for the window and, where `withChildren` says so for a window, its children,
// with the area in each one's client coordinates.
void ForAreaInTree(HWND hwnd, Region area,
                   const std::function<bool(const WindowRecord&)>& withChildren,
                   const std::function<void(WindowRecord&, const Region&)>& visit) {
  WindowRecord* w = Find(hwnd);
  if (!w) return;
  area.Intersect(ClientRect(*w));
  if (area.IsEmpty()) return;
  visit(*w, area);
  if (!withChildren(*w)) return;
  for (const HWND child : std::vector<HWND>(w->Children)) {
    const WindowRecord* c = Find(child);
    if (!c) continue;
    Region inChild = area;
    ForAreaInTree(child, inChild.Offset(-c->Rect.left, -c->Rect.top), withChildren, visit);
  }
}

bool UnlessClipChildren(const WindowRecord& w) { return !(w.Style & WS_CLIPCHILDREN); }

// Whether all of the window's client area is to be erased and painted: the update region's
// rectangles do not overlap, so the part of them inside the client area covers it when the
// areas agree.
bool WholeClientPending(const WindowRecord& w) {
  if (!w.Erase) return false;
  const TRect client = ClientRect(w);
  long long pending = 0;
  for (const TRect& r : w.Update.Rectangles()) {
    const TRect inside = r & client;
    pending += static_cast<long long>(inside.Width()) * inside.Height();
  }
  return pending == static_cast<long long>(client.Width()) * client.Height();
}

void InvalidateBeneath(HWND hwnd, const Region& area) {
  const WindowRecord* w = Find(hwnd);
  if (!w || !w->Transparent() || !ShownOnScreen(*w)) return;
  Region beneath = ToScreen(*w, area);
  beneath.Intersect(VisibleRegion(hwnd, true));
  InvalidateScreen(beneath);
}

}  // namespace

void AddUpdate(WindowRecord& w, const Region& area, bool erase) {
  Region clipped = area;
  clipped.Intersect(ClientRect(w));
  if (clipped.IsEmpty()) return;
  w.Update.Add(clipped);
  if (erase) w.Erase = true;
}

void InvalidateScreen(const Region& area) {
  if (area.IsEmpty()) return;
  for (const HWND hwnd : PaintOrder()) {
    WindowRecord* w = Find(hwnd);
    if (!w || !ShownOnScreen(*w)) continue;
    Region shown = VisibleRegion(hwnd, true);
    shown.Intersect(area);
    if (!shown.IsEmpty()) AddUpdate(*w, ToClient(*w, shown), true);
  }
}

void InvalidateAbove(HWND painter, const Region& area) {
  if (area.IsEmpty()) return;
  const std::vector<HWND> order = PaintOrder();
  const TRect bounds = area.Bounds();
  bool above = false;
  for (const HWND hwnd : order) {
    if (!above) {
      above = hwnd == painter;
      continue;
    }
    WindowRecord* w = Find(hwnd);
    // What a window shows lies inside its rectangle: one that misses the area shows none of it;
    // and a window whose whole client area waits to be erased and painted has nothing to add.
    if (!w || !ScreenRect(*w).Touches(bounds) || WholeClientPending(*w) || !ShownOnScreen(*w))
      continue;
    Region shown = VisibleRegion(hwnd, true);
    shown.Intersect(area);
    if (!shown.IsEmpty()) AddUpdate(*w, ToClient(*w, shown), true);
  }
}

void InvalidateTree(HWND hwnd) {
  const WindowRecord* w = Find(hwnd);
  if (!w) return;
  ForAreaInTree(
      hwnd, Region(ClientRect(*w)), [](const WindowRecord&) { return true; },
      [](WindowRecord& each, const Region& area) { AddUpdate(each, area, true); });
  InvalidateBeneath(hwnd, Region(ClientRect(*w)));
}

}  // namespace win::detail

using namespace win::detail;

bool InvalidateRect(HWND hwnd, const RECT* rect, bool erase) {
  const WindowRecord* w = Find(hwnd);
  if (!w) return false;
  const Region area(rect ? TRect(*rect) : TRect(TPoint(), w->Rect.Size()));
  ForAreaInTree(hwnd, area, UnlessClipChildren,
                [erase](WindowRecord& each, const Region& part) { AddUpdate(each, part, erase); });
  InvalidateBeneath(hwnd, area);
  return true;
}

bool ValidateRect(HWND hwnd, const RECT* rect) {
  WindowRecord* w = Find(hwnd);
  if (!w) return false;
  if (rect) {
    w->Update.Subtract(TRect(*rect));
    return true;
  }
  w->Update.Clear();
  w->Erase = false;
  w->InternalPaint = false;
  w->PaintHandled = true;
  return true;
}

bool GetUpdateRect(HWND hwnd, RECT* rect, bool erase) {
  const WindowRecord* w = Find(hwnd);
  if (!w) return false;
  const TRect bounds = w->Update.Bounds();
  if (rect) *rect = bounds;
  if (erase && !bounds.IsEmpty())
    RedrawWindow(hwnd, nullptr, nullptr, RDW_ERASENOW | RDW_NOCHILDREN);
  return !bounds.IsEmpty();
}

// RDW_FRAME and RDW_NOFRAME are accepted: windows here have no frames.
bool RedrawWindow(HWND hwnd, const RECT* rect, const Region* region, UINT flags) {
  const WindowRecord* w = Find(hwnd);
  if (!w) return false;
  const Region area = region ? *region : Region(rect ? TRect(*rect) : ClientRect(*w));
  const auto withChildren = [flags](const WindowRecord& each) {
    if (flags & RDW_ALLCHILDREN) return true;
    return !(flags & RDW_NOCHILDREN) && UnlessClipChildren(each);
  };
  std::vector<HWND> touched;
  ForAreaInTree(hwnd, area, withChildren,
                [flags, &touched](WindowRecord& each, const Region& part) {
                  touched.push_back(each.Handle);
                  if (flags & RDW_INVALIDATE) AddUpdate(each, part, (flags & RDW_ERASE) != 0);
                  if (flags & RDW_INTERNALPAINT) each.InternalPaint = true;
                  if (flags & RDW_VALIDATE) each.Update.Subtract(part);
                  if (flags & RDW_NOERASE) each.Erase = false;
                  if (flags & RDW_NOINTERNALPAINT) each.InternalPaint = false;
                });
  if (flags & RDW_INVALIDATE) InvalidateBeneath(hwnd, area);
  if (flags & RDW_ERASENOW) {
    for (const HWND each : touched) {
      PAINTSTRUCT ps;
      WindowRecord* t = Find(each);
      if (!t || !t->Erase) continue;
      // Erasing now paints the background only; the update region stays for WM_PAINT.
      const Region pending = t->Update;
      const bool internal = t->InternalPaint;
      BeginPaint(each, &ps);
      EndPaint(each, &ps);
      if (WindowRecord* after = Find(each)) {
        after->Update.Add(pending);
        after->InternalPaint = internal;
      }
    }
  }
  if (flags & RDW_UPDATENOW) PaintWindows(touched, false);
  return true;
}
