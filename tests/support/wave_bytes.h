// Wave files built byte by byte for tests, in the codings the common tools write, the sines
// they hold, and a reader of the plain 16-bit PCM waves that a sound player is handed.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "support/file_bytes.h"

namespace wave_test {

// Builds a wave file in memory from sample values and reads a plain one back. The input is
// interleaved doubles, which Sine can supply; WaveFile encodes them in the chosen coding,
// describes them in a format chunk and wraps both in a RIFF container, with Put writing each
// number low byte first. ReadPlainWave goes the other way for 16-bit PCM only, walking the chunks
// until it has a format and then the data. Nothing is shared between calls: each result is
// returned by value.
enum class Coding { PcmU8, Pcm16, Pcm24, Pcm32, Float32, ULaw };

struct WaveParts {
  Coding Kind = Coding::Pcm16;
  int Rate = 8000;
  int Channels = 1;
  bool Extensible = false;      // a WAVE_FORMAT_EXTENSIBLE header
  std::vector<double> Samples;  // interleaved, -1 to 1
};

// Appends the low `bytes` bytes, lowest first: 0x1234 in 2 bytes gives 34 12. `bytes` must not
// exceed 4, since a shift by 32 is undefined.
inline void Put(std::vector<std::uint8_t>& b, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) b.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}
// Writes exactly four characters without the closing zero, so the tag must have four.
inline void Put(std::vector<std::uint8_t>& b, const char* tag) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(tag[i]));
}

// G.711 u-law of a 16-bit sample.
inline std::uint8_t ULaw(int sample) {
  // The sign is kept apart because the coding works on the magnitude.
  const int sign = sample < 0 ? 0x80 : 0;
  // Clipping at 32635 before adding 0x84 (132) keeps the sum within 32767, so its top bit is
  // 0x4000 at most. The addition also guarantees that bit 0x80 or a higher one is set, which is
  // where exponent 0 ends the search.
  int magnitude = std::min(std::abs(sample), 32635) + 0x84;
  int exponent = 7;
  for (int mask = 0x4000; (magnitude & mask) == 0 && exponent > 0; mask >>= 1) --exponent;
  // Takes the four bits below the leading one. Sample 1000 becomes 1132, whose leading bit is
  // 1024: exponent 3, mantissa (1132 >> 6) & 15 = 1.
  const int mantissa = (magnitude >> (exponent + 3)) & 0x0F;
  // The code is stored inverted: 1000 gives ~0x31 = 0xCE, and 0 gives 0xFF.
  return static_cast<std::uint8_t>(~(sign | exponent << 4 | mantissa));
}

