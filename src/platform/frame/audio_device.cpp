/*
 * Passes a sound's samples from its source to the device and counts them as the sound's clock. The
 * lock guards the source and its error text, while the clock and the end flags are atomic, so Stop
 * and the clock's readers never wait for a read in progress.
 */
#include "audio_device.h"

#include <utility>

namespace frame {

Voice::Voice(std::unique_ptr<SampleSource> source)
    : Source(std::move(source)), SampleRate(Source->Rate()), ChannelCount(Source->Channels()) {}

long long Voice::Pull(float* samples, long long frames) {
  const std::lock_guard<std::mutex> hold(Lock);
  if (Done.load() || !Source || frames <= 0) return 0;
  const long long got = Source->Read(samples, frames);
  Taken += got;
  // A short read is the end: 200 frames for 512 asked adds 200 to the clock and ends the voice.
  // Done is set last, so whoever sees the voice ended this way finds Ran and Why already set.
  if (got < frames) {
    Why = Source->Problem();
    Ran = true;
    Done = true;
  }
  return got;
}

// Ran stays as it was, which is how Finished tells a stop from a sound that ran out.
void Voice::Stop() { Done = true; }

std::string Voice::Problem() const {
  const std::lock_guard<std::mutex> hold(Lock);
  return Why;
}

namespace {

std::atomic<AudioDevice*>& Installed() {
  static std::atomic<AudioDevice*> device{nullptr};
  return device;
}

}  // namespace

AudioDevice* SetAudioDevice(AudioDevice* device) { return Installed().exchange(device); }

AudioDevice* InstalledAudioDevice() { return Installed().load(); }

}  // namespace frame
