// The interactive host under a virtual X display: its window shows the screen framebuffer, and
// without a display it says so.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "host_process.h"
#include "platform/gdi/png.h"
#include "platform/gdi/surface.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

std::optional<fs::path> FindProgram(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  for (std::size_t start = 0; start <= dirs.size();) {
    const std::size_t end = std::min(dirs.find(':', start), dirs.size());
    const fs::path candidate = fs::path(dirs.substr(start, end - start)) / name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
    start = end + 1;
  }
  return std::nullopt;
}

// A child process started here, stopped (if still running) and reaped with the object.
class Child {
 public:
  Child(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv,
        int keepFd = -1, const fs::path& output = "/dev/null") {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    if (keepFd >= 0) posix_spawn_file_actions_adddup2(&actions, keepFd, 3);
    std::vector<std::string> env(extraEnv);
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    std::vector<char*> argv, envp;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    argv.push_back(nullptr);
    envp.push_back(nullptr);
    if (posix_spawn(&Pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) Pid = -1;
    posix_spawn_file_actions_destroy(&actions);
  }
  ~Child() {
    if (Pid <= 0) return;
    if (!Exited) kill(Pid, SIGTERM);
    Wait();
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  bool Started() const { return Pid > 0; }
  // The exit status once the process has ended.
  int Wait() {
    if (!Exited && Pid > 0) {
      int status = 0;
      waitpid(Pid, &status, 0);
      Status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      Exited = true;
    }
    return Status;
  }

 private:
  pid_t Pid = -1;
  bool Exited = false;
  int Status = -1;
};

// A virtual X display of 800 x 600 on a display number that Xvfb chooses itself.
class VirtualDisplay {
 public:
  explicit VirtualDisplay(const fs::path& xvfb) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return;
    Server.emplace(std::vector<std::string>{xvfb.string(), "-displayfd", "3", "-screen", "0",
                                            "800x600x24", "-nolisten", "tcp"},
                   std::vector<std::string>{}, fds[1]);
    close(fds[1]);
    pollfd ready{fds[0], POLLIN, 0};
    std::string number;
    char c;
    while (poll(&ready, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (!number.empty()) Name = ":" + number;
  }

  const std::string& Display() const { return Name; }

 private:
  std::optional<Child> Server;
  std::string Name;
};

std::uint32_t BigEndian(const std::string& bytes, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
  return v;
}

int Shift(std::uint32_t mask) {
  int shift = 0;
  while (mask && !(mask & 1)) {
    mask >>= 1;
    ++shift;
  }
  return shift;
}

// Reads an xwd capture of a true-colour screen with 32 bits per pixel.
bool ReadXwd(const fs::path& path, Surface& image) {
  const std::string data = ReadFile(path);
  if (data.size() < 100) return false;
  const auto field = [&](int index) { return BigEndian(data, 4 * index); };
  const std::uint32_t headerSize = field(0), width = field(4), height = field(5),
                      byteOrder = field(7), bitsPerPixel = field(11), bytesPerLine = field(12),
                      red = field(14), green = field(15), blue = field(16), colours = field(19);
  const std::size_t pixels = headerSize + 12 * static_cast<std::size_t>(colours);
  if (bitsPerPixel != 32 ||
      data.size() < pixels + static_cast<std::size_t>(bytesPerLine) * height) {
    return false;
  }
  image.Resize(static_cast<int>(width), static_cast<int>(height));
  for (std::uint32_t y = 0; y < height; ++y) {
    for (std::uint32_t x = 0; x < width; ++x) {
      const std::size_t at = pixels + y * bytesPerLine + 4 * x;
      std::uint32_t p = 0;
      for (int i = 0; i < 4; ++i) {
        const auto byte = static_cast<unsigned char>(data[at + (byteOrder == 0 ? 3 - i : i)]);
        p = (p << 8) | byte;
      }
      const auto channel = [&](std::uint32_t mask) { return ((p & mask) >> Shift(mask)) & 0xFF; };
      image.Set(static_cast<int>(x), static_cast<int>(y),
                (channel(red) << 16) | (channel(green) << 8) | channel(blue));
    }
  }
  return true;
}

int CountDifferences(const Surface& a, const Surface& b, std::string& first) {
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

TEST(WindowMode, WindowOnAnXDisplayShowsTheScreenFramebuffer) {
  const auto xvfb = FindProgram("Xvfb");
  const auto xwd = FindProgram("xwd");
  if (!xvfb) GTEST_SKIP() << "Xvfb is not installed (apt-get install xvfb)";
  if (!xwd) GTEST_SKIP() << "xwd is not installed (apt-get install x11-apps)";
  const TestFolder folder;
  const VirtualDisplay display(*xvfb);
  ASSERT_FALSE(display.Display().empty()) << "Xvfb did not start";

  WriteFile(folder / "show.scn",
            "call article \"x=100 y=100 w=300 h=200 color=CC3322\"\n"
            "shot frame.png\n");
  Child host({HostProgram().string(), "--module", TestModule().string(), "--script",
              (folder / "show.scn").string(), "--shots", folder.Path().string(), "--frames", "40"},
             // The X and D-Bus libraries that SDL2 loads keep memory to the end; the host's own
             // code is checked for leaks by the headless runs.
             {"DISPLAY=" + display.Display(), "SDL_VIDEODRIVER=x11", "ASAN_OPTIONS=detect_leaks=0"},
             -1, folder / "host.txt");
  ASSERT_TRUE(host.Started());

  // The shot is there once the scenario has run; it may still be being written when first seen.
  Surface frame;
  bool shot = false;
  for (int i = 0; i < 200 && !shot; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    shot = ReadPng((folder / "frame.png").string(), frame);
  }
  ASSERT_TRUE(shot) << ReadFile(folder / "host.txt");

  // The capture may come before the window has shown its first frame: look again a few times.
  Surface capture;
  std::string first;
  int differences = -1;
  const std::string command = xwd->string() + " -root -silent -display " + display.Display() +
                              " -out " + (folder / "capture.xwd").string();
  for (int i = 0; i < 40; ++i) {
    if (std::system(command.c_str()) == 0 && ReadXwd(folder / "capture.xwd", capture) &&
        capture.Width() == frame.Width() && capture.Height() == frame.Height()) {
      differences = CountDifferences(capture, frame, first);
      if (differences <= 32 * 32) break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  const fs::path kept = fs::path(MX_BIN_DIR).parent_path() / "test-shots";
  fs::create_directories(kept);
  WritePng(capture, capture.Bounds(), (kept / "host-window-on-x-display.png").string());
  // Only the pointer's cursor, drawn over the framebuffer, may differ.
  EXPECT_GE(differences, 0) << "no capture of the display had the screen's size";
  EXPECT_LE(differences, 32 * 32) << "the display differs from the framebuffer, first at " << first;
  EXPECT_EQ(capture.Get(250, 200), 0xCC3322u) << "the panel";
  EXPECT_EQ(capture.Get(700, 500), frame.Get(700, 500)) << "the host window's background";
  EXPECT_EQ(host.Wait(), 0) << ReadFile(folder / "host.txt");
}

TEST(WindowMode, WithoutADisplayTheHostSaysSoAndFails) {
  const HostRun run = RunHost({"--module", TestModule().string()},
                              {"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER=x11"});
  EXPECT_EQ(run.Status, 3);
  EXPECT_NE(run.Errors.find("needs a display"), std::string::npos) << run.Errors;
}

}  // namespace
