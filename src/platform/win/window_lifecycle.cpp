// Making and destroying native windows, and forgetting them all.
#include <algorithm>
#include <string>

#include "trace_lines.h"
#include "window_system.h"

namespace win::detail {
namespace {

// The first top-level window owned by `owner` whose teardown has not begun.
HWND FirstOwned(HWND owner) {
  // A handler may change this list, so the scan returns a handle and the caller starts a new scan
  // after each teardown.
  for (const HWND hwnd : Sys().TopLevel) {
    const WindowRecord* w = Find(hwnd);
    if (w && w->Owner == owner && !w->InTeardown) return hwnd;
  }
  return 0;
}

// Skipping windows already in teardown lets the caller's loop end even when a handler has started
// this again from inside a child's own teardown.
HWND FirstChild(HWND parent) {
  const WindowRecord* p = Find(parent);
  if (!p) return 0;
  for (const HWND hwnd : p->Children) {
    const WindowRecord* w = Find(hwnd);
    if (w && !w->InTeardown) return hwnd;
  }
  return 0;
}

// The window, its descendants and the windows any of them own.
void CollectDoomed(HWND hwnd, std::vector<HWND>& out) {
  // `out` doubles as the visited set, so a window reached along two paths is listed once and the
  // recursion ends.
  if (!Find(hwnd) || std::find(out.begin(), out.end(), hwnd) != out.end()) return;
  out.push_back(hwnd);
  for (const HWND child : Find(hwnd)->Children) CollectDoomed(child, out);
  for (const HWND top : std::vector<HWND>(Sys().TopLevel)) {
    if (const WindowRecord* w = Find(top); w && w->Owner == hwnd) CollectDoomed(top, out);
  }
}

void Remove(HWND hwnd) {
  const WindowRecord* w = Find(hwnd);
  if (!w) return;
  // The list is found through the record's Parent, so unlinking has to come before EraseRecord;
  // `w` dangles after that.
  std::vector<HWND>& siblings = Siblings(*w);
  siblings.erase(std::remove(siblings.begin(), siblings.end(), hwnd), siblings.end());
  TreeChanged();
  PointerState& pointer = Sys().Pointer;
  if (pointer.Hover == hwnd) pointer.Hover = 0;
  if (pointer.Capture == hwnd) pointer.Capture = 0;
  if (Sys().Focus == hwnd) Sys().Focus = 0;
  EraseRecord(hwnd);
  trace::Destroyed(hwnd);
}

// Owned windows first, then children, each child before its parent; windows that handlers
// make on the way are destroyed as well.
void Teardown(HWND hwnd) {
  WindowRecord* w = Find(hwnd);
  if (!w || w->InTeardown) return;
  // Both flags are set before any handler runs: a handler that calls DestroyWindow on this window
  // again returns at once. `w` is not used past here, as a handler may end the record.
  w->InTeardown = true;
  w->Dying = true;
  const auto destroyBelow = [hwnd] {
    while (const HWND owned = FirstOwned(hwnd)) Teardown(owned);
    while (const HWND child = FirstChild(hwnd)) Teardown(child);
  };
  destroyBelow();
  Deliver(hwnd, WM_DESTROY, 0, 0);
  // The WM_DESTROY handler can still make children or popups here, since CreateWindowEx asks only
  // that the parent has a record.
  destroyBelow();
  Deliver(hwnd, WM_NCDESTROY, 0, 0);
  Remove(hwnd);
}

}  // namespace
}  // namespace win::detail

using namespace win::detail;

