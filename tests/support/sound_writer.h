// Sound files of every container and coding that libsndfile writes, made by the library itself
// in the test, for the readers and viewers to be tried on.
#pragma once

#include <sndfile.h>

#include <string>
#include <vector>

namespace sound_test {

struct Container {
  const char* Name;
  const char* Extension;
  int Format;        // libsndfile's container | coding
  int Rate;          // Opus takes only 8, 12, 16, 24 and 48 kHz
  double Tolerance;  // how far a sample read may be from the one written (lossy codings)
};

// The kinds of sound file that authors have besides the WAV files that the tests write by hand.
inline const std::vector<Container>& Containers() {
  static const std::vector<Container> kinds = {
      {"AIFF", "aiff", SF_FORMAT_AIFF | SF_FORMAT_PCM_16, 22050, 1e-4},
      {"AU", "au", SF_FORMAT_AU | SF_FORMAT_PCM_24, 22050, 1e-4},
      {"CAF", "caf", SF_FORMAT_CAF | SF_FORMAT_ALAC_16, 44100, 1e-4},
      {"W64", "w64", SF_FORMAT_W64 | SF_FORMAT_FLOAT, 48000, 1e-6},
      {"RF64", "rf64", SF_FORMAT_RF64 | SF_FORMAT_PCM_16, 22050, 1e-4},
      {"FLAC 24-bit", "flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_24, 96000, 1e-4},
      {"Ogg Opus", "opus", SF_FORMAT_OGG | SF_FORMAT_OPUS, 48000, 0.1},
      {"MP3", "mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 44100, 0.1},
  };
  return kinds;
}

// Writes `samples` (interleaved, -1 to 1) to `path` as `format`; "" when written, else why not.
inline std::string WriteSound(const std::string& path, int format, int rate, int channels,
                              const std::vector<double>& samples) {
  SF_INFO info{};
  info.samplerate = rate;
  info.channels = channels;
  info.format = format;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  if (!file) return sf_strerror(nullptr);
  const auto frames = static_cast<sf_count_t>(samples.size() / static_cast<std::size_t>(channels));
  const bool written = sf_writef_double(file, samples.data(), frames) == frames;
  return sf_close(file) == 0 && written ? std::string() : "cannot write " + path;
}

}  // namespace sound_test
