#include "wave_samples.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>

namespace viewers {
namespace {

std::uint32_t Little(const std::vector<std::uint8_t>& b, std::size_t at, int bytes) {
  std::uint32_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | b[at + static_cast<std::size_t>(i)];
  return value;
}

bool Tag(const std::vector<std::uint8_t>& b, std::size_t at, const char* tag) {
  return std::equal(tag, tag + 4, b.begin() + static_cast<std::ptrdiff_t>(at));
}

}  // namespace

std::optional<WaveSummary> SummarizeWave(const std::string& path, int slices) {
  std::ifstream in(path, std::ios::binary);
  if (!in || slices <= 0) return std::nullopt;
  const std::vector<std::uint8_t> b((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
  if (b.size() < 12 || !Tag(b, 0, "RIFF") || !Tag(b, 8, "WAVE")) return std::nullopt;

  int channels = 0, bits = 0;
  std::uint32_t rate = 0;
  std::size_t dataAt = 0, dataSize = 0;
  for (std::size_t at = 12; at + 8 <= b.size();) {
    const std::size_t size = Little(b, at + 4, 4);
    const std::size_t body = at + 8;
    if (size > b.size() - body) break;
    if (Tag(b, at, "fmt ") && size >= 16) {
      if (Little(b, body, 2) != 1) return std::nullopt;  // compressed
      channels = static_cast<int>(Little(b, body + 2, 2));
      rate = Little(b, body + 4, 4);
      bits = static_cast<int>(Little(b, body + 14, 2));
    } else if (Tag(b, at, "data")) {
      dataAt = body;
      dataSize = size;
    }
    at = body + size + (size & 1);
  }
  if (channels < 1 || rate == 0 || (bits != 8 && bits != 16) || dataAt == 0) return std::nullopt;

  const std::size_t frameBytes = static_cast<std::size_t>(channels) * (bits / 8);
  const std::size_t frames = dataSize / frameBytes;
  WaveSummary summary;
  summary.Seconds = static_cast<double>(frames) / rate;
  summary.Peaks.assign(static_cast<std::size_t>(slices), 0.0f);
  for (std::size_t f = 0; f < frames; ++f) {
    const std::size_t at = dataAt + f * frameBytes;
    const float level = bits == 8
                            ? std::abs((static_cast<int>(b[at]) - 128) / 128.0f)
                            : std::abs(static_cast<std::int16_t>(Little(b, at, 2)) / 32768.0f);
    float& peak = summary.Peaks[f * static_cast<std::size_t>(slices) / frames];
    peak = std::max(peak, std::min(level, 1.0f));
  }
  return summary;
}

}  // namespace viewers
