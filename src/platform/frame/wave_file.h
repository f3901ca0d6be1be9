// Sound files as the frame library reads them: every sound that libsndfile reads (WAV in all its
// codings, FLAC, Ogg Vorbis and Opus, MP3, AIFF, CAF, W64, AU, ...), at any rate and number of
// channels. A file the library cannot read is refused with the library's reason.
#pragma once

#include <memory>
#include <string>

namespace frame {

struct SoundFormat {
  long long Frames = 0;  // samples per channel
  int Rate = 0;          // frames a second
  int Channels = 0;
  std::string Name;  // "WAV, 24-bit PCM", "MPEG-1/2 Audio, MPEG Layer III"

  double Seconds() const { return Rate > 0 ? static_cast<double>(Frames) / Rate : 0; }
};

// A sound file open for reading, frame by frame, as samples between -1 and 1.
class SoundReader {
 public:
  explicit SoundReader(const std::string& path);
  ~SoundReader();
  SoundReader(const SoundReader&) = delete;
  SoundReader& operator=(const SoundReader&) = delete;

  // Whether the file is a sound this library reads; Problem() says why not ("" when it is).
  bool IsOK() const { return Problem().empty(); }
  const std::string& Problem() const { return Why; }
  const SoundFormat& Format() const { return Info; }

  // Reads up to `frames` frames into `samples` (room for frames x channels, interleaved) and
  // returns how many it read: 0 at the end of the sound.
  long long Read(float* samples, long long frames);
  // Goes to frame `frame` (from 0) for the next read; false when the file cannot go there.
  bool Seek(long long frame);

 private:
  struct Handle;
  std::unique_ptr<Handle> File;
  SoundFormat Info;
  std::string Why;
};

}  // namespace frame
