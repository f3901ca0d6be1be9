// Arbitrary bytes as a timeline index file: the reader must load them or nothing, never giving a
// name outside the bytes it read, and the year and name searches must agree with the walks.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz_support.h"
#include "timeline/timeline_index.h"

using fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  static fuzz::MemoryFile file("timeline-index");
  const std::string& path = file.Write(bytes, size);

  MxTimelineData data;
  const int count = ReadIndexFile(data, path.c_str());
  Check(count == data.Count && count >= 0);
  if (count == 0) {
    Check(!data.Events && !data.NamePool);
    Check(FindByYear(data, 0.0f) == nullptr && FindByName(data, "") == nullptr);
    return 0;
  }
  // A name ends within the pool's bytes, or at the zero byte that the reader puts after them.
  const char* poolEnd = data.NamePool.get() + (size - 4 - 12 * static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const char* name = data.Name(data.Events[i]);
    Check(*name == '\0' || (name >= data.NamePool.get() && name + std::strlen(name) <= poolEnd));
  }
  const float years[] = {0.0f,
                         -INFINITY,
                         INFINITY,
                         NAN,
                         data.Events[0].Year,
                         data.Events[count / 2].Year,
                         data.Events[count - 1].Year,
                         std::nextafter(data.Events[count / 2].Year, INFINITY)};
  for (float year : years) Check(FindByYear(data, year) == FindByYearLinear(data, year));
  for (const int i : {0, count / 2, count - 1}) {
    const char* name = data.Name(data.Events[i]);
    Check(FindByName(data, name) != nullptr &&
          FindByName(data, name) == FindByNameLinear(data, name));
  }
  return 0;
}
