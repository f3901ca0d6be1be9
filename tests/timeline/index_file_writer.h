// Builds timeline index files for tests: well-formed ones from a list of events, and any bytes
// for the malformed shapes.
#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

namespace testing_index {

struct Event {
  std::uint16_t Position1 = 0;
  std::uint16_t Position2 = 0;
  float Year = 0;
  std::string Name;
};

class Bytes {
 public:
  Bytes& U16(std::uint16_t v) {
    Data.push_back(static_cast<char>(v & 0xFF));
    Data.push_back(static_cast<char>(v >> 8));
    return *this;
  }
  Bytes& U32(std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) Data.push_back(static_cast<char>(v >> shift));
    return *this;
  }
  Bytes& F32(float v) { return U32(std::bit_cast<std::uint32_t>(v)); }
  Bytes& Text(const std::string& s) {
    Data += s;
    return *this;
  }
  Bytes& Zero() {
    Data.push_back('\0');
    return *this;
  }
  std::string Data;
};

// The file bytes for the events: the count, the records, then the names in order.
inline std::string IndexBytes(const std::vector<Event>& events) {
  Bytes records;
  records.U32(static_cast<std::uint32_t>(events.size()));
  std::string pool;
  for (const Event& e : events) {
    records.U16(e.Position1)
        .U16(e.Position2)
        .F32(e.Year)
        .U32(static_cast<std::uint32_t>(pool.size()));
    pool += e.Name;
    pool.push_back('\0');
  }
  return records.Data + pool;
}

}  // namespace testing_index
