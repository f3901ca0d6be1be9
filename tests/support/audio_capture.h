// An audio device for tests: installed in place of the host's, it keeps every voice it is given
// and the samples it has taken from each, and takes them when the test says so, as the host's
// device would on its own thread. A voice that a caller waits for (qelPlaySound) is taken whole.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "frame/audio_device.h"

class AudioCapture : public frame::AudioDevice {
 public:
  struct Played {
    std::shared_ptr<frame::Voice> Voice;
    std::vector<float> Samples;  // interleaved, as taken
    long long Frames() const { return static_cast<long long>(Samples.size()) / Voice->Channels(); }
    double Seconds() const { return static_cast<double>(Frames()) / Voice->Rate(); }
  };

  AudioCapture() : Before(frame::SetAudioDevice(this)) {}
  ~AudioCapture() override { frame::SetAudioDevice(Before); }
  AudioCapture(const AudioCapture&) = delete;
  AudioCapture& operator=(const AudioCapture&) = delete;

  bool Play(const std::shared_ptr<frame::Voice>& voice) override {
    Voices.push_back({voice, {}});
    return true;
  }
  void Wait(const frame::Voice& voice) override {
    if (BeforeWait) BeforeWait();
    for (Played& p : Voices)
      if (p.Voice.get() == &voice)
        while (!voice.Ended()) Take(p, 4096);
  }

  // Takes `seconds` of sound from every voice that has not ended, as the device's thread would.
  void Advance(double seconds) {
    for (Played& p : Voices) Take(p, static_cast<long long>(seconds * p.Voice->Rate()));
  }
  // Takes every voice to its end; `longest` seconds at most of each.
  void Drain(double longest = 900) {
    for (Played& p : Voices)
      for (long long left = static_cast<long long>(longest * p.Voice->Rate());
           left > 0 && !p.Voice->Ended(); left -= 4096)
        Take(p, 4096);
  }

  std::vector<Played> Voices;
  // What happens while a caller waits for a voice, before it is taken (the caller's sound plays).
  std::function<void()> BeforeWait;

 private:
  static void Take(Played& p, long long frames) {
    constexpr long long kBlock = 1024;  // as the host's device takes them
    std::vector<float> block(static_cast<std::size_t>(kBlock * p.Voice->Channels()));
    for (long long left = frames; left > 0 && !p.Voice->Ended(); left -= kBlock) {
      const long long got = p.Voice->Pull(block.data(), std::min(kBlock, left));
      p.Samples.insert(p.Samples.end(), block.begin(),
                       block.begin() + static_cast<std::ptrdiff_t>(got * p.Voice->Channels()));
    }
  }

  frame::AudioDevice* Before;
};
