// The screen framebuffer and its metrics.
#include "window_system.h"

namespace win {

Surface& Screen() {
  static Surface* screen = new Surface(800, 600);  // outlives every window
  return *screen;
}

// The pixels of the old screen are gone: every window paints again.
void SetScreenSize(int width, int height) {
  Screen().Resize(std::max(width, 0), std::max(height, 0));
  detail::DropSavedBits();
  for (const HWND top : detail::Sys().TopLevel) detail::InvalidateTree(top);
}

}  // namespace win

int GetSystemMetrics(int index) {
  switch (index) {
    case SM_CXSCREEN:
      return win::Screen().Width();
    case SM_CYSCREEN:
      return win::Screen().Height();
    default:
      return 0;
  }
}
