#include "sound.h"

#include <chrono>
#include <thread>
#include <utility>

#include "../settings/cd_path.h"
#include "../win/trace.h"
#include "wave_file.h"

namespace {

struct SoundOutput {
  SoundPlayer Player;
  bool RealTime = false;
};

SoundOutput& Output() {
  static SoundOutput output;
  return output;
}

}  // namespace

bool qelPlaySound(const char* path, unsigned) {
  std::string file = path ? path : "";
  trace::Line("sound " + trace::Quote(file));
  replaceCDPath(file);
  const std::optional<double> seconds = frame::WaveSeconds(file);
  if (!seconds) return false;
  if (const SoundOutput& output = Output(); output.Player) {
    output.Player(file);
  } else if (output.RealTime) {
    std::this_thread::sleep_for(std::chrono::duration<double>(*seconds));
  }
  return true;
}

SoundPlayer SetSoundPlayer(SoundPlayer player) {
  return std::exchange(Output().Player, std::move(player));
}

void SetSoundRealTime(bool realTime) { Output().RealTime = realTime; }
