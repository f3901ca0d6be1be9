// A clean window system for each test, the trace it writes, and the user's hands: pointer and
// keyboard input delivered through the message loop. Fixtures of the window-using folders build
// on it; it needs only the window system and the drawing below it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "gdi/png.h"
#include "toolkit/window.h"
#include "win/trace.h"
#include "win/winapi.h"

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    win::Reset();
    OldSink = trace::SetSink([this](std::string_view line) { Trace.emplace_back(line); });
  }
  void TearDown() override {
    win::PumpMessages();
    trace::SetSink(OldSink);
    win::Reset();
  }

  static void Pump() { win::PumpMessages(); }
  static void MoveTo(int x, int y) {
    win::InjectMouseMove(x, y);
    Pump();
  }
  static void Press(int x, int y) {
    MoveTo(x, y);
    win::InjectMouseButton(true, true);
    Pump();
  }
  static void Release(int x, int y) {
    MoveTo(x, y);
    win::InjectMouseButton(true, false);
    Pump();
  }
  static void Click(int x, int y) {
    Press(x, y);
    Release(x, y);
  }
  static void MoveTo(TPoint p) { MoveTo(p.x, p.y); }
  static void Press(TPoint p) { Press(p.x, p.y); }
  static void Release(TPoint p) { Release(p.x, p.y); }
  static void Click(TPoint p) { Click(p.x, p.y); }
  // A key pressed and released, with the character that it types (Enter 13, Escape 27).
  static void Key(UINT vk, UINT ch = 0) {
    win::InjectKey(vk, true);
    if (ch) win::InjectChar(ch);
    win::InjectKey(vk, false);
    Pump();
  }

  // The screen pixel at (x, y) as 0x00RRGGBB.
  static Surface::Pixel PixelAt(int x, int y) { return win::Screen().Get(x, y); }
  static Surface::Pixel PixelAt(TPoint p) { return PixelAt(p.x, p.y); }
  static Surface::Pixel Rgb(TColor c) { return Surface::FromColor(c); }

  // The trace lines that start with one of the prefixes, in order.
  std::vector<std::string> Lines(std::initializer_list<std::string_view> prefixes) const {
    std::vector<std::string> found;
    std::copy_if(
        Trace.begin(), Trace.end(), std::back_inserter(found), [prefixes](const std::string& line) {
          return std::any_of(prefixes.begin(), prefixes.end(),
                             [&line](std::string_view p) { return line.rfind(p, 0) == 0; });
        });
    return found;
  }
  std::vector<std::string> Lines(std::string_view prefix) const {
    return Lines(std::initializer_list<std::string_view>{prefix});
  }

  std::vector<std::string> Trace;

 private:
  trace::Sink OldSink;
};

// Places a window that is yet to be created on `rect` of its parent (of the screen when it has
// none).
inline void PlaceWindow(TWindow& window, const TRect& rect) {
  window.Attr.X = rect.left;
  window.Attr.Y = rect.top;
  window.Attr.W = rect.Width();
  window.Attr.H = rect.Height();
}

// Saves the screen as a PNG in the folder named by the environment variable `folderVariable`,
// when it is set, so that a person can look at how the windows are drawn.
inline void SaveShotTo(const char* folderVariable, const char* name, const TRect& area) {
  if (const char* dir = std::getenv(folderVariable)) {
    WritePng(win::Screen(), area, std::string(dir) + "/" + name + ".png");
  }
}
