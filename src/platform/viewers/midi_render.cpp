/*
 * Renders a MIDI file to a wave file by pulling fixed blocks of samples from a FluidSynth player
 * and writing each at once, until the player stops or the length limit is reached. Settings,
 * synthesizer and player are built in that order, each from the one before. Failures come back as
 * text, with the synthesizer's last logged error added by WithError where it is the cause.
 */
#include "midi_render.h"

#include <fluidsynth.h>
#include <sndfile.h>

#include <memory>
#include <vector>

#include "base/c_deleter.h"

namespace viewers {
namespace {

constexpr int kBlock = 512;  // frames rendered at a time
constexpr double kGain = 0.5;

using Settings = std::unique_ptr<fluid_settings_t, CDeleter<delete_fluid_settings>>;
using Synth = std::unique_ptr<fluid_synth_t, CDeleter<delete_fluid_synth>>;
using Player = std::unique_ptr<fluid_player_t, CDeleter<delete_fluid_player>>;
using WaveOut = std::unique_ptr<SNDFILE, CDeleter<sf_close>>;

// The synthesizer's last error message; its lesser messages go nowhere.
std::string& LastError() {
  static std::string text;
  return text;
}

void KeepError(int, const char* message, void*) { LastError() = message ? message : ""; }

void QuietLogs() {
  fluid_set_log_function(FLUID_PANIC, KeepError, nullptr);
  fluid_set_log_function(FLUID_ERR, KeepError, nullptr);
  for (const int level : {FLUID_WARN, FLUID_INFO, FLUID_DBG})
    fluid_set_log_function(level, nullptr, nullptr);
  // Drops a message left by an earlier render, which WithError would otherwise attach to a new
  // failure.
  LastError().clear();
}

std::string WithError(std::string what) {
  return LastError().empty() ? what : what + " (" + LastError() + ")";
}

}  // namespace

std::string RenderMidiToWave(const std::string& midiPath, const std::string& wavePath,
                             const std::string& soundFont) {
  if (soundFont.empty()) return "no General MIDI sound font is installed";
  QuietLogs();
  // Locals are destroyed in reverse order, so the player goes before its synthesizer and the
  // synthesizer before its settings; keep the declarations in this order.
  const Settings settings(new_fluid_settings());
  if (!settings) return WithError("the synthesizer cannot start");
  fluid_settings_setnum(settings.get(), "synth.sample-rate", kMidiRenderRate);
  // The player keeps time by the samples rendered, not by the clock.
  fluid_settings_setstr(settings.get(), "player.timing-source", "sample");
  fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
  // The synthesizer's own gain (0.2) leaves music far quieter than the work's sounds.
  fluid_settings_setnum(settings.get(), "synth.gain", kGain);
  const Synth synth(new_fluid_synth(settings.get()));
  if (!synth) return WithError("the synthesizer cannot start");
  if (fluid_synth_sfload(synth.get(), soundFont.c_str(), 1) == FLUID_FAILED)
    return WithError("the sound font " + soundFont + " cannot be loaded");
  const Player player(new_fluid_player(synth.get()));
  if (!player || fluid_player_add(player.get(), midiPath.c_str()) != FLUID_OK ||
      fluid_player_play(player.get()) != FLUID_OK)
    return WithError("the synthesizer cannot play the file");

  SF_INFO format{};
  format.samplerate = kMidiRenderRate;
  format.channels = 2;
  format.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  const WaveOut out(sf_open(wavePath.c_str(), SFM_WRITE, &format));
  if (!out) return "cannot write " + wavePath;
  // Samples beyond full scale are held at the limit when converted to 16 bits, instead of wrapping
  // round into loud clicks.
  sf_command(out.get(), SFC_SET_CLIPPING, nullptr, SF_TRUE);

  std::vector<float> block(2 * kBlock);
  // 600 * 44100 = 26460000 frames. Only whole blocks are written, so a piece cut here can run over
  // by part of a block.
  const auto longest = static_cast<long long>(kMidiLongestSeconds * kMidiRenderRate);
  // The player stays playing for a while after the last event, while the notes ring on.
  for (long long frames = 0;
       frames < longest && fluid_player_get_status(player.get()) == FLUID_PLAYER_PLAYING;
       frames += kBlock) {
    // Left and right share one buffer: they start at offsets 0 and 1 and step by 2, which gives
    // the interleaved frames that sf_writef_float takes.
    if (fluid_synth_write_float(synth.get(), kBlock, block.data(), 0, 2, block.data(), 1, 2) !=
        FLUID_OK)
      return WithError("the synthesizer failed");
    if (sf_writef_float(out.get(), block.data(), kBlock) != kBlock)
      return "cannot write " + wavePath;
  }
  return {};
}

}  // namespace viewers
