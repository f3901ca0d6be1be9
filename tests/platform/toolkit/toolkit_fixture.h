// A clean window system for each test, the trace it writes, and the user's hands: pointer and
// keyboard input delivered through the message loop.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "gdi/png.h"
#include "toolkit/window.h"
#include "win/trace.h"
#include "win/winapi.h"

class ToolkitTest : public ::testing::Test {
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
  static void Key(UINT vk) {
    win::InjectKey(vk, true);
    win::InjectKey(vk, false);
    Pump();
  }
  static void Type(std::string_view text) {
    for (const char c : text) win::InjectChar(static_cast<unsigned char>(c));
    Pump();
  }
  // The screen pixel at (x, y) as 0x00RRGGBB.
  static Surface::Pixel PixelAt(int x, int y) { return win::Screen().Get(x, y); }
  static Surface::Pixel Rgb(TColor c) { return Surface::FromColor(c); }

  // The trace lines that start with `prefix`, in order.
  std::vector<std::string> Lines(std::string_view prefix) const {
    std::vector<std::string> found;
    std::copy_if(Trace.begin(), Trace.end(), std::back_inserter(found),
                 [prefix](const std::string& line) { return line.rfind(prefix, 0) == 0; });
    return found;
  }

  std::vector<std::string> Trace;

 private:
  trace::Sink OldSink;
};

// A top-level window that logs the commands its children send it, as "command ID".
class CommandParent : public TWindow {
 public:
  explicit CommandParent(std::vector<std::string>& log, TRect rect = {0, 0, 300, 200})
      : TWindow(nullptr, "parent"), Log(log) {
    Attr.Style = WS_POPUP | WS_VISIBLE;
    Attr.X = rect.left;
    Attr.Y = rect.top;
    Attr.W = rect.Width();
    Attr.H = rect.Height();
  }
  LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override {
    if (msg == WM_COMMAND) Log.push_back("command " + std::to_string(LOWORD(wParam)));
    return TWindow::WindowProc(msg, wParam, lParam);
  }

 private:
  std::vector<std::string>& Log;
};

// Saves the screen as a PNG in the folder named by MX_TOOLKIT_SHOTS, when it is set, so that
// a person can look at how the controls are drawn.
inline void SaveShot(const char* name, const TRect& area) {
  if (const char* dir = std::getenv("MX_TOOLKIT_SHOTS")) {
    WritePng(win::Screen(), area, std::string(dir) + "/" + name + ".png");
  }
}
