// The interactive host as a user meets it: a child process with a real window on a virtual X
// display (Xvfb), driven by the real pointer and keyboard (xdotool), seen through screen
// captures (xwd), heard through SDL's disk audio driver (which writes what the device plays into
// a file at the pace it would be heard), and read through the trace it prints.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/gdi/geometry.h"
#include "platform/gdi/surface.h"
#include "support/file_bytes.h"

extern char** environ;

namespace x_session {

namespace fs = std::filesystem;

inline std::optional<fs::path> FindProgram(const std::string& name) {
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
  // Standard output goes to `output`, standard error to `errors` (with no name: to `output`);
  // `keepFd` becomes the child's descriptor 3. `extraEnv` items ("NAME=VALUE") come before the
  // test's own environment, so that they win.
  Child(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv,
        int keepFd = -1, const fs::path& output = "/dev/null", const fs::path& errors = {}) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    if (errors.empty()) {
      posix_spawn_file_actions_adddup2(&actions, 1, 2);
    } else {
      posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                       0644);
    }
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
  pid_t Id() const { return Pid; }
  // The exit status once the process has ended (128 + the signal that ended it).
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

// A virtual X display (of 800 x 600 unless told) on a display number that Xvfb chooses itself.
class VirtualDisplay {
 public:
  explicit VirtualDisplay(const fs::path& xvfb, const std::string& screen = "800x600x24") {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return;
    Server.emplace(std::vector<std::string>{xvfb.string(), "-displayfd", "3", "-screen", "0",
                                            screen, "-nolisten", "tcp"},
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

inline std::uint32_t BigEndian(const std::string& bytes, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
  return v;
}

inline int Shift(std::uint32_t mask) {
  int shift = 0;
  while (mask && !(mask & 1)) {
    mask >>= 1;
    ++shift;
  }
  return shift;
}

// Reads an xwd capture of a true-colour screen with 24 or 32 bits per pixel.
inline bool ReadXwd(const fs::path& path, Surface& image) {
  const std::string data = ReadText(path);
  if (data.size() < 100) return false;
  const auto field = [&](int index) { return BigEndian(data, 4 * index); };
  const std::uint32_t headerSize = field(0), width = field(4), height = field(5),
                      byteOrder = field(7), bitsPerPixel = field(11), bytesPerLine = field(12),
                      red = field(14), green = field(15), blue = field(16), colours = field(19);
  const std::size_t pixels = headerSize + 12 * static_cast<std::size_t>(colours);
  const int bytes = static_cast<int>(bitsPerPixel / 8);
  if ((bitsPerPixel != 32 && bitsPerPixel != 24) ||
      data.size() < pixels + static_cast<std::size_t>(bytesPerLine) * height) {
    return false;
  }
  image.Resize(static_cast<int>(width), static_cast<int>(height));
  for (std::uint32_t y = 0; y < height; ++y) {
    for (std::uint32_t x = 0; x < width; ++x) {
      const std::size_t at = pixels + y * bytesPerLine + bytes * x;
      std::uint32_t p = 0;
      for (int i = 0; i < bytes; ++i) {
        const auto byte =
            static_cast<unsigned char>(data[at + (byteOrder == 0 ? bytes - 1 - i : i)]);
        p = (p << 8) | byte;
      }
      const auto channel = [&](std::uint32_t mask) { return ((p & mask) >> Shift(mask)) & 0xFF; };
      image.Set(static_cast<int>(x), static_cast<int>(y),
                (channel(red) << 16) | (channel(green) << 8) | channel(blue));
    }
  }
  return true;
}

// Whether the host's arrow shows with its tip at `at`: its black edge going down from the tip,
// white inside it. The host draws it once it has taken the pointer's move there.
inline bool ShowsArrowAt(const Surface& shown, TPoint at) {
  for (int y = 0; y < 11; ++y) {
    if (shown.Get(at.x, at.y + y) != 0x000000 ||
        (y >= 2 && shown.Get(at.x + 1, at.y + y) != 0xFFFFFF)) {
      return false;
    }
  }
  return true;
}

// The X and D-Bus libraries that SDL2 loads keep memory to the end; the host's own code is
// checked for leaks by the headless runs.
inline const std::string kNoLeakCheck = "ASAN_OPTIONS=detect_leaks=0";

// What the audio device played, as SDL's disk driver writes it: the raw samples, in the format
// the device was opened with (the host opens it in the format of the first sound it plays).
class DiskAudio {
 public:
  explicit DiskAudio(fs::path file) : File(std::move(file)) {}
  // The environment that sends the host's sound into the file.
  std::vector<std::string> Environment() const {
    return {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + File.string()};
  }
  std::uintmax_t Bytes() const {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(File, error);
    return error ? 0 : size;
  }
  // The seconds written so far, for 16-bit samples at `rate` frames a second of `channels`.
  double Seconds(int rate, int channels) const {
    return static_cast<double>(Bytes()) / (2.0 * rate * channels);
  }
  std::string Samples() const { return ReadText(File); }
  const fs::path& Path() const { return File; }

 private:
  fs::path File;
};

// A virtual display and what a test does on it: the host's trace read as it comes, the pointer
// and keys, captures of the screen.
class Session {
 public:
  // Nothing (Display() empty) when Xvfb cannot be started; Missing() names what is not installed.
  explicit Session(fs::path folder) : Folder(std::move(folder)) {
    const auto xvfb = FindProgram("Xvfb");
    if (!xvfb) {
      Absent = "Xvfb is not installed (apt-get install xvfb)";
      return;
    }
    Screen.emplace(*xvfb);
  }

  // What is missing for a test on the display ("" when nothing is); `tools` are the programs it
  // needs besides Xvfb ("xdotool", "xwd").
  std::string Missing(const std::vector<std::string>& tools = {}) const {
    if (!Absent.empty()) return Absent;
    const struct {
      const char* Tool;
      const char* Package;
    } packages[] = {{"xdotool", "xdotool"}, {"xwd", "x11-apps"}, {"xclip", "xclip"}};
    for (const std::string& tool : tools) {
      if (FindProgram(tool)) continue;
      for (const auto& p : packages)
        if (tool == p.Tool) return tool + " is not installed (apt-get install " + p.Package + ")";
      return tool + " is not installed";
    }
    return {};
  }
  const std::string& Display() const {
    static const std::string none;
    return Screen ? Screen->Display() : none;
  }

  // The environment of a program with a window on the display, and `more`. The reader's own
  // folder (the host's profile, bookmarks and place) is the test's, never the user's.
  std::vector<std::string> Environment(const std::vector<std::string>& more = {}) const {
    std::vector<std::string> env = {"DISPLAY=" + Display(), "SDL_VIDEODRIVER=x11", kNoLeakCheck,
                                    "XDG_CONFIG_HOME=" + (Folder / "config").string()};
    env.insert(env.end(), more.begin(), more.end());
    return env;
  }

  // The groups of the first line of `trace` that matches, looked for every `everyMs` until
  // `timeoutMs` have passed; empty when no line came.
  static std::vector<std::string> AwaitLine(const fs::path& trace, const std::string& pattern,
                                            int timeoutMs = 10000, int everyMs = 50) {
    const std::regex re(pattern);
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    do {
      std::istringstream lines(ReadText(trace));
      for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (std::regex_match(line, m, re)) return std::vector<std::string>(m.begin(), m.end());
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(everyMs));
    } while (std::chrono::steady_clock::now() < until);
    return {};
  }

  // Runs xdotool with `action` ("mousemove 208 370", "click 1", "key Return") on the display;
  // false when it failed.
  bool Xdotool(const std::string& action) const {
    const auto xdotool = FindProgram("xdotool");
    if (!xdotool) return false;
    const std::string command = "DISPLAY=" + Display() + " " + xdotool->string() + " " + action;
    return std::system(command.c_str()) == 0;
  }

  // A capture of the whole display; false when none could be made.
  bool Capture(Surface& image) const {
    const auto xwd = FindProgram("xwd");
    if (!xwd) return false;
    const fs::path file = Folder / "capture.xwd";
    const std::string command =
        xwd->string() + " -root -silent -display " + Display() + " -out " + file.string();
    return std::system(command.c_str()) == 0 && ReadXwd(file, image);
  }
  // Moves the pointer to `at` and waits until the host has taken the move (it draws its arrow
  // there): a press before that may be lost, taken in at once with the pointer's entry into
  // the window as the click that gives it the focus. False when the arrow never showed.
  bool PointAt(TPoint at, std::chrono::seconds patience = std::chrono::seconds(30)) const {
    if (!Xdotool("mousemove " + std::to_string(at.x) + " " + std::to_string(at.y))) return false;
    const auto until = std::chrono::steady_clock::now() + patience;
    Surface shown;
    do {
      if (Capture(shown) && ShowsArrowAt(shown, at)) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    } while (std::chrono::steady_clock::now() < until);
    return false;
  }
  // The display once its pixel at `probe` shows `colour`, looked at a few times.
  Surface CaptureShowing(TPoint probe, std::uint32_t colour) const {
    Surface capture;
    for (int i = 0; i < 40; ++i) {
      if (Capture(capture) && capture.Get(probe.x, probe.y) == colour) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return capture;
  }

 private:
  fs::path Folder;
  std::optional<VirtualDisplay> Screen;
  std::string Absent;
};

}  // namespace x_session
