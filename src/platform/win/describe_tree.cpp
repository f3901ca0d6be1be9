// The window tree as text: one line per window, two blanks of indent per level, children top
// first and then the windows it owns, for example
//   1005 MxMedia "VideoWindow" (276,92)-(614,420) visible
// The rectangle is in screen coordinates; "visible" or "hidden" is the window's own flag, and
// a disabled window says so at the end.
#include "trace.h"
#include "window_system.h"

namespace win {
namespace {

void Describe(HWND hwnd, int depth, std::string& out) {
  const detail::WindowRecord* w = detail::Find(hwnd);
  if (!w) return;
  const TRect r = detail::ScreenRect(*w);
  out += std::string(static_cast<std::size_t>(depth) * 2, ' ') + std::to_string(hwnd) + " " +
         w->ClassName + " " + trace::Quote(w->Caption) + " (" + std::to_string(r.left) + "," +
         std::to_string(r.top) + ")-(" + std::to_string(r.right) + "," + std::to_string(r.bottom) +
         ") " + (w->Visible() ? "visible" : "hidden") + (w->Enabled() ? "" : " disabled") + "\n";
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
