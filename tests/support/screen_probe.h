// Pixels of a virtual X display read straight from the X server, a pixel at a time, quickly
// enough (well under a millisecond a read) to time when the screen begins to show something,
// against what SDL's disk audio driver has written by then (x_session.h). Built with the tests
// that use it (screen_probe.cpp beside them), so that Xlib's names stay out of every header.
#pragma once

#include <cstdint>
#include <string>

class ScreenProbe {
 public:
  explicit ScreenProbe(const std::string& display);
  ~ScreenProbe();
  ScreenProbe(const ScreenProbe&) = delete;
  ScreenProbe& operator=(const ScreenProbe&) = delete;

  bool IsOpen() const { return Connection != nullptr; }
  // The pixel of the whole display at (x, y), 0x00RRGGBB (0 when it cannot be read).
  std::uint32_t Pixel(int x, int y) const;

 private:
  void* Connection;  // the display's connection
};
