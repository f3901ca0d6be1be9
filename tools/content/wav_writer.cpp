/*
 * Packs float samples into a complete wave file in memory: a 44-byte header, then the samples as
 * 16-bit numbers.
 */
#include "wav_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "byte_buffer.h"

std::vector<std::uint8_t> EncodeWav(const std::vector<float>& samples, int sampleRate) {
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  ByteBuffer out;
  out.Text("RIFF");
  // The RIFF length leaves out its own first 8 bytes: 44 - 8 = 36.
  out.U32(36 + dataBytes);
  out.Text("WAVE");
  out.Text("fmt ");
  out.U32(16);
  out.U16(1);  // PCM
  out.U16(1);  // mono
  out.U32(static_cast<std::uint32_t>(sampleRate));
  out.U32(static_cast<std::uint32_t>(sampleRate) * 2);
  out.U16(2);
  out.U16(16);
  out.Text("data");
  out.U32(dataBytes);
  for (float s : samples) {
    // Clamping first keeps the result within -32767 to 32767, so the 16-bit cast cannot wrap.
    const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
    out.U16(static_cast<std::uint32_t>(static_cast<std::uint16_t>(static_cast<std::int16_t>(v))));
  }
  return out.Bytes();
}
