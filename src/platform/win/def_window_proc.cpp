// The default handling of messages, and the window text that it keeps.
#include <algorithm>
#include <cstring>

#include "../gdi/device_context.h"
#include "window_system.h"

using namespace win::detail;

namespace {

// Fills the client area with the class background, unless it is transparent or none.
LRESULT EraseBackground(HWND hwnd, HDC dc) {
  const WindowRecord* w = Find(hwnd);
  const ClassRecord* cls = w ? FindClass(w->ClassName) : nullptr;
  if (!cls || !dc) return 0;
  const COLORREF background = cls->Background;
  if (background == TColor::Transparent || background == TColor::None) return 0;
  // The window's rectangle is moved to the origin, as client coordinates need: one from (50, 40)
  // to (150, 100) fills (0, 0) to (100, 60).
  FillSolidRect(dc, TRect(TPoint(), w->Rect.Size()), background);
  return 1;
}

LRESULT CopyText(HWND hwnd, WPARAM size, LPARAM buffer) {
  const WindowRecord* w = Find(hwnd);
  auto* out = reinterpret_cast<char*>(buffer);
  if (!w || !out || size == 0) return 0;
  // `size` includes the terminating zero: "Hello" into a buffer of 4 copies "Hel" and returns 3.
  const std::size_t n = std::min<std::size_t>(w->Caption.size(), size - 1);
  std::memcpy(out, w->Caption.data(), n);
  out[n] = '\0';
  return static_cast<LRESULT>(n);
}

}  // namespace

LRESULT DefWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      BeginPaint(hwnd, &ps);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_ERASEBKGND:
      return EraseBackground(hwnd, reinterpret_cast<HDC>(wParam));
    case WM_CLOSE:
      DestroyWindow(hwnd);
      return 0;
    case WM_MOUSEWHEEL: {
      // A child hands the wheel on to its parent.
      const WindowRecord* w = Find(hwnd);
      return w && !w->TopLevel() ? SendMessage(w->Parent, msg, wParam, lParam) : 0;
    }
    case WM_SETTEXT:
      if (WindowRecord* w = Find(hwnd)) {
        const char* text = reinterpret_cast<const char*>(lParam);
        w->Caption = text ? text : "";
        return 1;
      }
      return 0;
    case WM_GETTEXT:
      return CopyText(hwnd, wParam, lParam);
    case WM_GETTEXTLENGTH: {
      const WindowRecord* w = Find(hwnd);
      return w ? static_cast<LRESULT>(w->Caption.size()) : 0;
    }
    default:
      return 0;
  }
}

bool SetWindowText(HWND hwnd, const char* text) {
  if (!Find(hwnd)) return false;
  // Goes through the message rather than setting the caption directly, so a window that handles
  // WM_SETTEXT itself gets the text. An answer of 0 counts as failure.
  return SendMessage(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : "")) != 0;
}

// Asks the window, so that a control that keeps its own text answers with it.
std::string GetWindowTextOf(HWND hwnd) {
  if (!Find(hwnd)) return {};
  const LRESULT length = SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0);
  if (length <= 0) return {};
  // One character more than the length, as WM_GETTEXT also writes a terminating zero.
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  const LRESULT copied =
      SendMessage(hwnd, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  // The window's own handler may report any count, so it is held between 0 and the length
  // announced; this also drops the terminating zero.
  text.resize(static_cast<std::size_t>(std::clamp<LRESULT>(copied, 0, length)));
  return text;
}
