// A clean window system for each test, windows whose messages are written to one log, and the
// user's hands: pointer and keyboard input delivered through the message loop.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <iomanip>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "gdi/device_context.h"
#include "win/trace.h"
#include "win/winapi.h"

using Log = std::vector<std::string>;

// Turns a message number into the name used in the log. A number not in the table comes out in
// decimal, so WM_TIMER reads "275". Tests compare whole lines, so a message added here changes the
// text they must expect.
inline std::string MessageName(UINT msg) {
  static const std::map<UINT, const char*> names = {
      {WM_CREATE, "WM_CREATE"},
      {WM_DESTROY, "WM_DESTROY"},
      {WM_MOVE, "WM_MOVE"},
      {WM_SIZE, "WM_SIZE"},
      {WM_SETFOCUS, "WM_SETFOCUS"},
      {WM_KILLFOCUS, "WM_KILLFOCUS"},
      {WM_ENABLE, "WM_ENABLE"},
      {WM_SETTEXT, "WM_SETTEXT"},
      {WM_GETTEXT, "WM_GETTEXT"},
      {WM_GETTEXTLENGTH, "WM_GETTEXTLENGTH"},
      {WM_PAINT, "WM_PAINT"},
      {WM_CLOSE, "WM_CLOSE"},
      {WM_ERASEBKGND, "WM_ERASEBKGND"},
      {WM_SHOWWINDOW, "WM_SHOWWINDOW"},
      {WM_NCDESTROY, "WM_NCDESTROY"},
      {WM_KEYDOWN, "WM_KEYDOWN"},
      {WM_KEYUP, "WM_KEYUP"},
      {WM_CHAR, "WM_CHAR"},
      {WM_COMMAND, "WM_COMMAND"},
      {WM_MOUSEMOVE, "WM_MOUSEMOVE"},
      {WM_LBUTTONDOWN, "WM_LBUTTONDOWN"},
      {WM_LBUTTONUP, "WM_LBUTTONUP"},
      {WM_RBUTTONDOWN, "WM_RBUTTONDOWN"},
      {WM_RBUTTONUP, "WM_RBUTTONUP"},
      {WM_MOUSELEAVE, "WM_MOUSELEAVE"},
  };
  const auto it = names.find(msg);
  return it != names.end() ? it->second : std::to_string(msg);
}

// A window's message target that writes "<name> <message> <wParam> <lParam>" for each message
// it is told to watch (all of them when none are named), and paints its client area in one
// colour when it has one. Pointer messages show lParam as (x,y).
class Recorder : public win::MessageTarget {
 public:
  // The log is kept by reference and must outlive the recorder.
  Recorder(std::string name, Log& log) : Name(std::move(name)), Out(log) {}

  void AttachHandle(HWND hwnd) override { Hwnd = hwnd; }

  LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override {
    // Logging comes before any handling, so a message that OnMessage answers is still written
    // down.
    if (Watched.empty() || Watched.count(msg))
      Out.push_back(Name + " " + Describe(msg, wParam, lParam));
    if (OnMessage) {
      if (const std::optional<LRESULT> handled = OnMessage(msg, wParam, lParam)) return *handled;
    }
    // Without a fill the message goes to DefWindowProc, which is how tests see the class
    // background by itself.
    if (msg == WM_PAINT && Fill) {
      PAINTSTRUCT ps;
      const HDC dc = BeginPaint(Hwnd, &ps);
      RECT client;
      GetClientRect(Hwnd, &client);
      // Fills the whole client area whatever was invalid. The clip of the paint's device context
      // limits what reaches the screen.
      FillSolidRect(dc, client, *Fill);
      EndPaint(Hwnd, &ps);
      // Only paints done here are recorded. A window without a fill, or one whose OnMessage
      // answered WM_PAINT, adds nothing, so Painted.back() needs a filled window that has painted.
      Painted.push_back(ps.rcPaint);
      return 0;
    }
    return DefWindowProc(Hwnd, msg, wParam, lParam);
  }

  bool PreProcessMsg(MSG& msg) override {
    if (!Swallow || !Swallow(msg)) return false;
    Out.push_back(Name + " swallows " + MessageName(msg.message));
    return true;
  }

  static std::string Describe(UINT msg, WPARAM wParam, LPARAM lParam) {
    std::string text = MessageName(msg) + " " + std::to_string(wParam);
    const bool pointer = msg >= WM_MOUSEMOVE && msg <= WM_RBUTTONDBLCLK;
    if (pointer) {
      // The macros read signed 16-bit halves, so a point left of or above the window shows as
      // negative numbers. A move to (5,6) with no keys held reads "WM_MOUSEMOVE 0 (5,6)".
      return text + " (" + std::to_string(GET_X_LPARAM(lParam)) + "," +
             std::to_string(GET_Y_LPARAM(lParam)) + ")";
    }
    return text + " " + std::to_string(lParam);
  }

  std::string Name;
  HWND Hwnd = 0;
  std::set<UINT> Watched;
  std::optional<COLORREF> Fill;
  std::vector<TRect> Painted;  // rcPaint of each WM_PAINT
  // Returns a result to stop the default handling.
  std::function<std::optional<LRESULT>(UINT, WPARAM, LPARAM)> OnMessage;
  // Sees a message before it is dispatched. True stops it there and logs a "swallows" line; false
  // lets it through without one.
  std::function<bool(const MSG&)> Swallow;

