// The samples of a sound file as the audio device plays them: decoded as the device asks for
// them, a mono sound as it is and any other in two channels (a stereo sound as it is; of more
// channels, the odd-numbered mixed into the left side and the even-numbered into the right).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "audio_device.h"
#include "wave_file.h"

namespace frame {

class SoundFileSource : public SampleSource {
 public:
  // The sound at `path` from `fromSecond` on; nullptr with `why` set when it cannot be read.
  static std::unique_ptr<SoundFileSource> Open(const std::string& path, double fromSecond,
                                               std::string* why = nullptr);

  int Rate() const override { return Sound.Format().Rate; }
  int Channels() const override { return Sound.Format().Channels == 1 ? 1 : 2; }
  long long Read(float* samples, long long frames) override;

 private:
  explicit SoundFileSource(const std::string& path) : Sound(path) {}

  SoundReader Sound;
  std::vector<float> Block;  // the file's own channels, before they are mixed to two
};

}  // namespace frame
