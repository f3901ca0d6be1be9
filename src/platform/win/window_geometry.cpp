// Visibility, enabling, z-order, position and size, coordinates and hit testing.
#include <algorithm>

#include "window_system.h"

using namespace win::detail;

namespace {

// Moves, resizes, restacks, shows, hides and enables windows, and converts and hit-tests screen
// points. When a shown window moves or hides, the area it showed is measured from the old state
// first, then the record changes, then Uncover deals with the area left behind. Sizes and places
// pass through Reposition and order through Restack, so the public calls mostly pick arguments for
// these two. Messages to a window can run code that destroys it, so later steps work from the
// handle or look the record up again.
void Descendants(HWND hwnd, std::vector<HWND>& out) {
  const WindowRecord* w = Find(hwnd);
  if (!w) return;
  out.push_back(hwnd);
  for (const HWND child : w->Children) Descendants(child, out);
}

// Puts the window at its new rectangle (parent client or screen coordinates) and repaints
// what changed. This system never copies window pixels, so a moved window always repaints at
// its new place, whatever the caller's repaint flag says.
void Reposition(HWND hwnd, const TRect& rect) {
  WindowRecord* w = Find(hwnd);
  if (!w || w->Rect == rect) return;
  const bool moved = w->Rect.TopLeft() != rect.TopLeft();
  const bool sized = w->Rect.Size() != rect.Size();
  const bool shown = ShownOnScreen(*w);
  // Measured while the record still holds the old rectangle, because VisibleRegion works from it.
  // Children are left in the area, as they move along with the window.
  const Region oldArea = shown ? VisibleRegion(hwnd, false) : Region();
  w->Rect = rect;
  if (shown) {
    // The old place is given back before the bits under the new one are saved. Where the two
    // rectangles overlap, the other order would save the window's own picture as what lies beneath
    // it.
    Uncover(hwnd, oldArea);
    SaveBitsUnder(hwnd);
    InvalidateTree(hwnd);
  }
  // From here on only the handle and the values worked out above are used, as the WM_MOVE handler
  // may destroy the window.
  if (moved) Deliver(hwnd, WM_MOVE, 0, MAKELPARAM(rect.left, rect.top));
  if (sized) Deliver(hwnd, WM_SIZE, 0, MAKELPARAM(rect.Width(), rect.Height()));
}

// Moves the window in its siblings' z-order: to the top, to the bottom, or just below
// `insertAfter`. A sibling that is not one changes nothing.
void Restack(HWND hwnd, HWND insertAfter) {
  WindowRecord* w = Find(hwnd);
  if (!w || insertAfter == hwnd) return;
  std::vector<HWND>& siblings = Siblings(*w);
  // Kept to put the list back when insertAfter is not a sibling, and to see at the end whether the
  // order really changed.
  const std::vector<HWND> before = siblings;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), hwnd), siblings.end());
  TreeChanged();
  if (insertAfter == HWND_TOP) {
    siblings.insert(siblings.begin(), hwnd);
  } else if (insertAfter == HWND_BOTTOM) {
    siblings.push_back(hwnd);
  } else if (const auto at = std::find(siblings.begin(), siblings.end(), insertAfter);
             at != siblings.end()) {
    // The window is already out of the list, so the position counts without it: moving A below B
    // in A, B, C leaves B, C and gives B, A, C.
    siblings.insert(at + 1, hwnd);
  } else {
    siblings = before;
    return;
  }
  if (w->TopLevel()) NormalizeTopLevelOrder();
  // Compared after normalizing, which may push an owner back beneath its owned windows.
  // ClippedArea ignores siblings, so parts newly covered and parts newly exposed are both
  // repainted.
  if (siblings != before && ShownOnScreen(*w)) InvalidateScreen(ClippedArea(hwnd));
}

// The handle must be live. Children are in front-first order, so the first hit is the one on top,
// and a child is tried only where its parent already contains the point.
HWND Deepest(HWND hwnd, const TPoint& point) {
  const WindowRecord* w = Find(hwnd);
  for (const HWND child : w->Children) {
    const WindowRecord* c = Find(child);
    if (c && c->Visible() && !c->Dying && ScreenRect(*c).Contains(point)) {
      return Deepest(child, point);
    }
  }
  return hwnd;
}

}  // namespace

