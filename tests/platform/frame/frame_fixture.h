// A clean window system for each test with a scratch content folder of its own (bitmaps, a
// button set, the click sound, a profile), the trace it writes, and the user's hands: pointer
// and keyboard input delivered through the message loop.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "gdi/png.h"
#include "settings/cd_path.h"
#include "settings/profile.h"
#include "toolkit/window.h"
#include "win/trace.h"
#include "win/winapi.h"

namespace frame_test {

inline void Put16(std::string& out, unsigned v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>((v >> 8) & 0xFF);
}
inline void Put32(std::string& out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

// A 24-bit bottom-up BMP file of w x h pixels coloured by `color(x, y)`.
inline std::string BmpBytes(int w, int h, const std::function<TColor(int, int)>& color) {
  const std::uint32_t rowBytes = (static_cast<std::uint32_t>(w) * 3 + 3) / 4 * 4;
  std::string out = "BM";
  Put32(out, 54 + rowBytes * h);
  Put32(out, 0);
  Put32(out, 54);
  Put32(out, 40);
  Put32(out, static_cast<std::uint32_t>(w));
  Put32(out, static_cast<std::uint32_t>(h));
  Put16(out, 1);
  Put16(out, 24);
  for (int i = 0; i < 6; ++i) Put32(out, 0);
  for (int y = h - 1; y >= 0; --y) {
    std::string row;
    for (int x = 0; x < w; ++x) {
      const TColor c = color(x, y);
      row += static_cast<char>(c.Blue());
      row += static_cast<char>(c.Green());
      row += static_cast<char>(c.Red());
    }
    row.resize(rowBytes, '\0');
    out += row;
  }
  return out;
}

// A mono 8-bit PCM wave file of `samples` samples at 8000 Hz.
inline std::string WaveBytes(std::uint32_t samples) {
  std::string out = "RIFF";
  Put32(out, 36 + samples);
  out += "WAVEfmt ";
  Put32(out, 16);
  Put16(out, 1);
  Put16(out, 1);
  Put32(out, 8000);
  Put32(out, 8000);
  Put16(out, 1);
  Put16(out, 8);
  out += "data";
  Put32(out, samples);
  out.append(samples, '\x80');
  return out;
}

inline std::function<TColor(int, int)> Solid(TColor c) {
  return [c](int, int) { return c; };
}

}  // namespace frame_test

class FrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    win::Reset();
    OldSink = trace::SetSink([this](std::string_view line) { Trace.emplace_back(line); });
    OldContent = ContentFolder();
    OldProfile = ZProfile::ProfilePath();
    std::string pattern = (std::filesystem::temp_directory_path() / "mxframe-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    Content = pattern;
    std::filesystem::create_directories(Content / "bitmaps");
    WriteFile("sounds/click.wav", frame_test::WaveBytes(800));
    SetContentFolder(Content.string());
    SetButtonSet("");
  }
  void TearDown() override {
    win::PumpMessages();
    trace::SetSink(OldSink);
    win::Reset();
    SetContentFolder(OldContent);
    ZProfile::SetProfilePath(OldProfile);
    std::filesystem::remove_all(Content);
  }

  void WriteFile(const std::string& relative, const std::string& bytes) const {
    const std::filesystem::path path = Content / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }
  // A bitmap of the bitmaps folder (relative names such as "classic/ok.bmp" go into a set).
  void WriteBitmap(const std::string& name, int w, int h,
                   const std::function<TColor(int, int)>& color) const {
    WriteFile("bitmaps/" + name, frame_test::BmpBytes(w, h, color));
  }
  // The profile's button set ("BMPSetNames"/"Buttons").
  void SetButtonSet(const std::string& set) const {
    const std::filesystem::path profile = Content / "profile.ini";
    std::ofstream(profile) << "[BMPSetNames]\nButtons=" << set << "\n";
    ZProfile::SetProfilePath(profile.string());
  }
  std::string ClickSound() const { return (Content / "sounds/click.wav").string(); }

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
  // A key pressed and released, with the character that it types (Enter 13, Escape 27).
  static void Key(UINT vk, UINT ch) {
    win::InjectKey(vk, true);
    if (ch) win::InjectChar(ch);
    win::InjectKey(vk, false);
    Pump();
  }
  static void Idle(int rounds) {
    for (int i = 0; i < rounds; ++i) win::RunIdle(i);
    Pump();
  }
  // The screen pixel at (x, y) as 0x00RRGGBB.
  static Surface::Pixel PixelAt(int x, int y) { return win::Screen().Get(x, y); }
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
  // The trace line of a button's click sound.
  static std::string SoundLine() { return "sound \"sounds/click.wav\""; }

  std::filesystem::path Content;
  std::vector<std::string> Trace;

 private:
  trace::Sink OldSink;
  std::string OldContent;
  std::string OldProfile;
};

// A top-level window standing for the host's window: a plain background, and every command
// that its children send it traced as `command ID`, in order with the other trace lines.
class HostWindow : public TWindow {
 public:
  static constexpr TColor kBackground{RGB(40, 80, 160)};

  explicit HostWindow(TRect rect = {0, 0, 640, 480}) : TWindow(nullptr, "host") {
    Attr.Style = WS_POPUP | WS_VISIBLE;
    Attr.X = rect.left;
    Attr.Y = rect.top;
    Attr.W = rect.Width();
    Attr.H = rect.Height();
    SetBkgndColor(kBackground);
  }
  LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override {
    if (msg == WM_COMMAND) trace::Line("command " + std::to_string(LOWORD(wParam)));
    return TWindow::WindowProc(msg, wParam, lParam);
  }
};

// Saves the screen as a PNG in the folder named by MX_FRAME_SHOTS, when it is set, so that a
// person can look at how the windows are drawn.
inline void SaveShot(const char* name, const TRect& area) {
  if (const char* dir = std::getenv("MX_FRAME_SHOTS")) {
    WritePng(win::Screen(), area, std::string(dir) + "/" + name + ".png");
  }
}
