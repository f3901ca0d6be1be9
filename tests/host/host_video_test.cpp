// A video with sound in the host's window on a virtual display, heard through SDL's disk audio
// driver: its pictures keep to its sound. The video, made by ffmpeg, is black but for a white
// picture a quarter of a second long at each of its cues, where its sound, silent otherwise,
// clicks: each click's first sample is heard and the white picture that shows it is seen within
// 40 ms of each other. The sound is 16-bit stereo at 44100 Hz, in which the device opens, taking
// blocks of 1024 frames (docs/viewers.md); the driver writes each block as the device plays it,
// into a file that grows a few blocks at a time (its writes are buffered).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "host_process.h"
#include "support/ffmpeg_video.h"
#include "support/scratch_folder.h"
#include "support/screen_probe.h"
#include "support/x_session.h"

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRate = 44100;
constexpr int kFrameBytes = 4;  // two channels of 16 bits
constexpr int kBlockFrames = 1024;
// The cues, in seconds: each on a picture's time (24 a second), the first late enough for the
// test to be looking when it comes.
constexpr double kCues[] = {1.5, 2.5, 3.5, 4.5};
constexpr double kLength = 5.5;

bool White(std::uint32_t pixel) {
  return (pixel >> 16 & 0xFF) > 200 && (pixel >> 8 & 0xFF) > 200 && (pixel & 0xFF) > 200;
}

// The first frame of `samples` at or after frame `from` whose left sample is louder than a
// quarter of full scale; -1 if none.
long FirstLoud(const std::string& samples, long from) {
  for (std::size_t i = kFrameBytes * static_cast<std::size_t>(from); i + 1 < samples.size();
       i += kFrameBytes) {
    const auto value = static_cast<std::int16_t>(static_cast<unsigned char>(samples[i]) |
                                                 static_cast<unsigned char>(samples[i + 1]) << 8);
    if (std::abs(value) > 8192) return static_cast<long>(i / kFrameBytes);
  }
  return -1;
}

// Each time the sound file grew: the bytes it gained and when it was seen to.
struct Growth {
  std::uintmax_t From, To;
  Clock::time_point At;
};

// When the sample at byte `at` of the sound file was heard. The last block that the file gained
// at a growth was written as it began to be heard, and every other sample is heard as much
// earlier or later as it lies from that block's start. A growth is seen late when the test's
// thread was kept waiting, never early: the earliest time that the growths near the sample
// give (within a quarter of a second of sound, over which the driver's pace does not drift).
std::optional<Clock::time_point> HeardAt(const std::vector<Growth>& growths, std::uintmax_t at) {
  constexpr auto kNear = static_cast<long long>(kFrameBytes * kRate / 4);
  std::optional<Clock::time_point> heard;
  for (const Growth& g : growths) {
    const long long after = static_cast<long long>(g.To) - static_cast<long long>(at);
    if (std::abs(after) > kNear) continue;
    const long long frames = after / kFrameBytes - kBlockFrames;
    const Clock::time_point t = g.At - std::chrono::microseconds(frames * 1000000 / kRate);
    if (!heard || t < *heard) heard = t;
  }
  return heard;
}

