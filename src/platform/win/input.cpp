// Pointer and keyboard input turned into queued messages; capture, focus and cursors.
//
// Pointer messages go to the capture window, else to the window under the pointer, with client
// coordinates in lParam and the MK_ state in wParam; a window that is disabled, or has a
// disabled parent, gets none. The window that received the last pointer move gets
// WM_MOUSELEAVE, ahead of the next move, as soon as the pointer messages go to another window:
// no tracking call is needed. Releasing the capture looks at the pointer again, so that the
// window now under it hears of it at once. A click gives no focus (controls take it
// themselves). The second press of a double click (the desktop's, or a scenario's `dblclick`)
// is a press as any other, followed by WM_LBUTTONDBLCLK (WM_RBUTTONDBLCLK) to the same window,
// so that a window that knows nothing of double clicks sees two clicks. A turn of the wheel
// goes to the window under the pointer (the capture's, while there is one) as WM_MOUSEWHEEL
// with the pointer's screen position; a window that does not take it hands it to its parent
// (DefWindowProc). Keys and characters go to the focus window; with no
// focus they are dropped. An injected pointer position is kept within the range of window
// positions (+-2^28 on each axis), so that client coordinates can always be worked out.
//
// Pointer reports stand in for the host's watch over its popups: a window class registered
// with ReportPointerTo (the host registers the media menu's) hears of every pointer move that
// is not over one of its windows. Each shown window of the class gets the registered message
// posted after the move's own messages, with the MK_ state and the screen position, in the
// order the windows were made. A move over the window itself, or over one of its children,
// gives no report, wherever the capture is: the window hears of those moves itself.
#include <algorithm>
#include <utility>

#include "window_system.h"

using namespace win::detail;

namespace {

bool AcceptsPointer(HWND hwnd) {
  const WindowRecord* w = Find(hwnd);
  if (!w) return false;
  for (; w; w = Find(w->Parent)) {
    if (!w->Enabled()) return false;
  }
  return true;
}

WPARAM KeyFlags() {
  const System& sys = Sys();
  WPARAM flags = 0;
  if (sys.Pointer.Left) flags |= MK_LBUTTON;
  if (sys.Pointer.Right) flags |= MK_RBUTTON;
  if (sys.KeysDown.count(VK_SHIFT)) flags |= MK_SHIFT;
  if (sys.KeysDown.count(VK_CONTROL)) flags |= MK_CONTROL;
  return flags;
}

LPARAM ClientPoint(HWND hwnd) {
  POINT p = Sys().Pointer.Position;
  ScreenToClient(hwnd, &p);
  return MAKELPARAM(p.x, p.y);
}

HWND PointerTarget() {
  const HWND capture = Sys().Pointer.Capture;
  return Find(capture) ? capture : WindowFromPoint(Sys().Pointer.Position);
}

// Tells the window that had the pointer that it has gone; returns whether `next` is new.
bool MoveHover(HWND next) {
  PointerState& pointer = Sys().Pointer;
  if (pointer.Hover == next) return false;
  if (Find(pointer.Hover)) Post(pointer.Hover, WM_MOUSELEAVE, 0, 0);
  pointer.Hover = next;
  return true;
}

// Posts each registered class's message to its shown windows that the pointer is not over.
void ReportPointer() {
  const System& sys = Sys();
  if (sys.PointerReports.empty()) return;
  const POINT p = sys.Pointer.Position;
  const HWND under = WindowFromPoint(p);
  std::vector<std::pair<HWND, UINT>> reports;
  for (const auto& [hwnd, w] : sys.Windows) {
    const auto report = sys.PointerReports.find(w->ClassName);
    if (report == sys.PointerReports.end() || !ShownOnScreen(*w)) continue;
    if (under && IsDescendant(under, hwnd)) continue;
    reports.emplace_back(hwnd, report->second);
  }
  std::sort(reports.begin(), reports.end());
  for (const auto& [hwnd, message] : reports) Post(hwnd, message, KeyFlags(), MAKELPARAM(p.x, p.y));
}

}  // namespace

namespace win::detail {

HCURSOR CursorOf(HWND hwnd) {
  const WindowRecord* w = Find(hwnd);
  if (!w) return ArrowCursor();
  if (w->Cursor) return w->Cursor;
  const ClassRecord* cls = FindClass(w->ClassName);
  return cls && cls->Cursor ? cls->Cursor : ArrowCursor();
}

void ForgetCursor(HCURSOR cursor) {
  System& sys = Sys();
  for (auto& [hwnd, w] : sys.Windows) {
    if (w->Cursor == cursor) w->Cursor = nullptr;
  }
  for (auto& [name, cls] : sys.Classes) {
    if (cls.Cursor == cursor) cls.Cursor = nullptr;
  }
  if (sys.Pointer.Shown == cursor) sys.Pointer.Shown = ArrowCursor();
}

// Hidden or destroyed windows keep no focus: the focus window hears WM_KILLFOCUS with no
// successor and nothing has the focus afterwards.
void WindowsLeaving(const std::vector<HWND>& leaving, bool destroyed) {
  System& sys = Sys();
  const auto in = [&leaving](HWND hwnd) {
    return hwnd && std::find(leaving.begin(), leaving.end(), hwnd) != leaving.end();
  };
  if (destroyed) {
    if (in(sys.Pointer.Capture)) sys.Pointer.Capture = 0;
    if (in(sys.Pointer.Hover)) sys.Pointer.Hover = 0;
  }
  if (in(sys.Focus)) {
    const HWND old = std::exchange(sys.Focus, 0);
    Deliver(old, WM_KILLFOCUS, 0, 0);
  }
}

}  // namespace win::detail

