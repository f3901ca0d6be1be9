// Sounds in the host. In its window on a virtual display, with SDL's disk audio driver for a
// device: a sound plays while the window goes on answering, its progress strip moves, Stop ends
// it at once, and another article ends it. In a headless run, music that cannot be read (a
// folder in place of its file) is reported as any unreadable file is, and the run goes on.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "host_process.h"
#include "support/scratch_folder.h"
#include "support/wave_bytes.h"
#include "support/x_session.h"

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

fs::path RealModule() { return fs::path(MX_LIB_DIR) / "libarticlemedia.so"; }

// The sample work in a folder of the test's own, with `change` made to it.
fs::path SampleWith(const ScratchFolder& folder,
                    const std::function<void(const fs::path&)>& change) {
  const fs::path content = folder / "content";
  MirrorInto(MX_CONTENT_DIR, content);
  change(content);
  return content;
}

TEST(HostSounds, AFolderInPlaceOfMusicIsReportedAndTheRunGoesOn) {
  const ScratchFolder folder;
  const fs::path content = SampleWith(folder, [](const fs::path& c) {
    fs::remove(c / "music/minuet.mid");
    fs::create_directory(c / "music/minuet.mid");
  });
  WriteFile(folder / "music.scn",
            "call midiaudio \"id=haydn-minuet md=MIDI viewer=5\" as w\n"
            "find class=ZMidiViewer in $w as music\n"
            "command $music 1207\n"
            "echo after\n");
  const HostRun run = RunHost({"run", (folder / "music.scn").string(), "--module",
                               RealModule().string(), "--content", content.string()});
  EXPECT_EQ(run.Status, 0) << Joined(run.Lines) << run.Errors;
  int reports = 0;
  for (const std::string& line : run.Lines)
    reports += line.starts_with(
        "report \"Cannot read music/minuet.mid: it is a folder\" "
        "where=\"ZMidiViewer\" flag=2 file=\"viewers\"");
  EXPECT_EQ(reports, 1) << Joined(run.Lines);
  EXPECT_GE(FindLine(run.Lines, "after"), 0) << Joined(run.Lines) << run.Errors;
}

// The host in its window over the sample work whose river sound lasts ten seconds (22050 Hz,
// mono: the device opens in that format), the sound's article opened by the `waveaudio` entry
// point so that the sound plays at once.
class SoundInTheWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const std::string missing = Screen.Missing({"xdotool", "xwd"}); !missing.empty())
      GTEST_SKIP() << missing;
    ASSERT_FALSE(Screen.Display().empty()) << "Xvfb did not start";
    Content = SampleWith(Folder, [](const fs::path& c) {
      const auto sound = wave_test::Sine(220, 10, kRate, 1, 0.5, {0});
      const auto bytes = wave_test::WaveFile({wave_test::Coding::Pcm16, kRate, 1, false, sound});
      fs::remove(c / "sounds/danube-water.wav");
      WriteFile(c / "sounds/danube-water.wav", std::string(bytes.begin(), bytes.end()));
    });
    WriteFile(Folder / "sound.scn",
              "call waveaudio \"id=danube-water md=AUD viewer=5\" as w\n"
              "find caption=AudioWindow in $w as frame\n"
              "find class=ZWaveViewer in $frame as viewer\n"
              "find id=2 in $frame as stop\n"
              "echo stop=$stop\n"
              "tree $frame\n"
              "echo ready\n");
    std::vector<std::string> env = Audio.Environment();
    Host.emplace(std::vector<std::string>{HostProgram().string(), "--module", RealModule().string(),
                                          "--content", Content.string(), "--script",
                                          (Folder / "sound.scn").string()},
                 Screen.Environment(env), -1, Trace, Folder / "errors.txt");
    ASSERT_TRUE(Host->Started());
    ASSERT_FALSE(Screen.AwaitLine(Trace, "ready").empty()) << ReadFile(Trace);
    // The device has begun once the first block is written.
    const auto until = Clock::now() + kPatience;
    while (Audio.Bytes() == 0 && Clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Started = Clock::now();
    ASSERT_GT(Audio.Bytes(), 0u) << "no sound came\n" << ReadFile(Folder / "errors.txt");
  }

  // The centre of the window that the scenario named `name` (echo NAME=H), as the scenario's
  // tree gave its screen rectangle.
  TPoint Centre(const std::string& name) const {
    const auto handle = Screen.AwaitLine(Trace, name + R"(=(\d+))");
    if (handle.size() != 2) return {};
    const auto place = Screen.AwaitLine(
        Trace, R"( *)" + handle[1] + R"( \w+ "[^"]*" \((\d+),(\d+)\)-\((\d+),(\d+)\) visible)");
    if (place.size() != 5) return {};
    return {(std::stoi(place[1]) + std::stoi(place[3])) / 2,
            (std::stoi(place[2]) + std::stoi(place[4])) / 2};
  }
  // The pixels of the progress bar's played part that the display shows in the viewer.
  int PlayedPixels() const {
    Surface screen;
    if (!Screen.Capture(screen)) return -1;
    int count = 0;
    for (int y = 0; y < screen.Height(); ++y)
      for (int x = 0; x < screen.Width(); ++x) count += screen.Get(x, y) == kPlayed;
    return count;
  }
  double SecondsSinceStart() const {
    return std::chrono::duration<double>(Clock::now() - Started).count();
  }
  // How far into what it writes the device has come: its own clock, which a loaded machine
  // can only hold back.
  double DeviceSeconds() const { return Audio.Seconds(kRate, 1); }
  // Where the last sound the device wrote ends, in seconds (silence after it left out).
  double LastSoundSecond() const {
    const std::string written = Audio.Samples();
    std::size_t last = written.size() / 2;
    while (last > 0 && written[2 * last - 2] == 0 && written[2 * last - 1] == 0) --last;
    return static_cast<double>(last) / kRate;
  }
  // Whether the device closed: it wrote nothing for `still`, within a generous deadline (a
  // device left open writes silence without end).
  bool AwaitDeviceClosed(std::chrono::milliseconds still = std::chrono::milliseconds(700)) const {
    const auto until = Clock::now() + kPatience;
    auto bytes = Audio.Bytes();
    auto since = Clock::now();
    while (Clock::now() < until) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      if (Audio.Bytes() != bytes) {
        bytes = Audio.Bytes();
        since = Clock::now();
      } else if (Clock::now() - since >= still) {
        return true;
      }
    }
    return false;
  }

  static constexpr int kRate = 22050;
  // How long a test waits for what the host is to do, on a loaded machine.
  static constexpr std::chrono::seconds kPatience{30};
  static constexpr std::uint32_t kPlayed = 0xFFA726;  // the bar's played part

  ScratchFolder Folder;
  x_session::Session Screen{Folder.Folder()};
  x_session::DiskAudio Audio{Folder / "played.raw"};
  fs::path Content;
  fs::path Trace = Folder / "out.txt";
  std::optional<x_session::Child> Host;
  Clock::time_point Started;
};