bool ShowWindow(HWND hwnd, int cmd) {
  const WindowRecord* w = Find(hwnd);
  if (!w) return false;
  const bool wasVisible = w->Visible();
  const bool show = cmd != SW_HIDE;
  if (show == wasVisible || w->Dying) return wasVisible;

  Deliver(hwnd, WM_SHOWWINDOW, show ? 1 : 0, 0);
  // The handler may have destroyed the window or changed its visibility itself; in either case
  // nothing is left to do.
  WindowRecord* now = Find(hwnd);
  if (!now || now->Dying || now->Visible() == show) return wasVisible;
  if (show) {
    now->Style |= WS_VISIBLE;
    if (ShownOnScreen(*now)) {
      SaveBitsUnder(hwnd);
      InvalidateTree(hwnd);
    }
    return wasVisible;
  }
  const bool shown = ShownOnScreen(*now);
  // Taken before WS_VISIBLE is cleared, since VisibleRegion gives nothing for a hidden window.
  const Region area = shown ? VisibleRegion(hwnd, false) : Region();
  now->Style &= ~WS_VISIBLE;
  if (shown) Uncover(hwnd, area);
  // Descendants keep their own WS_VISIBLE bit but vanish with this window, so they are reported as
  // leaving too.
  std::vector<HWND> hidden;
  Descendants(hwnd, hidden);
  WindowsLeaving(hidden, false);
  return wasVisible;
}

bool IsWindowVisible(HWND hwnd) {
  const WindowRecord* w = Find(hwnd);
  return w && ShownOnScreen(*w);
}

// Returns whether the window was disabled before, as the platform does.
bool EnableWindow(HWND hwnd, bool enable) {
  WindowRecord* w = Find(hwnd);
  if (!w) return false;
  const bool wasDisabled = !w->Enabled();
  if (enable == !wasDisabled) return wasDisabled;
  if (enable) {
    w->Style &= ~WS_DISABLED;
  } else {
    w->Style |= WS_DISABLED;
    // The disabled bit is already set, so handlers run by the focus change see the window as
    // disabled.
    if (Sys().Focus == hwnd) SetFocus(0);
    if (Sys().Pointer.Capture == hwnd) ReleaseCapture();
  }
  Deliver(hwnd, WM_ENABLE, enable ? 1 : 0, 0);
  return wasDisabled;
}

bool IsWindowEnabled(HWND hwnd) {
  const WindowRecord* w = Find(hwnd);
  return w && w->Enabled();
}

bool BringWindowToTop(HWND hwnd) {
  if (!Find(hwnd)) return false;
  Restack(hwnd, HWND_TOP);
  return true;
}

bool MoveWindow(HWND hwnd, int x, int y, int width, int height, bool) {
  if (!Find(hwnd)) return false;
  Reposition(hwnd, PlacedRect(x, y, width, height));
  return true;
}

bool SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int width, int height, UINT flags) {
  const WindowRecord* w = Find(hwnd);
  if (!w) return false;
  const TRect& now = w->Rect;
  // Worked out before Restack and Reposition, with flagged parts taken from the current rectangle:
  // a 100 by 50 window at (10, 20), given SWP_NOMOVE and size 200 by 80, stays at (10, 20) and
  // becomes 200 by 80.
  const TRect rect = PlacedRect(flags & SWP_NOMOVE ? now.left : x, flags & SWP_NOMOVE ? now.top : y,
                                flags & SWP_NOSIZE ? now.Width() : width,
                                flags & SWP_NOSIZE ? now.Height() : height);
  if (!(flags & SWP_NOZORDER)) Restack(hwnd, insertAfter);
  Reposition(hwnd, rect);
  if (flags & SWP_SHOWWINDOW) ShowWindow(hwnd, SW_SHOWNA);
  if (flags & SWP_HIDEWINDOW) ShowWindow(hwnd, SW_HIDE);
  // Handlers run by the steps above may have destroyed the window.
  return Find(hwnd) != nullptr;
}

bool GetWindowRect(HWND hwnd, RECT* rect) {
  const WindowRecord* w = Find(hwnd);
  if (!w || !rect) return false;
  *rect = ScreenRect(*w);
  return true;
}

bool GetClientRect(HWND hwnd, RECT* rect) {
  const WindowRecord* w = Find(hwnd);
  if (!w || !rect) return false;
  *rect = TRect(TPoint(), w->Rect.Size());
  return true;
}

bool ScreenToClient(HWND hwnd, POINT* point) {
  const WindowRecord* w = Find(hwnd);
  if (!w || !point) return false;
  *point = TPoint(*point) - ClientOrigin(*w);
  return true;
}

bool ClientToScreen(HWND hwnd, POINT* point) {
  const WindowRecord* w = Find(hwnd);
  if (!w || !point) return false;
  *point = TPoint(*point) + ClientOrigin(*w);
  return true;
}

HWND WindowFromPoint(POINT point) {
  for (const HWND top : Sys().TopLevel) {
    const WindowRecord* w = Find(top);
    if (w && ShownOnScreen(*w) && ScreenRect(*w).Contains(point)) return Deepest(top, point);
  }
  return 0;
}
