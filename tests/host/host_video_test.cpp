// A video with sound in the host's window on a virtual display, heard through SDL's disk audio
// driver: its pictures keep to its sound. The video, made by ffmpeg, is black until a white
// picture at 2.5 s, where its sound, silent until then, begins a tone: the first sample of the
// tone is heard and the first white picture shown within 40 ms of each other. The sound is
// 16-bit stereo at 44100 Hz, in which the device opens, taking blocks of 1024 frames
// (docs/viewers.md); the driver writes each block as the device plays it, into a file that grows
// a few blocks at a time (its writes are buffered).
#include <gtest/gtest.h>

#include <chrono>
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
constexpr double kCue = 2.5;  // the second of the white picture and of the tone's first sample

bool White(std::uint32_t pixel) {
  return (pixel >> 16 & 0xFF) > 200 && (pixel >> 8 & 0xFF) > 200 && (pixel & 0xFF) > 200;
}

// The first frame of `samples` whose left sample is louder than a quarter of full scale; -1 if
// none.
long FirstLoud(const std::string& samples) {
  for (std::size_t i = 0; i + 1 < samples.size(); i += kFrameBytes) {
    const auto value = static_cast<std::int16_t>(static_cast<unsigned char>(samples[i]) |
                                                 static_cast<unsigned char>(samples[i + 1]) << 8);
    if (std::abs(value) > 8192) return static_cast<long>(i / kFrameBytes);
  }
  return -1;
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
  const std::string cue = std::to_string(kCue);
  ASSERT_TRUE(ffmpeg_video::Make(
      "-f lavfi -i \"color=c=black:size=160x120:rate=24:duration=4,drawbox=c=white:t=fill:"
      "enable='gte(t," +
          cue + ")'\" -f lavfi -i \"aevalsrc='if(gte(t," + cue + "),0.8*sin(2*PI*880*t),0)':s=" +
          std::to_string(kRate) + ":d=4\" -ac 2 -c:v libvpx -b:v 1M -c:a pcm_s16le -f matroska",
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
  const auto handle = screen.AwaitLine(trace, R"(viewer=(\d+))");
  ASSERT_EQ(handle.size(), 2u) << ReadFile(trace) << ReadFile(folder / "errors.txt");
  const auto place = screen.AwaitLine(
      trace, R"( *)" + handle[1] + R"( ZVideoViewer "[^"]*" \((\d+),(\d+)\)-\((\d+),(\d+)\) .*)");
  ASSERT_EQ(place.size(), 5u) << ReadFile(trace);
  const int x = (std::stoi(place[1]) + std::stoi(place[3])) / 2;
  const int y = std::stoi(place[2]) + 47;
  const ScreenProbe probe(screen.Display());
  ASSERT_TRUE(probe.IsOpen());

  // Each time the sound file grows, the bytes it gained and when; and when the picture turns
  // white.
  struct Block {
    std::uintmax_t From, To;
    Clock::time_point At;
  };
  std::vector<Block> blocks;
  std::optional<Clock::time_point> shown;
  std::uintmax_t written = audio.Bytes();
  const auto until = Clock::now() + std::chrono::seconds(8);
  while (Clock::now() < until &&
         (!shown || Clock::now() < *shown + std::chrono::milliseconds(200))) {
    const std::uintmax_t now = audio.Bytes();
    if (now > written) blocks.push_back({written, now, Clock::now()});
    written = std::max(written, now);
    if (!shown && White(probe.Pixel(x, y))) shown = Clock::now();
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  ASSERT_TRUE(shown) << "the white picture never came\n" << ReadFile(folder / "errors.txt");
  const long tone = FirstLoud(audio.Samples());
  ASSERT_GE(tone, 0) << "the tone was not heard in " << audio.Seconds(kRate, 2) << " s of sound";
  EXPECT_NEAR(tone, kCue * kRate, 0.05 * kRate) << "the sound does not begin at its start";
  // The last block that the file gained was written when it grew, and is heard from then on
  // for its length; each sample before it was heard as much earlier as it lies before it.
  const std::uintmax_t at = kFrameBytes * static_cast<std::uintmax_t>(tone);
  std::optional<Clock::time_point> heard;
  for (const Block& b : blocks) {
    if (at >= b.From && at < b.To) {
      const auto before = static_cast<long long>((b.To - at) / kFrameBytes) - kBlockFrames;
      heard = b.At - std::chrono::microseconds(before * 1000000 / kRate);
    }
  }
  ASSERT_TRUE(heard) << "the tone's block was not seen written";
  const double apart = std::chrono::duration<double>(*shown - *heard).count();
  EXPECT_LE(std::abs(apart), 0.040)
      << "the white picture came " << apart * 1000 << " ms after the tone's first sample";
}

}  // namespace