// While the sound plays, its strip moves, and a click on another article in the host's list is
// carried out at once; the new article ends the sound.
TEST_F(SoundInTheWindow, TheWindowAnswersWhileASoundPlaysAndItsStripMoves) {
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  const int early = PlayedPixels();
  // Looked at until a second before the sound ends.
  int later = early;
  while (later <= early + 50 && SecondsSinceStart() < 9) later = PlayedPixels();
  EXPECT_GT(later, early + 50) << "the progress strip did not move";

  const TPoint title(100, 442);  // the first title of the list
  ASSERT_TRUE(Screen.PointAt(title)) << "the host did not take the pointer";
  ASSERT_TRUE(Screen.Xdotool("click --delay 0 1"));
  // From the click given (xdotool done), not from xdotool's own start.
  const auto clicked = Clock::now();
  const auto opened = Screen.AwaitLine(Trace, R"(article \d+ load name="number=\d+")", 10000, 1);
  const auto waited = std::chrono::duration<double>(Clock::now() - clicked).count();
  const double openedAt = DeviceSeconds();
  ASSERT_FALSE(opened.empty()) << ReadFile(Trace);
  EXPECT_LT(waited, 0.1) << "the click waited " << waited << " s, at " << SecondsSinceStart()
                         << " s into the sound";

  EXPECT_TRUE(AwaitDeviceClosed()) << "the device goes on under another article";
  EXPECT_LE(LastSoundSecond(), openedAt + 0.2) << "the sound goes on under another article, opened "
                                               << openedAt << " s into what the device wrote";
}

// Stop, clicked half a second into the sound, ends it at once: the last of the sound is at most
// 0.7 s into what the device wrote (the button's click, 30 ms, plays first), and the device then
// closes, writing nothing more.
TEST_F(SoundInTheWindow, StopEndsTheSoundAtOnce) {
  const TPoint stop = Centre("stop");
  ASSERT_NE(stop.x, 0) << ReadFile(Trace);
  ASSERT_TRUE(Screen.PointAt(stop)) << "the host did not take the pointer";
  // Half a second into the sound as the device plays it.
  while (DeviceSeconds() < 0.5 && SecondsSinceStart() < kPatience.count())
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_TRUE(Screen.Xdotool("click --delay 0 1"));
  // The stop is given when xdotool is done: the device may have gone on while xdotool started.
  const double stopped = DeviceSeconds();
  ASSERT_FALSE(Screen.AwaitLine(Trace, R"(viewer-cmd \d+ 1209 post)").empty()) << ReadFile(Trace);
  EXPECT_TRUE(AwaitDeviceClosed()) << "the device goes on after the stop";
  EXPECT_LE(LastSoundSecond() - (stopped - 0.5), 0.7)
      << "seconds of the sound, after a stop at 0.5 s (given at " << stopped << " s)";
}

}  // namespace
