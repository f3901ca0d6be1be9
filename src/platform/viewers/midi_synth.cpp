#include "midi_synth.h"

#include <dlfcn.h>

#include <algorithm>
#include <utility>

#include "sound_font.h"

namespace viewers {
namespace {

constexpr double kGain = 0.5;
constexpr int kSynthRound = 64;  // the frames the synthesizer renders between its players' rounds

// The synthesizer's last error message; its lesser messages go nowhere.
std::mutex& ErrorLock() {
  static std::mutex lock;
  return lock;
}
std::string& LastError() {
  static std::string text;
  return text;
}

void KeepError(int, const char* message, void*) {
  const std::lock_guard<std::mutex> hold(ErrorLock());
  LastError() = message ? message : "";
}

void QuietLogs() {
  fluid_set_log_function(FLUID_PANIC, KeepError, nullptr);
  fluid_set_log_function(FLUID_ERR, KeepError, nullptr);
  for (const int level : {FLUID_WARN, FLUID_INFO, FLUID_DBG})
    fluid_set_log_function(level, nullptr, nullptr);
}

std::string WithError(std::string what) {
  const std::lock_guard<std::mutex> hold(ErrorLock());
  return LastError().empty() ? what : what + " (" + LastError() + ")";
}

// The synthesizer's library may load a sound font's samples with OpenMP; its threads would spin
// on every core once the font is loaded. One thread does it (the loading thread itself), when
// the library uses OpenMP at all.
void OneOpenMpThread() {
  using SetThreads = void (*)(int);
  if (void* set = ::dlsym(RTLD_DEFAULT, "omp_set_num_threads"))
    reinterpret_cast<SetThreads>(set)(1);
}

}  // namespace

// A piece the synthesizer plays, as the device takes it.
class MidiSynthesizer::Music : public frame::SampleSource {
 public:
  Music(std::shared_ptr<MidiSynthesizer> synth, std::uint64_t piece, double fromSecond)
      : Synth(std::move(synth)),
        Piece(piece),
        Left(std::max(
            0LL, static_cast<long long>((kMidiLongestSeconds - fromSecond) * kMidiRenderRate))) {}
  ~Music() override { Synth->End(Piece); }

  int Rate() const override { return kMidiRenderRate; }
  int Channels() const override { return 2; }
  long long Read(float* samples, long long frames) override {
    if (!Synth->FontProblem().empty()) return 0;
    const long long got = Synth->Render(Piece, samples, std::min(frames, Left));
    Left -= got;
    return got;
  }
  std::string Problem() const override { return Synth->FontProblem(); }

 private:
  std::shared_ptr<MidiSynthesizer> Synth;
  std::uint64_t Piece;
  long long Left;  // frames until the longest piece is cut
};

std::shared_ptr<MidiSynthesizer> MidiSynthesizer::Shared() {
  static const std::shared_ptr<MidiSynthesizer> synth =
      std::make_shared<MidiSynthesizer>(FindSoundFont());
  return synth;
}

MidiSynthesizer::MidiSynthesizer(const std::string& soundFont) {
  QuietLogs();
  if (soundFont.empty()) StartProblem = "no General MIDI sound font is installed";
  if (StartProblem.empty() && !(Settings = new_fluid_settings()))
    StartProblem = WithError("the synthesizer cannot start");
  if (Settings) {
    fluid_settings_setnum(Settings, "synth.sample-rate", kMidiRenderRate);
    // The player keeps time by the samples rendered, not by the clock.
    fluid_settings_setstr(Settings, "player.timing-source", "sample");
    fluid_settings_setint(Settings, "synth.lock-memory", 0);
    // The synthesizer's own gain (0.2) leaves music far quieter than the work's sounds.
    fluid_settings_setnum(Settings, "synth.gain", kGain);
  }
  if (StartProblem.empty() && !(Synth = new_fluid_synth(Settings)))
    StartProblem = WithError("the synthesizer cannot start");
  if (!StartProblem.empty()) {
    std::promise<std::string> none;
    none.set_value(StartProblem);
    FontLoaded = none.get_future().share();
    return;
  }
  FontLoaded = std::async(std::launch::async, [synth = Synth, soundFont] {
                 OneOpenMpThread();
                 if (fluid_synth_sfload(synth, soundFont.c_str(), 1) == FLUID_FAILED)
                   return WithError("the sound font " + soundFont + " cannot be loaded");
                 return std::string();
               }).share();
}

MidiSynthesizer::~MidiSynthesizer() {
  FontLoaded.wait();
  if (Player) delete_fluid_player(Player);
  if (Synth) delete_fluid_synth(Synth);
  if (Settings) delete_fluid_settings(Settings);
}

std::unique_ptr<frame::SampleSource> MidiSynthesizer::Play(const MidiPiece& piece,
                                                           double fromSecond, std::string* why) {
  const auto fail = [why](std::string problem) {
    if (why) *why = std::move(problem);
    return nullptr;
  };
  if (!StartProblem.empty()) return fail(StartProblem);
  const std::lock_guard<std::mutex> hold(Lock);
  if (Player) delete_fluid_player(Player);
  Player = new_fluid_player(Synth);
  Piece += 1;
  const std::uint64_t fromTick = fromSecond > 0 ? piece.Time.Tick(fromSecond) : 0;
  if (!Player || fluid_player_add_mem(Player, piece.File.data(), piece.File.size()) != FLUID_OK ||
      fluid_player_play(Player) != FLUID_OK) {
    if (Player) delete_fluid_player(Player);
    Player = nullptr;
    return fail(WithError("the synthesizer cannot play the file"));
  }
  SeekTick = fromTick;
  return std::make_unique<Music>(shared_from_this(), Piece, fromSecond);
}

long long MidiSynthesizer::Render(std::uint64_t piece, float* samples, long long frames) {
  const std::lock_guard<std::mutex> hold(Lock);
  // The player stays playing for a while after the last event, while the notes ring on.
  if (piece != Piece || !Player || fluid_player_get_status(Player) != FLUID_PLAYER_PLAYING)
    return 0;
  // The player reads its file in its first round, and can go to a tick of it only then: one
  // round of the synthesizer, unheard, before the seek.
  if (SeekTick > 0) {
    float unheard[2 * kSynthRound];
    fluid_synth_write_float(Synth, kSynthRound, unheard, 0, 2, unheard, 1, 2);
    fluid_player_seek(Player, static_cast<int>(std::exchange(SeekTick, 0)));
  }
  const int count = static_cast<int>(frames);
  if (fluid_synth_write_float(Synth, count, samples, 0, 2, samples, 1, 2) != FLUID_OK) return 0;
  return frames;
}

void MidiSynthesizer::End(std::uint64_t piece) {
  const std::lock_guard<std::mutex> hold(Lock);
  if (piece != Piece || !Player) return;
  delete_fluid_player(Player);
  Player = nullptr;
  fluid_synth_system_reset(Synth);
}

}  // namespace viewers
