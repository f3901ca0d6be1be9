/*
 * Speaks text through espeak-ng in its synchronous mode. During Say the library calls Collect with
 * blocks of 16-bit samples; Collect appends them as floats to the vector whose address Say passed
 * as user data, and EncodeWav packs them at the rate that initialization returned.
 */
#include "spoken_name.h"

#include <espeak-ng/speak_lib.h>

#include <stdexcept>

#include "wav_writer.h"

namespace {

int Collect(short* samples, int count, espeak_EVENT* events) {
  // A null block marks the end of the speech and carries no samples.
  if (samples == nullptr) return 0;
  auto* out = static_cast<std::vector<float>*>(events->user_data);
  for (int i = 0; i < count; ++i) out->push_back(static_cast<float>(samples[i]) / 32767.0f);
  return 0;
}

}  // namespace

Speaker::Speaker() {
  Rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
  if (Rate <= 0) throw std::runtime_error("espeak-ng cannot start: its voices are not installed");
  espeak_SetSynthCallback(Collect);
  if (espeak_SetVoiceByName("en") != EE_OK) {
    espeak_Terminate();
    throw std::runtime_error("espeak-ng has no English voice");
  }
}

Speaker::~Speaker() { espeak_Terminate(); }

std::vector<std::uint8_t> Speaker::Say(const std::string& text) {
  std::vector<float> samples;
  espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr,
               &samples);
  espeak_Synchronize();
  return EncodeWav(samples, Rate);
}
