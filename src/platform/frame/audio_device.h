// The host's audio device, as the frame library plays through it. The host installs one (the
// window host's SDL audio); without one (a headless run) nothing is heard and every sound counts
// as played the moment it starts.
//
// A sound on its way to the device is a Voice: a source of samples and the clock of what the
// device has taken from it. The device pulls from every voice it plays on a thread of its own,
// block by block, mixing them; the user-interface thread starts and stops voices and reads their
// clocks. The clock is the audio clock that a viewer follows (a video's frames, a sound's
// progress bar): the frames handed to the device, which it plays within one block of its own.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

namespace frame {

// Samples to be played: interleaved floats between -1 and 1 of one or two channels.
class SampleSource {
 public:
  virtual ~SampleSource() = default;
  virtual int Rate() const = 0;      // frames a second
  virtual int Channels() const = 0;  // 1 or 2
  // Fills up to `frames` frames and returns how many: fewer only at the end of the sound (0 once
  // it has ended). Called from the device's thread.
  virtual long long Read(float* samples, long long frames) = 0;
  // Why the source ended before its sound did ("" when it did not fail).
  virtual std::string Problem() const { return {}; }
};

// One sound on its way to the device. Shared by its player (the user-interface thread) and the
// device (its own thread); every member may be called from either.
class Voice {
 public:
  explicit Voice(std::unique_ptr<SampleSource> source);
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;

  int Rate() const { return SampleRate; }
  int Channels() const { return ChannelCount; }

  // The device takes up to `frames` frames; fewer only once the voice has ended (the rest of
  // the block is the device's to fill with silence).
  long long Pull(float* samples, long long frames);
  // Ends the voice: the device takes nothing more from it.
  void Stop();
  // Whether it has ended: played to its end, failed or stopped.
  bool Ended() const { return Done.load(); }
  // Whether it has ended by coming to the end of its sound (or by its source failing), rather
  // than by being stopped.
  bool Finished() const { return Ran.load(); }
  // The frames the device has taken: the audio clock, in frames of the voice's rate.
  long long Frames() const { return Taken.load(); }
  // Why the source failed ("" when it did not).
  std::string Problem() const;

 private:
  mutable std::mutex Lock;  // the source and the problem
  std::unique_ptr<SampleSource> Source;
  std::string Why;
  const int SampleRate;
  const int ChannelCount;
  std::atomic<long long> Taken{0};
  std::atomic<bool> Done{false};
  std::atomic<bool> Ran{false};
};

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  // Starts playing `voice` beside whatever plays, until it ends; false when the device cannot
  // play it (nothing is heard then, and the voice stays as it was).
  virtual bool Play(const std::shared_ptr<Voice>& voice) = 0;
  // Returns once `voice`, which the device plays, has ended.
  virtual void Wait(const Voice& voice) = 0;
};

// Installs the host's device (nullptr: none) and returns the one installed before. The device
// stays the host's: it is not deleted here.
AudioDevice* SetAudioDevice(AudioDevice* device);
AudioDevice* InstalledAudioDevice();

}  // namespace frame