HWND CreateWindowEx(DWORD exStyle, const char* className, const char* caption, DWORD style, int x,
                    int y, int width, int height, HWND parent, int id, win::MessageTarget* target) {
  const ClassRecord* cls = className ? FindClass(className) : nullptr;
  if (!cls) return 0;
  if (parent && !Find(parent)) return 0;
  // WS_POPUP wins over WS_CHILD: with both set the window is top-level and `parent` becomes its
  // owner.
  const bool child = (style & WS_CHILD) && !(style & WS_POPUP);
  if (child && !parent) return 0;
  System& sys = Sys();
  if (sys.NextHandle == 0) return 0;  // every 32-bit handle has been given out
  const HWND hwnd = sys.NextHandle++;

  auto record = std::make_unique<WindowRecord>();
  record->Handle = hwnd;
  record->ClassName = cls->Name;
  record->Caption = caption ? caption : "";
  record->Style = style;
  record->ExStyle = exStyle;
  record->Rect = PlacedRect(x, y, width, height);
  record->Id = id;
  record->Target = target;
  if (child) {
    record->Parent = parent;
  } else {
    record->Owner = parent;
  }
  // Written before any handler runs, so this line precedes whatever WM_CREATE causes. It shows the
  // caller's numbers: a width of -5 is traced as -5, though Rect holds an empty width.
  trace::Created(hwnd, record->ClassName, record->Caption, x, y, width, height,
                 ParentOrOwner(*record));
  sys.Windows.emplace(hwnd, std::move(record));
  std::vector<HWND>& siblings = Siblings(*Find(hwnd));
  siblings.insert(siblings.begin(), hwnd);
  TreeChanged();
  if (!child) NormalizeTopLevelOrder();

  if (target) target->AttachHandle(hwnd);
  // A -1 refuses creation; the window still gets its WM_DESTROY and WM_NCDESTROY.
  if (Deliver(hwnd, WM_CREATE, 0, 0) == -1) {
    DestroyWindow(hwnd);
    return 0;
  }
  // Looked up anew after each delivery, because the handler may have destroyed or hidden the
  // window. Under a hidden parent it gets WM_SHOWWINDOW but is not invalidated.
  if (const WindowRecord* w = Find(hwnd); w && w->Visible()) {
    Deliver(hwnd, WM_SHOWWINDOW, 1, 0);
    if (const WindowRecord* shown = Find(hwnd); shown && ShownOnScreen(*shown)) {
      SaveBitsUnder(hwnd);
      InvalidateTree(hwnd);
    }
  }
  return Find(hwnd) ? hwnd : 0;
}

bool DestroyWindow(HWND hwnd) {
  const WindowRecord* w = Find(hwnd);
  if (!w) return false;
  if (w->Dying) return true;  // already on its way

  std::vector<HWND> doomed;
  CollectDoomed(hwnd, doomed);
  // Off the screen first, the topmost owned windows before those beneath them, so that
  // each one's saved pixels go back in the right order.
  std::vector<HWND> tops;
  for (const HWND top : Sys().TopLevel) {
    if (top != hwnd && std::find(doomed.begin(), doomed.end(), top) != doomed.end()) {
      tops.push_back(top);
    }
  }
  // Added by itself because it may be a child, which TopLevel does not list. If A owns B and B
  // owns C, the order is C, B, A.
  tops.push_back(hwnd);
  for (const HWND top : tops) {
    WindowRecord* t = Find(top);
    if (!t) continue;
    // Must be read before Dying is set, since a dying window counts as not shown and its region
    // would be empty. Once set, the window no longer covers those handled after it.
    const bool shown = ShownOnScreen(*t);
    const Region area = shown ? VisibleRegion(top, false) : Region();
    t->Dying = true;
    if (shown) Uncover(top, area);
  }
  for (const HWND d : doomed) {
    if (WindowRecord* r = Find(d)) r->Dying = true;
  }
  WindowsLeaving(doomed, true);
  Teardown(hwnd);
  return true;
}

namespace win {

void Reset() {
  System& sys = Sys();
  while (!sys.TopLevel.empty()) {
    const HWND top = sys.TopLevel.front();
    DestroyWindow(top);
    // DestroyWindow leaves a window that is already dying in the list, as when Reset is called
    // from its handler; dropping it here keeps the loop from running forever.
    if (!sys.TopLevel.empty() && sys.TopLevel.front() == top) {
      sys.TopLevel.erase(sys.TopLevel.begin());
      TreeChanged();
    }
  }
  ClearRecords();
  TreeChanged();
  // Deferred work runs rather than being dropped, as it may delete window objects; what it posts
  // or defers in turn is cleared below. NextHandle is not reset, so old handles stay dead.
  RunDeferred();
  sys.Queue.clear();
  sys.Deferred.clear();
  sys.Idle.clear();
  sys.PointerReports.clear();
  sys.KeysDown.clear();
  sys.Focus = 0;
  sys.Pointer = PointerState();
  sys.Pointer.Shown = ArrowCursor();
  SetScreenSize(800, 600);
  Screen().Fill(Screen().Bounds(), 0);
}

}  // namespace win
