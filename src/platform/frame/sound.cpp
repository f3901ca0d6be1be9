#include "sound.h"

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <utility>

#include "../settings/cd_path.h"
#include "../settings/reporter.h"
#include "../win/trace_lines.h"
#include "wave_file.h"

namespace {

struct SoundOutput {
  SoundPlayer Player;
  bool RealTime = false;
  int Converted = 0;  // plain copies made for the player so far
};

SoundOutput& Output() {
  static SoundOutput output;
  return output;
}

void ReportUnplayable(const std::string& file, const std::string& problem, int line) {
  const std::string text = file.empty() ? "Cannot play a sound: no file name"
                                        : "Cannot play " + ShownContentPath(file) + ": " + problem;
  reporter(text.c_str(), "qelPlaySound", ZRF_ERROR, "sound", line);
}

// Hands the sound to the player: as it is when every player plays it, else as a plain copy
// made for the play and removed after it.
void Play(const SoundPlayer& player, const std::string& file, const frame::SoundFormat& format) {
  if (format.PlainWave) return player(file);
  const std::filesystem::path copy =
      std::filesystem::temp_directory_path() / ("mxsound-" + std::to_string(::getpid()) + "-" +
                                                std::to_string(++Output().Converted) + ".wav");
  if (const std::string problem = frame::WritePlainWave(file, copy.string()); problem.empty()) {
    player(copy.string());
  } else {
    ReportUnplayable(file, problem, __LINE__);
  }
  std::error_code ignored;
  std::filesystem::remove(copy, ignored);
}

}  // namespace

bool qelPlaySound(const char* path, unsigned) {
  std::string file = path ? path : "";
  trace::Sound(file);
  replaceCDPath(file);
  if (file.empty()) {
    ReportUnplayable(file, {}, __LINE__);
    return false;
  }
  // A missing file is the caller's to notice; one that is there and cannot be read is reported.
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return false;
  const frame::SoundReader sound(file);
  if (!sound.IsOK()) {
    ReportUnplayable(file, sound.Problem(), __LINE__);
    return false;
  }
  if (const SoundOutput& output = Output(); output.Player) {
    Play(output.Player, file, sound.Format());
  } else if (output.RealTime) {
    std::this_thread::sleep_for(std::chrono::duration<double>(sound.Format().Seconds()));
  }
  return true;
}

SoundPlayer SetSoundPlayer(SoundPlayer player) {
  return std::exchange(Output().Player, std::move(player));
}

void SetSoundRealTime(bool realTime) { Output().RealTime = realTime; }
