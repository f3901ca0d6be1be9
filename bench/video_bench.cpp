// What a video file costs the video viewer, everything here on one core.
//
// Decoding and drawing: ten seconds of a 640 x 480 VP8 video at 30 frames a second (ffmpeg's
// moving test pattern with some grain, 1.5 Mbit/s, made by ffmpeg before the runs), opened in
// the video viewer at its own size and played to its end, every frame decoded and drawn on the
// screen as the idle rounds come. Against ffmpeg decoding the same file to nothing
// (`ffmpeg -threads 1 -i FILE -f null -`, its start included as the viewer's opening is): at most
// 1.3 times its time; and against the ten seconds the video lasts: at least 10 times faster.
//
// Memory: 1,000 cycles of a video viewer opened on the sample's video, played for half a second
// with its sound track taken by an audio device, and closed, after 1,200 such cycles that let the
// allocator's heap settle; the peak resident size of the last hundred cycles (measured while it
// plays and once it has closed) is no higher than that of the first hundred.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sched.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/frame/audio_device.h"
#include "platform/viewers/viewer_drawing.h"
#include "platform/viewers/viewers.h"
#include "platform/win/winapi.h"
#include "quiet_run.h"
#include "resident_size.h"
#include "support/file_bytes.h"
#include "viewer_scene.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 640, kHeight = 480;
constexpr double kSeconds = 10;
constexpr const char* kItem = "id=vienna-bells-video md=VID viewer=5";
constexpr const char* kFile = "video/cathedral-bells.webm";  // the item's one file

// The benchmark's video, made once by ffmpeg.
const fs::path& BenchVideo() {
  static const fs::path file = [] {
    const fs::path made =
        fs::temp_directory_path() / ("mx-bench-video-" + std::to_string(::getpid()) + ".webm");
    const int status = RunQuietly({"ffmpeg", "-nostdin", "-y", "-f", "lavfi", "-i",
                                   "testsrc2=size=640x480:rate=30:duration=10,noise=alls=12:allf=t",
                                   "-c:v", "libvpx", "-b:v", "1500k", "-g", "60", "-deadline",
                                   "good", "-cpu-used", "4", made.string()});
    return status == 0 ? made : fs::path();
  }();
  return file;
}

// The viewer of `scene`'s video at its own size, played to its end by the idle rounds, each
// frame drawn: the rounds it took.
int PlayThrough(const ViewerScene& scene) {
  std::string article;
  TRect rect(0, 0, kWidth, kHeight + viewers::kProgressBarHeight + viewers::kStatusStripHeight);
  const HWND viewer = mxvideo(scene.Host(), kItem, rect, article);
  win::PumpMessages();
  int rounds = 0;
  while (win::RunIdle(rounds++)) win::PumpMessages();
  SendMessage(viewer, WM_CLOSE, 0, 0);
  win::PumpMessages();
  return rounds;
}

void FfmpegToNothing(benchmark::State& state) {
  if (BenchVideo().empty()) return state.SkipWithError("ffmpeg made no video (scripts/setup.sh)");
  for (auto _ : state) {
    if (RunQuietly({"ffmpeg", "-nostdin", "-threads", "1", "-filter_threads", "1", "-i",
                    BenchVideo().string(), "-f", "null", "-"}) != 0)
      state.SkipWithError("ffmpeg failed");
  }
  state.SetLabel("baseline");
}

void DecodeAndDraw(benchmark::State& state, const char* goal) {
  if (BenchVideo().empty()) return state.SkipWithError("ffmpeg made no video (scripts/setup.sh)");
  const ViewerScene scene({{kFile, ReadBytes(BenchVideo())}});
  for (auto _ : state) {
    // Ten seconds at 60 idle rounds a second, the last of which ends it.
    if (PlayThrough(scene) != static_cast<int>(kSeconds * 60))
      state.SkipWithError("the video did not play to its end");
  }
  state.SetLabel(goal);
}

// The time the video lasts, as the measure of real time.
void RealTime(benchmark::State& state) {
  for (auto _ : state) state.SetIterationTime(kSeconds);
  state.SetLabel("baseline");
}

// An audio device that takes the samples of every voice it is given when told, and forgets
// them, and the voices once they end.
class DrainingDevice : public frame::AudioDevice {
 public:
  DrainingDevice() : Before(frame::SetAudioDevice(this)) {}
  ~DrainingDevice() override { frame::SetAudioDevice(Before); }
  DrainingDevice(const DrainingDevice&) = delete;
  DrainingDevice& operator=(const DrainingDevice&) = delete;

