#include "timeline_index.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <string_view>

#include "platform/base/case_fold.h"
#include "platform/base/regular_file.h"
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
  // Only a regular file is read: a FIFO or a device in its place would block or never end.
  base::RegularFile regular = base::RegularFile::Open(path);
  if (!regular) return 0;
  File file(::fdopen(regular.Descriptor(), "rb"));
  if (!file) return 0;
  regular.Release();
  const std::uint64_t fileSize = regular.Size();

  unsigned char countBytes[4];
  if (!ReadExactly(file.get(), countBytes, sizeof countBytes)) return 0;
  const auto count = static_cast<std::int32_t>(Le32(countBytes));
  if (count <= 0) return 0;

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

// The part of a name (or of a text looked for) that is compared: its first kNameLength bytes,
// or all of a shorter one.
std::string_view ComparedPart(const char* name) { return {name, strnlen(name, kNameLength)}; }

bool NamesMatch(const char* name, const char* text) {
  return base::EqualNoCase(ComparedPart(name), ComparedPart(text));
}

std::uint32_t HighBits(std::uint64_t hash) { return static_cast<std::uint32_t>(hash >> 32); }

std::unique_ptr<const timeline_detail::NameTable> MakeNameTable(const MxTimelineData& data) {
  const auto n = static_cast<std::size_t>(data.Count);
  auto table = std::make_unique<timeline_detail::NameTable>();
  table->Mask = std::bit_ceil(std::max<std::size_t>(n / 256, 1)) - 1;
  std::vector<std::uint64_t> hashes(n);
  std::vector<std::uint32_t>& start = table->BucketStart;
  start.assign(table->Mask + 2, 0);
  for (std::size_t i = 0; i < n; ++i) {
    hashes[i] = base::HashNoCase(ComparedPart(data.Name(data.Events[i])));
    ++start[hashes[i] & table->Mask];
  }
  // Each bucket's end, then its events put in from the last, so that each bucket ends up at its
  // start and holds its events in the file's order.
  for (std::size_t b = 1; b < start.size(); ++b) start[b] += start[b - 1];
  table->Entries.resize(n);
  for (std::size_t i = n; i-- > 0;) {
    table->Entries[--start[hashes[i] & table->Mask]] = {HighBits(hashes[i]),
                                                        static_cast<std::uint32_t>(i)};
  }
  return table;
}

constexpr std::size_t kFan = timeline_detail::YearTable::kFan;

// One pass over the years: they ascend when no year is below the one before it and none is
// NaN (which compares with nothing).
void BuildYearTable(const MxTimelineData& data, timeline_detail::YearTable& table) {
  const TimelineEvent* e = data.Events.get();
  const auto n = static_cast<std::size_t>(data.Count);
  table = {};
  if (std::isnan(e[0].Year)) return;
  std::vector<float> blockYears((n + kFan - 1) / kFan);
  float before = e[0].Year;
  for (std::size_t block = 0; block < blockYears.size(); ++block) {
    const std::size_t first = block * kFan;
    blockYears[block] = e[first].Year;
    const std::size_t end = std::min(n, first + kFan);
    bool ascending = true;
    for (std::size_t i = first; i < end; ++i) {
      ascending &= before <= e[i].Year;
      before = e[i].Year;
    }
    if (!ascending) return;
  }
  table.Ascending = true;
  for (std::size_t block = 0; block < blockYears.size(); block += kFan)
    table.GroupYears.push_back(blockYears[block]);
  table.BlockYears = std::move(blockYears);
}

// How many of the ascending `years` are below `year`, by halves: each step moves or stays
// without a branch, so that no step waits for a guess to be undone.
std::size_t CountBelowByHalves(const std::vector<float>& years, float year) {
  const float* base = years.data();
  for (std::size_t length = years.size(); length > 1; length -= length / 2)
    base += base[length / 2] < year ? length / 2 : 0;
  return static_cast<std::size_t>(base - years.data()) + (*base < year ? 1 : 0);
}

// How many of the values from `from` to `to` (ascending) are below `year`: the count is made
// without a branch on each value, so that all of them are read at once.
template <class Value, class YearOf>
std::size_t CountBelow(const Value* from, const Value* to, float year, YearOf yearOf) {
  std::size_t below = 0;
  for (const Value* v = from; v != to; ++v) below += yearOf(*v) < year ? 1 : 0;
  return below;
}

}  // namespace

int ReadIndexFile(MxTimelineData& data, const char* fileName) {
  data = MxTimelineData{};
  if (!fileName) return 0;
  try {
    const int count = Load(data, fileName);
    if (count > 0) BuildYearTable(data, data.Years);
    return count;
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
  const timeline_detail::YearTable& table = data.Years;
  if (!table.Ascending) return FindByYearLinear(data, year);
  if (std::isnan(year)) return nullptr;
  const TimelineEvent* first = data.Events.get();
  const auto n = static_cast<std::size_t>(data.Count);
  if (year > first[n - 1].Year) return first + n - 1;
  if (year <= first->Year) return first;
  // Below `year` start all groups before group g and block 0 of group g - 1 at least (as the
  // first event is), so the first block not below it is counted among the blocks of group
  // g - 1; and so the first event not below it among the events after the start of the block
  // before that one, up to its end (the start of the next block, or the last event).
  const std::size_t g = CountBelowByHalves(table.GroupYears, year);
  const std::vector<float>& blocks = table.BlockYears;
  const float* groupStart = blocks.data() + (g - 1) * kFan;
  const std::size_t k =
      (g - 1) * kFan + CountBelow(groupStart, blocks.data() + std::min(g * kFan, blocks.size()),
                                  year, [](float y) { return y; });
  const TimelineEvent* from = first + (k - 1) * kFan + 1;
  const TimelineEvent* to = first + std::min(k * kFan, n - 1) + 1;
  const TimelineEvent* at =
      from + CountBelow(from, to, year, [](const TimelineEvent& e) { return e.Year; });
  return at->Year == year ? at : at - 1;
}

const TimelineEvent* FindByName(const MxTimelineData& data, const char* text) {
  if (!HasEvents(data) || !text) return nullptr;
  if (!data.Names) {
    try {
      data.Names = MakeNameTable(data);
    } catch (const std::bad_alloc&) {
      return FindByNameLinear(data, text);
    }
  }
  const timeline_detail::NameTable& table = *data.Names;
  const std::uint64_t hash = base::HashNoCase(ComparedPart(text));
  const std::uint32_t high = HighBits(hash);
  const std::size_t bucket = hash & table.Mask;
  const timeline_detail::NameTable::Entry* end =
      table.Entries.data() + table.BucketStart[bucket + 1];
  for (auto* entry = table.Entries.data() + table.BucketStart[bucket]; entry != end; ++entry) {
    if (entry->High != high) continue;
    const TimelineEvent& e = data.Events[entry->Event];
    if (NamesMatch(data.Name(e), text)) return &e;
  }
  return nullptr;
}

const TimelineEvent* FindByNameLinear(const MxTimelineData& data, const char* text) {
  if (!HasEvents(data) || !text) return nullptr;
  const TimelineEvent* end = data.Events.get() + data.Count;
  for (const TimelineEvent* e = data.Events.get(); e != end; ++e) {
    if (NamesMatch(data.Name(*e), text)) return e;
  }
  return nullptr;
}
