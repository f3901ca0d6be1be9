// WebM files: VP8 pictures with a Vorbis sound track, encoded with libavcodec and written by
// libavformat into memory (with the index of its key frames, so that a player seeks in it).
// The same frames and samples give the same bytes.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "canvas.h"

struct WebmVideo {
  int Width = 0;
  int Height = 0;
  int Rate = 24;   // frames a second
  int Frames = 0;  // how many
  std::function<Canvas(int frame)> Draw;
  std::vector<float> Sound;  // mono, between -1 and 1
  int SampleRate = 22050;
};

// The file's bytes. Throws std::runtime_error when this machine's libavcodec lacks an encoder or
// an encoder fails.
std::vector<std::uint8_t> EncodeWebm(const WebmVideo& video);
