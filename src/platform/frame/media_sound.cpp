/*
 * Plays one viewer sound at a time on the installed device. Start stops the voice remembered from
 * the previous call, then hands the new voice to a MediaSound that stops it when destroyed.
 */
#include "media_sound.h"

#include <utility>

#include "../win/trace_lines.h"

namespace frame {
namespace {

// The media sound playing now, which the next one stops.
std::weak_ptr<Voice>& Current() {
  // Held weakly, so a voice nobody else owns can go.
  static std::weak_ptr<Voice> voice;
  return voice;
}

}  // namespace

std::unique_ptr<MediaSound> MediaSound::Start(const std::string& path,
                                              std::unique_ptr<SampleSource> source,
                                              double startSecond) {
  trace::Sound(path);
  if (const std::shared_ptr<Voice> before = Current().lock()) before->Stop();
  AudioDevice* device = InstalledAudioDevice();
  if (!device || !source) return nullptr;
  auto voice = std::make_shared<Voice>(std::move(source));
  if (!device->Play(voice)) return nullptr;
  Current() = voice;
  return std::unique_ptr<MediaSound>(new MediaSound(std::move(voice), startSecond));
}

MediaSound::~MediaSound() { Stop(); }

void MediaSound::Stop() { Playing->Stop(); }

double MediaSound::Seconds() const {
  // Started at second 10, 22050 frames at rate 44100 give 10.5.
  return StartSecond + static_cast<double>(Playing->Frames()) / Playing->Rate();
}

}  // namespace frame
