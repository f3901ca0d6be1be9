// The window host's audio device: SDL's audio, which takes the voices it plays from its own
// thread through its callback and mixes them, so that the window goes on while they play.
//
// The device opens in the format of the first sound it plays (16-bit samples at that sound's
// rate and number of channels, so that a plain wave file reaches it sample for sample) and a
// sound of another format that joins it is converted to that format. It closes as soon as
// nothing plays: an open device plays silence, which SDL's disk driver would write too. Without
// a device (none found, a driver that fails) the host says so once and plays nothing from then
// on.
#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/frame/audio_device.h"

class SdlAudio : public frame::AudioDevice {
 public:
  // `beforeWait` runs before a caller waits for a sound to end (the window shows what was drawn
  // for it).
  explicit SdlAudio(std::function<void()> beforeWait);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  bool Play(const std::shared_ptr<frame::Voice>& voice) override;
  void Wait(const frame::Voice& voice) override;
  // Closes the device if nothing plays any more; the window's loop calls it between its rounds.
  void CloseWhenQuiet();

 private:
  struct Playing {
    std::shared_ptr<frame::Voice> Voice;
    SDL_AudioStream* Converter;  // to the device's format; null for a voice in that format
  };

  static void Callback(void* self, Uint8* stream, int bytes);
  void Mix(Sint16* out, int frames);
  // Adds the next `frames` frames of `p` to Mixed; false once it has nothing more.
  bool Add(Playing& p, int frames);
  bool Open(int rate, int channels);
  void Close();
  bool Quiet() const;

  std::function<void()> BeforeWait;
  SDL_AudioDeviceID Device = 0;
  SDL_AudioSpec Spec{};
  bool Started = false;         // SDL's audio subsystem
  bool Available = true;        // false once no device could be opened
  std::vector<Playing> Voices;  // taken by the callback: changed only with the device locked
  std::vector<float> Mixed;     // the callback's own
  std::vector<float> Block;
};
