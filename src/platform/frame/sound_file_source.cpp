/*
 * Feeds a sound file to the audio device in at most two channels. Open rejects a file that cannot
 * be read or positioned, so a source it returns is ready for Read, which mixes down when the file
 * has more.
 */
#include "sound_file_source.h"

#include <algorithm>
#include <cmath>

namespace frame {

std::unique_ptr<SoundFileSource> SoundFileSource::Open(const std::string& path, double fromSecond,
                                                       std::string* why) {
  std::unique_ptr<SoundFileSource> source(new SoundFileSource(path));
  SoundReader& sound = source->Sound;
  std::string problem = sound.Problem();
  // Seconds become a frame number: 1.5 s at rate 22050 is frame 33075. Zero or less starts at the
  // beginning.
  if (problem.empty() && fromSecond > 0 &&
      !sound.Seek(std::llround(fromSecond * sound.Format().Rate)))
    problem = "the sound cannot be played from " + std::to_string(fromSecond) + " s";
  if (problem.empty()) return source;
  if (why) *why = problem;
  return nullptr;
}

long long SoundFileSource::Read(float* samples, long long frames) {
  const int channels = Sound.Format().Channels;
  if (channels <= 2) return Sound.Read(samples, frames);
  // Channel c goes to side c % 2, each side the mean of its channels.
  Block.resize(static_cast<std::size_t>(frames * channels));
  const long long got = Sound.Read(Block.data(), frames);
  // Five channels put 0, 2 and 4 on the left and 1 and 3 on the right, so the divisors are 3 and
  // 2.
  const int left = (channels + 1) / 2, right = channels / 2;
  for (long long f = 0; f < got; ++f) {
    float sides[2] = {0, 0};
    for (int c = 0; c < channels; ++c)
      sides[c % 2] += Block[static_cast<std::size_t>(f * channels + c)];
    samples[2 * f] = sides[0] / static_cast<float>(left);
    samples[2 * f + 1] = sides[1] / static_cast<float>(right);
  }
  return got;
}

}  // namespace frame