 private:
  Log& Out;
};

// The base of the window tests. Make creates a window with its own recorder, Pump runs the loop,
// and Take or the pixel probes tell what happened. The window system is shared by the whole
// process, so it is reset both before and after a test.
class WinTest : public ::testing::Test {
 protected:
  static constexpr COLORREF kRed = RGB(255, 0, 0);
  static constexpr COLORREF kGreen = RGB(0, 255, 0);
  static constexpr COLORREF kBlue = RGB(0, 0, 255);
  static constexpr COLORREF kWhite = RGB(255, 255, 255);
  static constexpr COLORREF kYellow = RGB(255, 255, 0);
  static constexpr COLORREF kGrey = RGB(128, 128, 128);

  void SetUp() override {
    win::Reset();
    // The sink captures this fixture, so TearDown has to put the old one back before the fixture
    // is gone.
    OldSink = trace::SetSink([this](std::string_view line) { Trace.emplace_back(line); });
    RegisterClassOnce("Plain", 0, 0xFE000000u);
    RegisterClassOnce("White", 0, kWhite);
    RegisterClassOnce("Saver", CS_SAVEBITS, kWhite);
  }
  void TearDown() override {
    win::PumpMessages();
    // Windows hold plain pointers to their recorders, so they must go while the recorders still
    // live. The sink is restored after this, so trace lines written by the reset still reach a
    // live Trace.
    win::Reset();
    trace::SetSink(OldSink);
  }

  // The result of RegisterClass is ignored, so a name already registered by an earlier test does
  // not stop the set-up.
  static void RegisterClassOnce(const char* name, UINT style, COLORREF background) {
    WNDCLASS wc;
    wc.style = style;
    wc.background = background;
    wc.lpszClassName = name;
    RegisterClass(wc);
  }

  // A recorder that lives as long as the test.
  Recorder& NewRecorder(const std::string& name) { return Recorders.emplace_back(name, Messages); }

  HWND Make(const std::string& name, DWORD style, TRect rect, HWND parent = 0,
            std::optional<COLORREF> fill = std::nullopt, const char* cls = "Plain",
            DWORD exStyle = 0) {
    Recorder& r = NewRecorder(name);
    r.Fill = fill;
    // Remembers the length of the log so that only the lines added by creation are cut off. Lines
    // a test had not yet taken stay.
    const std::size_t before = Messages.size();
    const HWND hwnd = CreateWindowEx(exStyle, cls, name.c_str(), style, rect.left, rect.top,
                                     rect.Width(), rect.Height(), parent, 0, &r);
    Messages.resize(before);  // the creation messages, logged before the test could choose
    return hwnd;
  }
  // The cast is unchecked: the window must have been created with a Recorder as its target, as
  // Make does.
  Recorder& Of(HWND hwnd) { return *static_cast<Recorder*>(GetWindowTarget(hwnd)); }

  static void Pump() { win::PumpMessages(); }
  static void MoveTo(int x, int y) {
    win::InjectMouseMove(x, y);
    Pump();
  }
  static void Button(bool left, bool down) {
    win::InjectMouseButton(left, down);
    Pump();
  }
  static void Click(int x, int y) {
    // The pointer has to arrive first, because the button calls carry no position. Each step is
    // pumped before the next is injected.
    MoveTo(x, y);
    Button(true, true);
    Button(true, false);
  }

  // Checks pixels against expected colours, naming each one that differs.
  struct Probe {
    int X;
    int Y;
    COLORREF Expected;
    const char* What;
  };
  static void ExpectPixels(const std::vector<Probe>& probes) {
    for (const Probe& p : probes) {
      const COLORREF seen = Surface::ToColor(win::Screen().Get(p.X, p.Y));
      EXPECT_EQ(Hex(seen), Hex(p.Expected)) << "pixel (" << p.X << "," << p.Y << ") " << p.What;
    }
  }
  // Prints the low 24 bits, in COLORREF order with red lowest: kRed is "0x0000ff". The top byte is
  // masked off, so CLR_INVALID looks like white here and has to be compared as a number.
  static std::string Hex(COLORREF c) {
    std::ostringstream s;
    s << "0x" << std::hex << std::setw(6) << std::setfill('0') << (c & 0xFFFFFF);
    return s.str();
  }

  // The log lines taken since the last call.
  Log Take() { return std::exchange(Messages, {}); }
  // Finds lines that start with the prefix. Unlike Take it leaves the log as it is, so a test
  // clears Trace itself to count from a given point.
  Log TraceLines(std::string_view prefix) const {
    Log found;
    for (const std::string& line : Trace) {
      if (line.rfind(prefix, 0) == 0) found.push_back(line);
    }
    return found;
  }

  Log Messages;
  Log Trace;

 private:
  // A deque keeps its elements in place when it grows. Windows and tests hold pointers and
  // references to recorders, which a growing vector would leave dangling.
  std::deque<Recorder> Recorders;
  trace::Sink OldSink;
};