inline std::vector<std::uint8_t> WaveFile(const WaveParts& w) {
  struct Layout {
    Coding Kind;
    int Bits;
    std::uint16_t Tag;  // the format tag (and the extensible header's sub-format)
  };
  static constexpr Layout kLayouts[] = {{Coding::PcmU8, 8, 1},    {Coding::Pcm16, 16, 1},
                                        {Coding::Pcm24, 24, 1},   {Coding::Pcm32, 32, 1},
                                        {Coding::Float32, 32, 3}, {Coding::ULaw, 8, 7}};
  // A starting value only: each Coding has its row in the table, so the loop replaces it.
  Layout layout = kLayouts[0];
  for (const Layout& l : kLayouts)
    if (l.Kind == w.Kind) layout = l;
  const int bytes = layout.Bits / 8;
  std::vector<std::uint8_t> data;
  for (const double s : w.Samples) {
    // Clamping first keeps the scaled values below within the range of their coding.
    const double v = std::clamp(s, -1.0, 1.0);
    switch (w.Kind) {
      case Coding::PcmU8:
        // Unsigned, with silence at 128: -1 gives 1 and 1 gives 255.
        Put(data, static_cast<std::uint32_t>(std::lround(128 + v * 127)), 1);
        break;
      case Coding::Float32: {
        const float f = static_cast<float>(v);
        std::uint32_t bits;
        std::memcpy(&bits, &f, 4);
        Put(data, bits, 4);
        break;
      }
      case Coding::ULaw:
        Put(data, ULaw(static_cast<int>(std::lround(v * 32767))), 1);
        break;
      default: {
        // The largest positive value, 32767 for 16 bits. A negative sample wraps when cast to
        // unsigned, and its low bytes are then its two's complement form: -1 in 24 bits is FF FF
        // FF.
        const double full = std::ldexp(1.0, layout.Bits - 1) - 1;
        Put(data, static_cast<std::uint32_t>(std::llround(v * full)), bytes);
      }
    }
  }
  std::vector<std::uint8_t> fmt;
  // An extensible header puts 0xFFFE here and carries the real tag in its sub-format.
  Put(fmt, w.Extensible ? 0xFFFE : layout.Tag, 2);
  Put(fmt, static_cast<std::uint32_t>(w.Channels), 2);
  Put(fmt, static_cast<std::uint32_t>(w.Rate), 4);
  Put(fmt, static_cast<std::uint32_t>(w.Rate * w.Channels * bytes), 4);
  Put(fmt, static_cast<std::uint32_t>(w.Channels * bytes), 2);
  Put(fmt, static_cast<std::uint32_t>(layout.Bits), 2);
  if (w.Extensible) {
    // The length of the extension that follows: 2 bytes of valid bits, 4 of channel mask and 16 of
    // sub-format.
    Put(fmt, 22, 2);
    Put(fmt, static_cast<std::uint32_t>(layout.Bits), 2);
    Put(fmt, (1u << w.Channels) - 1, 4);  // the first channels of the speaker layout
    Put(fmt, layout.Tag, 4);
    const std::uint8_t guid[] = {0x00, 0x00, 0x10, 0x00, 0x80, 0x00,
                                 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
    fmt.insert(fmt.end(), std::begin(guid), std::end(guid));
  }
  std::vector<std::uint8_t> b;
  Put(b, "RIFF");
  // Counts what follows this field: "WAVE", two chunk headers and their bodies. One 16-bit mono
  // sample gives 4 + 8 + 16 + 8 + 2 = 38.
  Put(b, static_cast<std::uint32_t>(4 + 8 + fmt.size() + 8 + data.size()), 4);
  Put(b, "WAVE");
  Put(b, "fmt ");
  Put(b, static_cast<std::uint32_t>(fmt.size()), 4);
  b.insert(b.end(), fmt.begin(), fmt.end());
  Put(b, "data");
  Put(b, static_cast<std::uint32_t>(data.size()), 4);
  b.insert(b.end(), data.begin(), data.end());
  return b;
}

// An interleaved sound of `channels` channels, `seconds` long at `rate`: `level` times a sine
// of `frequency` Hz from phase 0 on the channels in `sounding` (counted from 0), 0 on the others.
inline std::vector<double> Sine(double frequency, double seconds, int rate, int channels,
                                double level, const std::vector<int>& sounding) {
  // Rounded to the nearest whole frame: 0.1 seconds at 8000 gives 800.
  const auto frames = static_cast<std::size_t>(std::lround(seconds * rate));
  std::vector<double> samples(frames * static_cast<std::size_t>(channels), 0.0);
  // Each channel in `sounding` must be below `channels`, or the index leaves its frame.
  for (std::size_t i = 0; i < frames; ++i)
    for (const int c : sounding)
      samples[i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)] =
          level * std::sin(2 * std::numbers::pi * frequency * static_cast<double>(i) / rate);
  return samples;
}

struct PlainWave {
  int Rate = 0;
  int Channels = 0;
  std::vector<std::int16_t> Samples;  // interleaved
};

// A 16-bit PCM wave file (format tag 1); nothing for any other file.
inline std::optional<PlainWave> ReadPlainWave(const std::filesystem::path& path) {
  const std::vector<std::uint8_t> b = ReadBytes(path);
  if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF") return std::nullopt;
  PlainWave wave;
  bool pcm16 = false;
  // Chunks start after the 12-byte RIFF header. Requiring 8 bytes for a chunk header also keeps
  // the subtraction below from wrapping.
  for (std::size_t at = 12; at + 8 <= b.size();) {
    const std::string tag(b.begin() + static_cast<std::ptrdiff_t>(at),
                          b.begin() + static_cast<std::ptrdiff_t>(at) + 4);
    // A declared size larger than the rest of the file is cut to what is there, so a shortened
    // file still yields the samples it holds.
    const std::size_t size = std::min<std::size_t>(U32(b, at + 4), b.size() - at - 8);
    if (tag == "fmt " && size >= 16) {
      // Offsets count from the chunk header, so the body starts at 8. An extensible header has
      // another tag and is refused even with 16-bit samples.
      pcm16 = U16(b, at + 8) == 1 && U16(b, at + 22) == 16;
      wave.Channels = U16(b, at + 10);
      wave.Rate = static_cast<int>(U32(b, at + 12));
    } else if (tag == "data" && pcm16) {
      // An odd last byte is dropped: 5 bytes give 2 samples. An empty data chunk gives a wave
      // without samples rather than nothing.
      for (std::size_t i = 0; i + 1 < size; i += 2)
        wave.Samples.push_back(static_cast<std::int16_t>(U16(b, at + 8 + i)));
      return wave;
    }
    // Chunk bodies are padded to an even length, so one of 5 bytes moves on by 14.
    at += 8 + size + (size & 1);
  }
  return std::nullopt;
}

}  // namespace wave_test