TEST(VideoInTheWindow, ItsPicturesKeepToItsSound) {
  ScratchFolder folder;
  x_session::Session screen(folder.Folder());
  if (const std::string missing = screen.Missing(); !missing.empty()) GTEST_SKIP() << missing;
  if (!ffmpeg_video::Installed()) GTEST_SKIP() << "ffmpeg is not installed (scripts/setup.sh)";
  ASSERT_FALSE(screen.Display().empty()) << "Xvfb did not start";
  const fs::path content = folder / "content";
  MirrorInto(MX_CONTENT_DIR, content);
  const fs::path video = content / "video/cathedral-bells.webm";
  fs::remove(video);
  // A white picture for the first quarter of a second of every second from the first cue on, and
  // a click of 5 ms at each.
  const std::string cues =
      "gte(t," + std::to_string(kCues[0]) + ")*lt(mod(t-" + std::to_string(kCues[0]) + ",1),";
  ASSERT_TRUE(ffmpeg_video::Make(
      "-f lavfi -i \"color=c=black:size=160x120:rate=24:duration=" + std::to_string(kLength) +
          ",drawbox=c=white:t=fill:enable='" + cues + "0.25)'\" -f lavfi -i \"aevalsrc='if(" +
          cues + "0.005),0.8,0)':s=" + std::to_string(kRate) + ":d=" + std::to_string(kLength) +
          "\" -ac 2 -c:v libvpx -b:v 1M -c:a pcm_s16le -f matroska",
      video));
  WriteFile(folder / "video.scn",
            "call video \"id=vienna-bells-video md=VID viewer=5\" as w\n"
            "find class=ZVideoViewer in $w as viewer\n"
            "echo viewer=$viewer\n"
            "tree $w\n");
  const x_session::DiskAudio audio(folder / "played.raw");
  const fs::path trace = folder / "out.txt";
  x_session::Child host(
      {HostProgram().string(), "--module", (fs::path(MX_LIB_DIR) / "libarticlemedia.so").string(),
       "--content", content.string(), "--script", (folder / "video.scn").string()},
      screen.Environment(audio.Environment()), -1, trace, folder / "errors.txt");
  ASSERT_TRUE(host.Started());

  // The viewer's picture, 160 x 94 fitted into the display rectangle's picture area: its centre.
  // A loaded machine may take long to start the host; the video plays from then on.
  const auto handle = screen.AwaitLine(trace, R"(viewer=(\d+))", 60000);
  ASSERT_EQ(handle.size(), 2u) << ReadFile(trace) << ReadFile(folder / "errors.txt");
  const auto place = screen.AwaitLine(
      trace, R"( *)" + handle[1] + R"( ZVideoViewer "[^"]*" \((\d+),(\d+)\)-\((\d+),(\d+)\) .*)",
      60000);
  ASSERT_EQ(place.size(), 5u) << ReadFile(trace);
  const int x = (std::stoi(place[1]) + std::stoi(place[3])) / 2;
  const int y = std::stoi(place[2]) + 47;
  const ScreenProbe probe(screen.Display());
  ASSERT_TRUE(probe.IsOpen());

  // How the sound file grows, and when the picture turns white after being seen black, until
  // the sound has been heard to well after the last cue (a deadline only for a host that has
  // stopped).
  std::vector<Growth> growths;
  std::vector<Clock::time_point> shown;
  const auto enough = static_cast<std::uintmax_t>(kFrameBytes * kRate * (kCues[3] + 0.4));
  std::uintmax_t written = audio.Bytes();
  bool black = false;
  const auto until = Clock::now() + std::chrono::seconds(60);
  while (Clock::now() < until && written < enough) {
    const std::uintmax_t now = audio.Bytes();
    if (now > written) growths.push_back({written, now, Clock::now()});
    written = std::max(written, now);
    const bool white = White(probe.Pixel(x, y));
    if (white && black) shown.push_back(Clock::now());
    black = !white;
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  ASSERT_GE(written, enough) << "the sound stopped after " << audio.Seconds(kRate, 2) << " s\n"
                             << ReadFile(folder / "errors.txt");
  const std::string samples = audio.Samples();
  // The file begins when the device opens, a block or two before the sound: the clicks are
  // where they belong from the first on.
  std::vector<Clock::time_point> heard;
  long first = -1;
  for (const double cue : kCues) {
    const long click = FirstLoud(samples, std::lround((cue - 0.5) * kRate));
    ASSERT_GE(click, 0) << "the click at " << cue << " s was not heard";
    if (first < 0) first = click;
    EXPECT_NEAR(click - first, (cue - kCues[0]) * kRate, 1) << "the click at " << cue << " s";
    const auto at = HeardAt(growths, kFrameBytes * static_cast<std::uintmax_t>(click));
    ASSERT_TRUE(at) << "the block of the click at " << cue << " s was not seen written";
    heard.push_back(*at);
  }
  EXPECT_NEAR(first, kCues[0] * kRate, 0.05 * kRate) << "the sound does not begin at its start";
  // Each white picture against the click heard nearest it. The test may have begun to look too
  // late for the first on a loaded machine.
  std::vector<double> apart;
  std::string each;
  for (const Clock::time_point seen : shown) {
    double nearest = 1e9;
    for (const Clock::time_point click : heard) {
      const double d = std::chrono::duration<double>(seen - click).count();
      if (std::abs(d) < std::abs(nearest)) nearest = d;
    }
    apart.push_back(nearest);
    each += " " + std::to_string(std::lround(nearest * 1000));
  }
  ASSERT_GE(apart.size(), std::size(kCues) - 1)
      << "white pictures seen after black ones:" << each << "\n"
      << ReadFile(folder / "errors.txt");
  // A white picture is seen late when the test's thread was kept waiting: the median of the cues.
  std::sort(apart.begin(), apart.end());
  const double median = apart[apart.size() / 2];
  EXPECT_LE(std::abs(median), 0.040)
      << "the white pictures came after their clicks by (ms):" << each;
}

}  // namespace
