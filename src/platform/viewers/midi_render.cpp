#include "midi_render.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

namespace viewers {
namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;
constexpr double kRelease = 0.15;  // seconds a note rings on after its end
constexpr double kLongest = 600;   // seconds: a longer piece is cut there

void Put(std::ofstream& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

bool RenderMidiToWave(const MidiPiece& piece, const std::string& path) {
  const double seconds = std::min(piece.Seconds + kRelease, kLongest);
  std::vector<float> mix(static_cast<std::size_t>(seconds * kRate) + 1, 0.0f);
  for (const MidiNoteEvent& note : piece.Notes) {
    const double frequency = 440.0 * std::pow(2.0, (note.Pitch - 69) / 12.0);
    const double amplitude = 0.25 * note.Velocity / 127.0;
    if (!(note.Start >= 0 && note.Start < seconds && note.Length >= 0)) continue;
    const auto first = static_cast<std::size_t>(note.Start * kRate);
    const double ringing = std::min(note.Length + kRelease, seconds) * kRate;
    const std::size_t count = std::min(static_cast<std::size_t>(ringing), mix.size() - first);
    for (std::size_t i = 0; i < count; ++i) {
      const double t = static_cast<double>(i) / kRate;
      const double envelope =
          std::exp(-3.0 * t) * std::min(1.0, t * 200.0) *
          (t > note.Length ? std::max(0.0, 1.0 - (t - note.Length) / kRelease) : 1.0);
      mix[first + i] +=
          static_cast<float>(amplitude * envelope * std::sin(2 * kPi * frequency * t));
    }
  }

  std::ofstream out(path, std::ios::binary);
  const auto dataBytes = static_cast<std::uint32_t>(mix.size() * 2);
  out.write("RIFF", 4);
  Put(out, 36 + dataBytes, 4);
  out.write("WAVEfmt ", 8);
  Put(out, 16, 4);
  Put(out, 1, 2);
  Put(out, 1, 2);
  Put(out, kRate, 4);
  Put(out, kRate * 2, 4);
  Put(out, 2, 2);
  Put(out, 16, 2);
  out.write("data", 4);
  Put(out, dataBytes, 4);
  for (const float sample : mix) {
    const auto value =
        static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767));
    Put(out, static_cast<std::uint16_t>(value), 2);
  }
  out.close();
  return static_cast<bool>(out);
}

}  // namespace viewers
