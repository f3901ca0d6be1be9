// The window tree as text: one line per window, two blanks of indent per level, children top
// first and then the windows it owns, for example
//   1005 MxMedia "VideoWindow" (276,92)-(614,420) visible
// The rectangle is in screen coordinates; "visible" or "hidden" is the window's own flag, and
// a disabled window says so at the end.
#include "trace_lines.h"
#include "window_system.h"

namespace win {
namespace {

void Describe(HWND hwnd, int depth, std::string& out) {
  const detail::WindowRecord* w = detail::Find(hwnd);
  if (!w) return;
  out += trace::TreeLine(depth, hwnd, w->ClassName, w->Caption, detail::ScreenRect(*w),
                         w->Visible(), w->Enabled()) +
         "\n";
  for (const HWND child : w->Children) Describe(child, depth + 1, out);
  for (const HWND top : detail::Sys().TopLevel) {
    const detail::WindowRecord* owned = detail::Find(top);
    if (owned && owned->Owner == hwnd) Describe(top, depth + 1, out);
  }
}

}  // namespace

std::string DescribeTree(HWND hwnd) {
  std::string out;
  if (hwnd) {
    Describe(hwnd, 0, out);
    return out;
  }
  for (const HWND top : detail::Sys().TopLevel) {
    const detail::WindowRecord* w = detail::Find(top);
    if (w && !detail::Find(w->Owner)) Describe(top, 0, out);
  }
  return out;
}

}  // namespace win
