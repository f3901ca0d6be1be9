#include "sound.h"

#include <filesystem>
#include <memory>
#include <string>

#include "../settings/cd_path.h"
#include "../settings/reporter.h"
#include "../win/trace_lines.h"
#include "audio_device.h"
#include "sound_file_source.h"

namespace {

void ReportUnplayable(const std::string& file, const std::string& problem, int line) {
  const std::string text = file.empty() ? "Cannot play a sound: no file name"
                                        : "Cannot play " + ShownContentPath(file) + ": " + problem;
  reporter(text.c_str(), "qelPlaySound", ZRF_ERROR, "sound", line);
}

}  // namespace

bool qelPlaySound(const char* path, unsigned) {
  std::string file = path ? path : "";
  trace::Sound(file);
  const bool named = !file.empty();
  replaceCDPath(file);
  if (file.empty()) {
    // A file refused (it leads out of the content folder) has been reported, once in the run.
    if (!named) ReportUnplayable(file, {}, __LINE__);
    return false;
  }
  // A missing file is the caller's to notice; one that is there and cannot be read is reported.
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return false;
  std::string problem;
  std::unique_ptr<frame::SoundFileSource> source = frame::SoundFileSource::Open(file, 0, &problem);
  if (!source) {
    ReportUnplayable(file, problem, __LINE__);
    return false;
  }
  if (frame::AudioDevice* device = frame::InstalledAudioDevice()) {
    const auto voice = std::make_shared<frame::Voice>(std::move(source));
    if (device->Play(voice)) device->Wait(*voice);
  }
  return true;
}
