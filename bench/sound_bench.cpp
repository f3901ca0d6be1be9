// What a reader waits for between pressing play and hearing a sound: the sound viewer's play
// command handled and the first block of samples in the audio device's hands (a block of 1024
// frames, as the window host's device takes them).
//
// The baseline is a wave sound: the viewer opens the file and decodes its first block. MIDI
// music must start as soon, whatever its length (goal: at most 20 ms): a piece of ten seconds and
// one of ten minutes, each a new play in a viewer made for it, the sound font already loaded by
// an earlier play, as for every play but the first of a run. The first play of a run is timed on
// its own: the synthesizer made, its sound font loaded and the first block rendered.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/frame/messages.h"
#include "platform/viewers/midi_synth.h"
#include "platform/viewers/sound_font.h"
#include "platform/viewers/viewers.h"
#include "platform/win/winapi.h"
#include "support/audio_capture.h"
#include "support/midi_bytes.h"
#include "support/wave_bytes.h"
#include "viewer_scene.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr long long kDeviceBlock = 1024;

// The sample's media pack, a piano piece of some minutes as the minuet and ten seconds of a wave
// sound as the river's water, a host window for the viewers, and an audio device that the
// benchmark takes the samples from.
class SoundScene {
 public:
  explicit SoundScene(int minutes)
      : Scene({{"music/minuet.mid", midi_test::PianoPiece(minutes)},
               {"sounds/danube-water.wav",
                wave_test::WaveFile({wave_test::Coding::Pcm16, 22050, 1, false,
                                     wave_test::Sine(440, 10, 22050, 1, 0.5, {0})})}}) {}

  // The viewer of the river's water or of the minuet, made and drawn.
  HWND Viewer(bool midi) const {
    std::string article;
    const HWND viewer = midi ? mxmidiaudio(Scene.Host(), "id=haydn-minuet md=MIDI", article)
                             : mxwaveaudio(Scene.Host(), "id=danube-water md=AUD", article);
    win::PumpMessages();
    return viewer;
  }
  // Play pressed on the viewer, until the device has its first block: the seconds it took.
  double FirstSound(HWND viewer) {
    const auto start = Clock::now();
    SendMessage(viewer, WM_COMMAND, CM_MEDIA_PLAY, 0);
    if (Device.Voices.empty()) return -1;
    Device.Advance(static_cast<double>(kDeviceBlock) / Device.Voices.back().Voice->Rate());
    const std::chrono::duration<double> waited = Clock::now() - start;
    return Device.Voices.back().Frames() == kDeviceBlock ? waited.count() : -1;
  }

 private:
  ViewerScene Scene;
  AudioCapture Device;
};

void FirstSound(benchmark::State& state, bool midi, int minutes, const char* label) {
  SoundScene scene(minutes);
  // The sound font is loaded once a run, by the first play, which is timed on its own below.
  DestroyWindow(scene.Viewer(true));
  for (auto _ : state) {
    const HWND viewer = scene.Viewer(midi);
    const double waited = scene.FirstSound(viewer);
    if (waited < 0) state.SkipWithError("no sound came");
    state.SetIterationTime(waited);
    DestroyWindow(viewer);
  }
  state.SetLabel(label);
}

// The first play of a run: a synthesizer of its own each time, as the run's first is.
void FirstPlayOfARun(benchmark::State& state) {
  const std::string font = viewers::FindSoundFont();
  const std::vector<std::uint8_t> bytes = midi_test::PianoPiece(10);
  const fs::path file =
      fs::temp_directory_path() / ("mx-bench-first-" + std::to_string(::getpid()) + ".mid");
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  const std::optional<viewers::MidiPiece> piece = viewers::ReadMidiNotes(file.string());
  fs::remove(file);
  std::vector<float> block(2 * kDeviceBlock);
  for (auto _ : state) {
    const auto start = Clock::now();
    const auto synth = std::make_shared<viewers::MidiSynthesizer>(font);
    const auto music = synth->Play(*piece, 0);
    const bool sounded = music && music->Read(block.data(), kDeviceBlock) == kDeviceBlock;
    const std::chrono::duration<double> waited = Clock::now() - start;
    if (!sounded) state.SkipWithError("no sound came");
    state.SetIterationTime(waited.count());
  }
  state.SetLabel("goal:time=20ms");
}

BENCHMARK_CAPTURE(FirstSound, Wave, false, 10, "baseline")
    ->Name("Midi/WaveSoundFirstBlock")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstSound, Short, true, 1, "goal:time=20ms")
    ->Name("Midi/FirstSoundOfAMinute")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstSound, Long, true, 10, "goal:time=20ms")
    ->Name("Midi/FirstSoundOfTenMinutes")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(FirstPlayOfARun)
    ->Name("Midi/FirstSoundOfARun")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
