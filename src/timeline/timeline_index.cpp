#include "timeline_index.h"

#include <sys/stat.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <new>
#include <string>

#include "platform/settings/cd_path.h"

namespace {

constexpr std::size_t kRecordSize = 12;
constexpr int kNameLength = 20;

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

std::uint32_t Le32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

bool ReadExactly(std::FILE* f, void* buffer, std::size_t size) {
  return std::fread(buffer, 1, size, f) == size;
}

int Load(MxTimelineData& data, const char* fileName) {
  std::string path = fileName;
  replaceCDPath(path);
  if (path.empty()) return 0;
  File file(std::fopen(path.c_str(), "rb"));
  if (!file) return 0;

  unsigned char countBytes[4];
  if (!ReadExactly(file.get(), countBytes, sizeof countBytes)) return 0;
  const auto count = static_cast<std::int32_t>(Le32(countBytes));
  if (count <= 0) return 0;

  struct stat info;
  if (fstat(fileno(file.get()), &info) != 0 || !S_ISREG(info.st_mode)) return 0;
  const auto fileSize = static_cast<std::uint64_t>(info.st_size);
  const std::uint64_t recordBytes = static_cast<std::uint64_t>(count) * kRecordSize;
  if (fileSize < sizeof countBytes + recordBytes) return 0;
  const std::uint64_t poolSize = fileSize - sizeof countBytes - recordBytes;

  const auto n = static_cast<std::size_t>(count);
  auto events = std::make_unique_for_overwrite<TimelineEvent[]>(n);
  // A zero byte after the pool ends the last name even when the file does not, and names are
  // only taken from inside the pool, so that no name can run past the bytes that were read.
  auto pool = std::make_unique_for_overwrite<char[]>(poolSize + 1);
  pool[poolSize] = '\0';
  if (!ReadExactly(file.get(), events.get(), recordBytes)) return 0;
  if (!ReadExactly(file.get(), pool.get(), poolSize)) return 0;

  data.Events = std::move(events);
  data.NamePool = std::move(pool);
  data.NamePoolSize = static_cast<std::size_t>(poolSize);
  data.Count = count;
  return count;
}

bool HasEvents(const MxTimelineData& data) { return data.Events && data.Count >= 1; }

char FoldCase(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool NamesMatch(const char* name, const char* text) {
  for (int i = 0; i < kNameLength; ++i) {
    if (FoldCase(name[i]) != FoldCase(text[i])) return false;
    if (name[i] == '\0') return true;
  }
  return true;
}

std::size_t SliceOf(const timeline_detail::YearTable& table, float year) {
  return static_cast<std::size_t>((static_cast<double>(year) - table.Low) * table.Scale);
}

// Slices are made for about four events each. Years that all agree or reach an infinity get no
// table and are searched by halves over all the events.
void BuildYearTable(const MxTimelineData& data, timeline_detail::YearTable& table) {
  const TimelineEvent* e = data.Events.get();
  const auto n = static_cast<std::size_t>(data.Count);
  table = {};
  table.Built = true;
  if (std::isnan(e[0].Year)) return;
  for (std::size_t i = 1; i < n; ++i) {
    if (!(e[i - 1].Year <= e[i].Year)) return;
  }
  table.Ascending = true;
  const float low = e[0].Year;
  const float high = e[n - 1].Year;
  if (!std::isfinite(low) || !std::isfinite(high) || low == high) return;
  table.Low = low;
  table.Scale = static_cast<double>(n / 4 + 1) / (static_cast<double>(high) - low);
  // Slices grow with the year, so each event's slice is at least the one before it.
  table.Starts.resize(SliceOf(table, high) + 2);
  std::size_t next = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t slice = SliceOf(table, e[i].Year);
    while (next <= slice) table.Starts[next++] = static_cast<std::uint32_t>(i);
  }
  while (next < table.Starts.size()) table.Starts[next++] = static_cast<std::uint32_t>(n);
}

const timeline_detail::YearTable& YearTableOf(const MxTimelineData& data) {
  if (!data.Years.Built) BuildYearTable(data, data.Years);
  return data.Years;
}

}  // namespace

int ReadIndexFile(MxTimelineData& data, const char* fileName) {
  data = MxTimelineData{};
  if (!fileName) return 0;
  try {
    return Load(data, fileName);
  } catch (const std::bad_alloc&) {
    data = MxTimelineData{};
    return 0;
  }
}

const TimelineEvent* FindByYearLinear(const MxTimelineData& data, float year) {
  if (!HasEvents(data)) return nullptr;
  const TimelineEvent* first = data.Events.get();
  const TimelineEvent* last = first + data.Count - 1;
  if (year > last->Year) return last;
  const TimelineEvent* candidate = nullptr;
  for (const TimelineEvent* e = first; e <= last; ++e) {
    if (year == e->Year) return e;
    if (year > e->Year) {
      candidate = e;
    } else if (year < e->Year) {
      return candidate ? candidate : e;
    }
  }
  return candidate;
}

const TimelineEvent* FindByYear(const MxTimelineData& data, float year) {
  if (!HasEvents(data)) return nullptr;
  const timeline_detail::YearTable& table = YearTableOf(data);
  if (!table.Ascending) return FindByYearLinear(data, year);
  if (std::isnan(year)) return nullptr;
  const TimelineEvent* first = data.Events.get();
  const TimelineEvent* end = first + data.Count;
  if (year > end[-1].Year) return end - 1;
  if (year <= first->Year) return first;
  // The first event not before `year` lies within the slice of `year` or is the first event of
  // the next slice; without a table, anywhere.
  const TimelineEvent* from = first;
  const TimelineEvent* to = end;
  if (!table.Starts.empty()) {
    const std::size_t slice = SliceOf(table, year);
    from = first + table.Starts[slice];
    to = first + table.Starts[slice + 1];
  }
  const TimelineEvent* at =
      std::partition_point(from, to, [year](const TimelineEvent& e) { return e.Year < year; });
  return at->Year == year ? at : at - 1;
}

const TimelineEvent* FindByName(const MxTimelineData& data, const char* text) {
  if (!HasEvents(data) || !text) return nullptr;
  const TimelineEvent* end = data.Events.get() + data.Count;
  for (const TimelineEvent* e = data.Events.get(); e != end; ++e) {
    if (NamesMatch(data.Name(*e), text)) return e;
  }
  return nullptr;
}
