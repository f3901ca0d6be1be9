// The window test's clean window system, trace and input, with a scratch content folder of each
// test's own (bitmaps, a button set, the click sound, a profile) and a host-like window.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "settings/cd_path.h"
#include "settings/profile.h"
#include "support/scratch_folder.h"
#include "support/window_test.h"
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

class FrameTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    OldContent = ContentFolder();
    OldProfile = ZProfile::ProfilePath();
    std::filesystem::create_directories(Content / "bitmaps");
    WriteFile("sounds/click.wav", frame_test::WaveBytes(800));
    SetContentFolder(Content.Folder().string());
    SetButtonSet("");
  }
  void TearDown() override {
    WindowTest::TearDown();
    SetContentFolder(OldContent);
    ZProfile::SetProfilePath(OldProfile);
  }

  void WriteFile(const std::string& relative, const std::string& bytes) const {
    Content.Write(relative, bytes);
  }
  // A bitmap of the bitmaps folder (relative names such as "classic/ok.bmp" go into a set).
  void WriteBitmap(const std::string& name, int w, int h,
                   const std::function<TColor(int, int)>& color) const {
    WriteFile("bitmaps/" + name, frame_test::BmpBytes(w, h, color));
  }
  // The profile's button set ("BMPSetNames"/"Buttons").
  void SetButtonSet(const std::string& set) const {
    ZProfile::SetProfilePath(Content.Write("profile.ini", "[BMPSetNames]\nButtons=" + set + "\n"));
  }
  std::string ClickSound() const { return (Content / "sounds/click.wav").string(); }

  static void Idle(int rounds) {
    for (int i = 0; i < rounds; ++i) win::RunIdle(i);
    Pump();
  }
  // The trace line of a button's click sound.
  static std::string SoundLine() { return "sound \"sounds/click.wav\""; }

  ScratchFolder Content{"mxframe"};

 private:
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
    PlaceWindow(*this, rect);
    SetBkgndColor(kBackground);
  }
  LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override {
    if (msg == WM_COMMAND) trace::Line("command " + std::to_string(LOWORD(wParam)));
    return TWindow::WindowProc(msg, wParam, lParam);
  }
};

// A frame test whose windows live in a host window at the screen's origin, made (not yet
// created) before the test's own set-up and deleted before the window system is cleared.
class FrameHostTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    Host = std::make_unique<HostWindow>();
  }
  void TearDown() override {
    Host.reset();
    FrameTest::TearDown();
  }

  std::unique_ptr<HostWindow> Host;
};

// Saves the screen as a PNG in the folder named by MX_FRAME_SHOTS, when it is set, so that a
// person can look at how the windows are drawn.
inline void SaveShot(const char* name, const TRect& area) {
  SaveShotTo("MX_FRAME_SHOTS", name, area);
}
