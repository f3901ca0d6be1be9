// A fixture for the interactive host under a virtual X display: the host started on a scenario
// of the test, driven by the real pointer and keyboard (xdotool), seen through screen captures
// (xwd) and read through the trace it prints.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "host_process.h"
#include "platform/gdi/geometry.h"
#include "platform/gdi/surface.h"
#include "support/scratch_folder.h"
#include "support/x_session.h"

// The pixels in which two pictures of one size differ; `first` names the first of them.
inline int CountDifferences(const Surface& a, const Surface& b, std::string& first) {
  int count = 0;
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < a.Width(); ++x) {
      if (a.Get(x, y) == b.Get(x, y)) continue;
      if (count++ == 0) {
        first = "(" + std::to_string(x) + ", " + std::to_string(y) + ") shows " +
                std::to_string(a.Get(x, y)) + " instead of " + std::to_string(b.Get(x, y));
      }
    }
  }
  return count;
}

// The host in its window on a virtual X display of the screen size `DisplaySize` gives, with a
// scenario of the test.
class WindowSession : public ::testing::Test {
 protected:
  using Child = x_session::Child;
  // How long a test waits for what the host is to show, on a loaded machine.
  static constexpr std::chrono::seconds kPatience{30};
  // Two presses on one spot within this time are a double click (set in the host's
  // environment, as the desktop's library reads it).
  static constexpr std::chrono::milliseconds kDoubleClickTime{500};

  void SetUp() override {
    const auto xvfb = x_session::FindProgram("Xvfb");
    if (!xvfb) GTEST_SKIP() << "Xvfb is not installed (apt-get install xvfb)";
    Display.emplace(*xvfb, DisplaySize());
    ASSERT_FALSE(Display->Display().empty()) << "Xvfb did not start";
  }
  // Xvfb's screen: WIDTHxHEIGHTxDEPTH.
  virtual std::string DisplaySize() const { return "800x600x24"; }

  std::vector<std::string> Environment(const std::vector<std::string>& more = {}) const {
    // The reader's own folder is the test's.
    std::vector<std::string> env = {
        "DISPLAY=" + Display->Display(), "SDL_VIDEODRIVER=x11", x_session::kNoLeakCheck,
        "XDG_CONFIG_HOME=" + (Folder / "config").string(),
        "SDL_MOUSE_DOUBLE_CLICK_TIME=" + std::to_string(kDoubleClickTime.count())};
    env.insert(env.end(), more.begin(), more.end());
    return env;
  }

  // The host's arguments for the scenario `script`, closing the window after `frames` frames.
  std::vector<std::string> Arguments(const std::string& module, const std::string& script,
                                     int frames) const {
    WriteFile(Folder / "window.scn", script);
    return {HostProgram().string(),
            "--module",
            module,
            "--script",
            (Folder / "window.scn").string(),
            "--shots",
            Folder.Folder().string(),
            "--frames",
            std::to_string(frames)};
  }

  // Runs the host on the scenario until its window closes by itself.
  HostRun RunToTheEnd(const std::string& module, const std::string& script,
                      const std::vector<std::string>& env = {}) {
    Child host(Arguments(module, script, 10), Environment(env), -1, Folder / "out.txt",
               Folder / "errors.txt");
    EXPECT_TRUE(host.Started());
    HostRun run;
    run.Status = host.Wait();
    std::istringstream lines(ReadFile(Folder / "out.txt"));
    for (std::string line; std::getline(lines, line);) run.Lines.push_back(line);
    run.Errors = ReadFile(Folder / "errors.txt");
    return run;
  }

  // The groups of the first line of the host's trace (out.txt) that matches, waited for a
  // while; empty when no line came.
  std::vector<std::string> AwaitLine(const std::string& pattern) const {
    const std::regex re(pattern);
    const auto until = std::chrono::steady_clock::now() + kPatience;
    while (std::chrono::steady_clock::now() < until) {
      std::istringstream lines(ReadFile(Folder / "out.txt"));
      for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (std::regex_match(line, m, re)) return std::vector<std::string>(m.begin(), m.end());
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ADD_FAILURE() << "no line " << pattern << " in\n"
                  << ReadFile(Folder / "out.txt") << ReadFile(Folder / "errors.txt");
    return {};
  }
  // Moves or clicks the X pointer.
  void Pointer(const std::filesystem::path& xdotool, const std::string& action) const {
    const std::string command =
        "DISPLAY=" + Display->Display() + " " + xdotool.string() + " " + action;
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
  }
  // The display once `shows` says it shows what is awaited, looked at until `kPatience` passed.
  Surface CaptureWhen(const std::filesystem::path& xwd,
                      const std::function<bool(const Surface&)>& shows) const {
    Surface capture;
    const auto until = std::chrono::steady_clock::now() + kPatience;
    while (!(CaptureOnce(xwd, capture) && shows(capture)) &&
           std::chrono::steady_clock::now() < until) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return capture;
  }
  // One capture of the display; false when none could be made.
  bool CaptureOnce(const std::filesystem::path& xwd, Surface& capture) const {
    const std::string command = xwd.string() + " -root -silent -display " + Display->Display() +
                                " -out " + (Folder / "capture.xwd").string();
    return std::system(command.c_str()) == 0 && x_session::ReadXwd(Folder / "capture.xwd", capture);
  }
  // Moves the X pointer to `at` and waits until the host has taken the move (see
  // x_session::Session::PointAt). False when its arrow never showed there.
  bool PointAt(const std::filesystem::path& xdotool, const std::filesystem::path& xwd,
               TPoint at) const {
    Pointer(xdotool, "mousemove " + std::to_string(at.x) + " " + std::to_string(at.y));
    const auto arrow = [&](const Surface& s) { return x_session::ShowsArrowAt(s, at); };
    return arrow(CaptureWhen(xwd, arrow));
  }
  // The display once its pixel at `probe` shows `colour`.
  Surface CaptureShowing(const std::filesystem::path& xwd, TPoint probe,
                         std::uint32_t colour) const {
    return CaptureWhen(xwd, [&](const Surface& s) { return s.Get(probe.x, probe.y) == colour; });
  }
  static std::filesystem::path RealModule() {
    return std::filesystem::path(MX_LIB_DIR) / "libarticlemedia.so";
  }

  ScratchFolder Folder;
  std::optional<x_session::VirtualDisplay> Display;
};
