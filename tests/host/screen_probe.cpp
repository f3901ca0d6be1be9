/*
 * Reads one pixel at a time from an X display's root window, over a connection held from
 * construction to destruction.
 */
#include "support/screen_probe.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

ScreenProbe::ScreenProbe(const std::string& display) : Connection(XOpenDisplay(display.c_str())) {}

ScreenProbe::~ScreenProbe() {
  if (Connection) XCloseDisplay(static_cast<Display*>(Connection));
}

std::uint32_t ScreenProbe::Pixel(int x, int y) const {
  auto* connection = static_cast<Display*>(Connection);
  // Without a display the result is 0, the same as for a black pixel.
  if (!connection) return 0;
  XImage* image =
      XGetImage(connection, DefaultRootWindow(connection), x, y, 1, 1, AllPlanes, ZPixmap);
  if (!image) return 0;
  const unsigned long pixel = XGetPixel(image, 0, 0);
  XDestroyImage(image);
  return static_cast<std::uint32_t>(pixel & 0xFFFFFF);
}