  bool Play(const std::shared_ptr<frame::Voice>& voice) override {
    Voices.push_back(voice);
    return true;
  }
  void Wait(const frame::Voice& voice) override {
    while (!voice.Ended()) Take(4096);
  }
  void Take(long long frames) {
    for (const auto& voice : Voices) {
      Block.resize(static_cast<std::size_t>(frames * voice->Channels()));
      voice->Pull(Block.data(), frames);
    }
    std::erase_if(Voices, [](const auto& voice) { return voice->Ended(); });
  }

 private:
  std::vector<std::shared_ptr<frame::Voice>> Voices;
  std::vector<float> Block;
  frame::AudioDevice* Before;
};

// Resident pages of the process now, in KiB, once the allocator has given back the memory it
// keeps free (which a later allocation may find in one place or another), so that what is
// measured is what the program holds.
long HeldKiB() {
  malloc_trim(0);
  return ResidentKiB();
}

// One cycle: a video viewer opened on the sample's video, played by `rounds` idle rounds as the
// device takes its sound, and closed; the most held while it played and once it had closed.
long OpenPlayClose(const ViewerScene& scene, DrainingDevice& device, int rounds) {
  std::string article;
  TRect rect(0, 0, 320, 240 + viewers::kProgressBarHeight + viewers::kStatusStripHeight);
  const HWND viewer = mxvideo(scene.Host(), kItem, rect, article);
  win::PumpMessages();
  for (int round = 0; round < rounds; ++round) {
    device.Take(22050 / 60);
    win::RunIdle(round);
    win::PumpMessages();
  }
  const long playing = HeldKiB();
  SendMessage(viewer, WM_CLOSE, 0, 0);  // the window and its object go
  win::PumpMessages();
  return std::max(playing, HeldKiB());
}

void OpenPlayCloseCycles(benchmark::State& state) {
  // The allocator's heap settles over the first thousand cycles or so, a page now and then,
  // however long the cycles go on; the cycles measured come after those.
  constexpr int kSettling = 1'200;
  constexpr int kCycles = 1'000;
  constexpr int kMeasured = 100;
  constexpr int kRoundsPlayed = 30;  // half a second
  long first = 0, last = 0;
  for (auto _ : state) {
    const ViewerScene scene({{kFile, ReadBytes(MX_CONTENT_DIR "/video/cathedral-bells.webm")}});
    DrainingDevice device;
    for (int cycle = 0; cycle < kSettling; ++cycle) OpenPlayClose(scene, device, kRoundsPlayed);
    for (int cycle = 0; cycle < kCycles; ++cycle) {
      const long peak = OpenPlayClose(scene, device, kRoundsPlayed);
      if (cycle < kMeasured) first = std::max(first, peak);
      if (cycle >= kCycles - kMeasured) last = std::max(last, peak);
    }
  }
  state.SetLabel("goal:memory FirstPeakKiB=" + std::to_string(first) +
                 " LastPeakKiB=" + std::to_string(last) + " Measured=" + std::to_string(kMeasured));
}

}  // namespace

BENCHMARK(FfmpegToNothing)->Name("Video640x480/ffmpeg_to_null")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DecodeAndDraw, Ffmpeg, "goal:max=1.3")
    ->Name("Video640x480/viewer_decodes_and_draws")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(RealTime)
    ->Name("Video640x480RealTime/ten_seconds_as_they_play")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DecodeAndDraw, RealTime, "goal:speedup=10")
    ->Name("Video640x480RealTime/viewer_decodes_and_draws")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(OpenPlayCloseCycles)
    ->Name("VideoCycles/1000_open_play_close")
    ->Iterations(1)
    ->Repetitions(1)
    ->Unit(benchmark::kSecond);

int main(int argc, char** argv) {
  // One core for everything, the ffmpeg it runs too.
  cpu_set_t one;
  CPU_ZERO(&one);
  if (sched_getaffinity(0, sizeof one, &one) == 0) {
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
      if (!CPU_ISSET(cpu, &one)) continue;
      CPU_ZERO(&one);
      CPU_SET(cpu, &one);
      sched_setaffinity(0, sizeof one, &one);
      break;
    }
  }
  win::SetScreenSize(800, 600);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ignored;
  if (!BenchVideo().empty()) fs::remove(BenchVideo(), ignored);
  return 0;
}
