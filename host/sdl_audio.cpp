/*
 * Plays voices by pulling their samples on SDL's audio thread and mixing them into 16-bit output.
 * Play opens the device when needed and adds the voice to a list; the callback sums the listed
 * voices as floats and drops those that are finished. Both threads use that list, so the caller's
 * side touches it only under the device lock or once the device is closed.
 */
#include "sdl_audio.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "held_error_output.h"

namespace {

// Frames a block of the device: about a fortieth of a second.
Uint16 BlockFrames(int rate) { return rate >= 32000 ? 1024 : 512; }

void FreeConverter(SDL_AudioStream* converter) {
  if (converter) SDL_FreeAudioStream(converter);
}

}  // namespace

SdlAudio::SdlAudio(std::function<void()> beforeWait) : BeforeWait(std::move(beforeWait)) {}

// The device must be closed before the subsystem it belongs to is shut down.
SdlAudio::~SdlAudio() {
  Close();
  if (Started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::Play(const std::shared_ptr<frame::Voice>& voice) {
  if (!Available) return false;
  // A device that has fallen quiet opens again in the new sound's own format.
  if (Device && Quiet()) Close();
  if (!Device && !Open(voice->Rate(), voice->Channels())) return false;
  SDL_AudioStream* converter = nullptr;
  if (voice->Rate() != Spec.freq || voice->Channels() != Spec.channels) {
    // Both sides are float because voices are pulled as floats and mixed as floats; only rate and
    // channels differ.
    converter = SDL_NewAudioStream(AUDIO_F32SYS, static_cast<Uint8>(voice->Channels()),
                                   voice->Rate(), AUDIO_F32SYS, Spec.channels, Spec.freq);
    if (!converter) return false;
  }
  SDL_LockAudioDevice(Device);
  Voices.push_back({voice, converter});
  SDL_UnlockAudioDevice(Device);
  return true;
}

void SdlAudio::Wait(const frame::Voice& voice) {
  if (BeforeWait) BeforeWait();
  while (!voice.Ended()) SDL_Delay(2);
}

void SdlAudio::CloseWhenQuiet() {
  if (Device && Quiet()) Close();
}

bool SdlAudio::Quiet() const {
  SDL_LockAudioDevice(Device);
  const bool quiet =
      std::all_of(Voices.begin(), Voices.end(), [](const Playing& p) { return p.Voice->Ended(); });
  SDL_UnlockAudioDevice(Device);
  return quiet;
}

bool SdlAudio::Open(int rate, int channels) {
  SDL_AudioSpec wanted{};
  wanted.freq = rate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = static_cast<Uint8>(channels);
  wanted.samples = BlockFrames(rate);
  wanted.callback = Callback;
  wanted.userdata = this;
  // The audio libraries complain on standard error while they look for a device: without one,
  // the host says so once in a line of its own.
  {
    HeldErrorOutput complaints;
    if (!Started && SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) Started = true;
    // With no format changes allowed, SDL converts for the hardware itself and Spec keeps the
    // requested format, which Mix relies on for its 16-bit output.
    if (Started) Device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &Spec, 0);
    if (Device != 0) complaints.Show();
  }
  if (Device == 0) {
    Available = false;
    std::fprintf(stderr, "mxhost: no sound (%s); going on without it\n", SDL_GetError());
    return false;
  }
  // SDL opens a device paused; the callback starts only here.
  SDL_PauseAudioDevice(Device, 0);
  return true;
}

void SdlAudio::Close() {
  if (!Device) return;
  // Closing comes first: once it returns the callback no longer runs, so the converters and the
  // list can be freed without the lock.
  SDL_CloseAudioDevice(Device);
  Device = 0;
  for (Playing& p : Voices) FreeConverter(p.Converter);
  Voices.clear();
}

void SdlAudio::Callback(void* self, Uint8* stream, int bytes) {
  auto* audio = static_cast<SdlAudio*>(self);
  // SDL counts bytes, Mix counts frames: 4096 bytes of 16-bit stereo are 1024 frames.
  audio->Mix(reinterpret_cast<Sint16*>(stream),
             bytes / static_cast<int>(sizeof(Sint16) * audio->Spec.channels));
}

void SdlAudio::Mix(Sint16* out, int frames) {
  const std::size_t samples = static_cast<std::size_t>(frames) * Spec.channels;
  // Starting from zero gives silence wherever no voice adds samples.
  Mixed.assign(samples, 0.0f);
  for (auto p = Voices.begin(); p != Voices.end();) {
    if (Add(*p, frames)) {
      ++p;
    } else {
      FreeConverter(p->Converter);
      p = Voices.erase(p);
    }
  }
  // Full scale is 32768 both ways, as the sound files' readers take it: a 16-bit sound in the
  // device's format reaches it sample for sample.
  for (std::size_t i = 0; i < samples; ++i)
    out[i] = static_cast<Sint16>(std::clamp(std::lrint(Mixed[i] * 32768.0f), -32768L, 32767L));
}

bool SdlAudio::Add(Playing& p, int frames) {
  frame::Voice& voice = *p.Voice;
  const std::size_t wanted = static_cast<std::size_t>(frames) * Spec.channels;
  // Block holds first the voice's own samples, then the converted ones, so it takes the larger
  // size: 512 frames of a stereo voice need 1024 floats even on a mono device.
  Block.resize(std::max(wanted, static_cast<std::size_t>(frames) * voice.Channels()));
  std::size_t got = 0;
  if (!p.Converter) {
    got = static_cast<std::size_t>(voice.Pull(Block.data(), frames)) * Spec.channels;
  } else {
    const int bytes = static_cast<int>(wanted * sizeof(float));
    // A rate change makes input and output lengths differ, so blocks are pulled until the
    // converter can fill the request or the voice ends.
    while (SDL_AudioStreamAvailable(p.Converter) < bytes && !voice.Ended()) {
      const long long pulled = voice.Pull(Block.data(), frames);
      SDL_AudioStreamPut(p.Converter, Block.data(),
                         static_cast<int>(pulled * voice.Channels() * sizeof(float)));
      // The converter holds back some samples for resampling; flushing releases them once no more
      // input will come.
      if (voice.Ended()) SDL_AudioStreamFlush(p.Converter);
    }
    const int read = SDL_AudioStreamGet(p.Converter, Block.data(), bytes);
    got = read > 0 ? static_cast<std::size_t>(read) / sizeof(float) : 0;
  }
  for (std::size_t i = 0; i < got; ++i) Mixed[i] += Block[i];
  // An ended voice stays listed while its converter still has samples to hand out, so its tail is
  // played in later blocks.
  return !voice.Ended() || (p.Converter && SDL_AudioStreamAvailable(p.Converter) > 0);
}