namespace win {

void InjectMouseMove(int x, int y) {
  PointerState& pointer = Sys().Pointer;
  const auto keep = [](int v) { return std::clamp(v, -kCoordinateLimit, kCoordinateLimit); };
  pointer.Position = {keep(x), keep(y)};
  const HWND target = PointerTarget();
  pointer.Shown = CursorOf(target);
  const bool accepts = AcceptsPointer(target);
  MoveHover(accepts ? target : 0);
  if (accepts) Post(target, WM_MOUSEMOVE, KeyFlags(), ClientPoint(target));
  ReportPointer();
}

void ReportPointerTo(const std::string& className, UINT message) {
  if (message) {
    Sys().PointerReports[className] = message;
  } else {
    Sys().PointerReports.erase(className);
  }
}

void InjectMouseButton(bool left, bool down, bool doubleClick) {
  PointerState& pointer = Sys().Pointer;
  (left ? pointer.Left : pointer.Right) = down;
  const HWND target = PointerTarget();
  if (!AcceptsPointer(target)) return;
  static constexpr UINT kMessages[2][2] = {{WM_RBUTTONUP, WM_RBUTTONDOWN},
                                           {WM_LBUTTONUP, WM_LBUTTONDOWN}};
  Post(target, kMessages[left][down], KeyFlags(), ClientPoint(target));
  if (down && doubleClick) {
    Post(target, left ? WM_LBUTTONDBLCLK : WM_RBUTTONDBLCLK, KeyFlags(), ClientPoint(target));
  }
}

void InjectMouseWheel(int delta) {
  const HWND target = PointerTarget();
  if (!AcceptsPointer(target) || delta == 0) return;
  const POINT at = Sys().Pointer.Position;
  Post(target, WM_MOUSEWHEEL,
       (KeyFlags() & 0xFFFF) | (static_cast<WPARAM>(static_cast<std::uint16_t>(delta)) << 16),
       MAKELPARAM(at.x, at.y));
}

void InjectKey(UINT vk, bool down) {
  if (down) {
    Sys().KeysDown.insert(vk);
  } else {
    Sys().KeysDown.erase(vk);
  }
  // lParam: a repeat count of 1; a release also carries the previous-state and transition bits.
  if (Find(Sys().Focus)) Post(Sys().Focus, down ? WM_KEYDOWN : WM_KEYUP, vk, down ? 1 : 0xC0000001);
}

void InjectChar(UINT ch) {
  if (Find(Sys().Focus)) Post(Sys().Focus, WM_CHAR, ch, 1);
}

}  // namespace win

bool GetCursorPos(POINT* point) {
  if (!point) return false;
  *point = Sys().Pointer.Position;
  return true;
}

HWND SetCapture(HWND hwnd) {
  if (!Find(hwnd)) return 0;
  return std::exchange(Sys().Pointer.Capture, hwnd);
}

bool ReleaseCapture() {
  PointerState& pointer = Sys().Pointer;
  if (!pointer.Capture) return true;
  pointer.Capture = 0;
  const HWND under = WindowFromPoint(pointer.Position);
  const bool accepts = AcceptsPointer(under);
  if (MoveHover(accepts ? under : 0)) {
    pointer.Shown = CursorOf(under);
    if (accepts) Post(under, WM_MOUSEMOVE, KeyFlags(), ClientPoint(under));
  }
  return true;
}

HWND GetCapture() {
  const HWND capture = Sys().Pointer.Capture;
  return Find(capture) ? capture : 0;
}

HWND SetFocus(HWND hwnd) {
  System& sys = Sys();
  if (hwnd && !Find(hwnd)) return 0;
  const HWND old = sys.Focus;
  if (hwnd == old) return old;
  sys.Focus = hwnd;
  if (Find(old)) Deliver(old, WM_KILLFOCUS, hwnd, 0);
  // The old window's handler may have moved the focus on already.
  if (hwnd && sys.Focus == hwnd && Find(hwnd)) Deliver(hwnd, WM_SETFOCUS, old, 0);
  return old;
}

HWND GetFocus() {
  const HWND focus = Sys().Focus;
  return Find(focus) ? focus : 0;
}

void SetWindowCursor(HWND hwnd, HCURSOR cursor) {
  if (WindowRecord* w = Find(hwnd)) w->Cursor = cursor;
}

HCURSOR GetWindowCursor(HWND hwnd) {
  const WindowRecord* w = Find(hwnd);
  return w ? w->Cursor : nullptr;
}

short GetKeyState(int vk) {
  const PointerState& pointer = Sys().Pointer;
  bool down;
  switch (vk) {
    case VK_LBUTTON:
      down = pointer.Left;
      break;
    case VK_RBUTTON:
      down = pointer.Right;
      break;
    default:
      down = Sys().KeysDown.count(static_cast<UINT>(vk)) != 0;
  }
  return down ? static_cast<short>(0x8000) : 0;
}
