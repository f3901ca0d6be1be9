#include "wave_file.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace frame {
namespace {

std::uint32_t Le32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

constexpr std::size_t kByteRateOffset = 8;  // inside the format chunk

}  // namespace

std::optional<double> WaveSeconds(const std::string& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  const std::streamoff fileSize = in.tellg();
  in.seekg(0);
  std::array<unsigned char, 12> riff{};
  if (!in.read(reinterpret_cast<char*>(riff.data()), riff.size())) return std::nullopt;
  if (std::memcmp(riff.data(), "RIFF", 4) != 0 || std::memcmp(riff.data() + 8, "WAVE", 4) != 0)
    return std::nullopt;

  std::uint32_t byteRate = 0;
  for (std::array<unsigned char, 8> chunk{};
       in.read(reinterpret_cast<char*>(chunk.data()), chunk.size());) {
    const std::uint32_t size = Le32(chunk.data() + 4);
    if (std::memcmp(chunk.data(), "fmt ", 4) == 0) {
      std::array<unsigned char, 16> format{};
      if (size < format.size() || !in.read(reinterpret_cast<char*>(format.data()), format.size()))
        return std::nullopt;
      byteRate = Le32(format.data() + kByteRateOffset);
      in.seekg(size - format.size() + (size & 1), std::ios::cur);
    } else if (std::memcmp(chunk.data(), "data", 4) == 0) {
      if (byteRate == 0) return std::nullopt;
      // A data chunk that claims more than the file holds lasts as long as what is there.
      const std::streamoff present = std::max<std::streamoff>(0, fileSize - in.tellg());
      return static_cast<double>(std::min<std::streamoff>(size, present)) / byteRate;
    } else {
      in.seekg(static_cast<std::streamoff>(size) + (size & 1), std::ios::cur);
    }
  }
  return std::nullopt;
}

}  // namespace frame
