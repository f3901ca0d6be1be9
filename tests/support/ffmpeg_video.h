// Video files for tests from the ffmpeg program (setup installs Debian's), and ffmpeg's own
// decoding of a frame, for comparing the viewer's pictures with it.
#pragma once

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/command_output.h"
#include "support/file_bytes.h"
#include "support/shell_quoted.h"

namespace ffmpeg_video {

namespace fs = std::filesystem;

inline bool Installed() {
  const auto found = RunCommand("command -v ffmpeg >/dev/null 2>&1");
  return found && found->Status == 0;
}

// Runs ffmpeg with `arguments` (a shell command line's words after the program) writing `file`;
// false when it failed.
inline bool Make(const std::string& arguments, const fs::path& file) {
  const auto made = RunCommand("ffmpeg -nostdin -v error -y " + arguments + " " +
                               ShellQuoted(file.string()) + " 2>&1");
  return made && made->Status == 0 && fs::exists(file);
}

// A picture as ffmpeg decodes it: 0x00RRGGBB pixels, row by row from the top.
struct Picture {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint32_t> Pixels;
};

// Every frame of `file` in order, as ffmpeg decodes it at the video's own size (one thread);
// nothing when ffmpeg cannot decode it.
inline std::vector<Picture> Frames(const fs::path& file, int width, int height) {
  const auto raw =
      RunCommand("ffmpeg -nostdin -v error -threads 1 -i " + ShellQuoted(file.string()) +
                 " -f rawvideo -pix_fmt bgra - 2>/dev/null");
  const std::size_t size = 4 * static_cast<std::size_t>(width) * height;
  std::vector<Picture> frames;
  if (!raw || raw->Status != 0 || raw->Out.size() % size != 0) return frames;
  for (std::size_t start = 0; start < raw->Out.size(); start += size) {
    Picture picture{width, height, {}};
    for (std::size_t at = start; at < start + size; at += 4) {
      const auto byte = [&](std::size_t i) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(raw->Out[at + i]));
      };
      picture.Pixels.push_back(byte(2) << 16 | byte(1) << 8 | byte(0));
    }
    frames.push_back(std::move(picture));
  }
  return frames;
}

// The sound track of `file` as ffmpeg decodes it: floats at its own rate, its channels
// interleaved; nothing when ffmpeg cannot decode it.
inline std::vector<float> Sound(const fs::path& file) {
  const auto raw = RunCommand("ffmpeg -nostdin -v error -threads 1 -i " +
                              ShellQuoted(file.string()) + " -vn -f f32le - 2>/dev/null");
  std::vector<float> samples;
  if (!raw || raw->Status != 0) return samples;
  samples.resize(raw->Out.size() / sizeof(float));
  std::memcpy(samples.data(), raw->Out.data(), samples.size() * sizeof(float));
  return samples;
}

// How far two pictures of the same size lie apart: the largest difference of a colour channel
// and the mean over every channel of every pixel.
struct Difference {
  int Largest = 0;
  double Mean = 0;
};

inline Difference Compare(const std::vector<std::uint32_t>& a,
                          const std::vector<std::uint32_t>& b) {
  Difference d;
  if (a.size() != b.size() || a.empty()) return {255, 255};
  double sum = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    for (int shift = 0; shift <= 16; shift += 8) {
      const int delta = std::abs(static_cast<int>((a[i] >> shift) & 0xFF) -
                                 static_cast<int>((b[i] >> shift) & 0xFF));
      d.Largest = std::max(d.Largest, delta);
      sum += delta;
    }
  }
  d.Mean = sum / (3.0 * static_cast<double>(a.size()));
  return d;
}

}  // namespace ffmpeg_video
