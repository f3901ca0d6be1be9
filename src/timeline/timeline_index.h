// The timeline index files: for each kind of timeline, the list of its events (where each stands
// in the timeline article, its year, its name), read once into an MxTimelineData and then
// searched by year and by name.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// One event, in memory exactly as its 12 bytes stand in the file (little-endian): Position1 and
// Position2 (unsigned 16-bit), Year (single-precision float) and the byte offset of its name in
// the file's name pool. The records are read straight into place; a name is reached through
// MxTimelineData::Name, since a 64-bit pointer does not fit where the offset stands.
struct TimelineEvent {
  std::uint16_t Position1;
  std::uint16_t Position2;
  float Year;
  std::uint32_t NameOffset;
};
static_assert(sizeof(TimelineEvent) == 12, "an event is read as its 12 bytes on disk");
static_assert(std::endian::native == std::endian::little, "index files are little-endian");

namespace timeline_detail {

// What ReadIndexFile learns about the years as it loads them, in one pass over the events:
// whether they ascend (no NaN among them), and for ascending years the years of every kFan-th
// event and of every kFan * kFan-th one. A search by halves over the few of the second kind,
// then a count among kFan of the first kind, then a count among kFan events finds the answer;
// each count reads one short run of memory. So FindByYear costs about one search by halves from
// its first call on.
struct YearTable {
  static constexpr std::size_t kFan = 16;
  bool Ascending = false;
  std::vector<float> BlockYears;  // the years of events 0, kFan, 2 * kFan, ...
  std::vector<float> GroupYears;  // the years of events 0, kFan * kFan, 2 * kFan * kFan, ...
};

// The events by their names, made the first time an event is looked for by name: the events
// whose names' compared parts hash alike (base::HashNoCase) in their low bits stand together in
// one bucket, in the order of the file, each with the hash's high bits, so that a lookup
// compares the text only with the names of its bucket that hash as it does. Some 256 events
// share a bucket, so that the buckets being filled stay in the cache while the table is made.
struct NameTable {
  struct Entry {
    std::uint32_t High;   // the high 32 bits of the name's hash
    std::uint32_t Event;  // its number
  };
  std::size_t Mask = 0;                    // the number of buckets, less one
  std::vector<std::uint32_t> BucketStart;  // bucket b holds Entries[BucketStart[b]] up to the next
  std::vector<Entry> Entries;              // bucket after bucket
};

}  // namespace timeline_detail

// The events of one timeline kind. Count 0 means "not loaded": the owner calls ReadIndexFile
// while Count is 0, so a failed or empty load is tried again the next time.
struct MxTimelineData {
  std::int32_t Count = 0;
  std::unique_ptr<TimelineEvent[]> Events;
  std::unique_ptr<char[]> NamePool;  // the pool's bytes, then a zero byte of its own
  std::size_t NamePoolSize = 0;      // the pool's bytes, without that zero
  // The zero-terminated name of one of these events: inside the pool (a name that the pool
  // does not end stops at its end), or empty for a name offset that lies outside it. Checking
  // here rather than at load time keeps the load to its three reads.
  const char* Name(const TimelineEvent& e) const {
    return e.NameOffset < NamePoolSize ? NamePool.get() + e.NameOffset : "";
  }
  // Made by ReadIndexFile with the events.
  timeline_detail::YearTable Years;
  // Made by FindByName when first asked (null until then, and when it could not be made).
  mutable std::unique_ptr<const timeline_detail::NameTable> Names;
};

// Reads the index file (a profile path: the disc placeholder and relative paths are resolved
// against the content folder) into `data` and returns the number of events; 0 on any failure,
// and `data` is then empty. A count below 1 or fewer record bytes than the count needs load
// nothing. The events load whatever the name pool holds: an event whose name offset lies outside
// the pool (an empty pool has none inside) loads without a name, and a last name that the file
// does not end with a zero byte stops at the end of the file (see MxTimelineData::Name). Once
// the events are in, one pass over their years makes the year table.
int ReadIndexFile(MxTimelineData& data, const char* fileName);

// The first event of exactly `year`, otherwise the latest event before it; the first event for a
// year before all of them, the last for a year after all of them. Null when there are no events
// or when `year` is not a number. Ascending years are searched through the year table that
// ReadIndexFile made (see timeline_detail::YearTable); years out of order, or holding NaN, and
// data without a table, are walked.
const TimelineEvent* FindByYear(const MxTimelineData& data, float year);

// The same answer found by walking the events from the first, in single precision: this is the
// definition that FindByYear keeps, whatever the order of the years. A year above the last
// event's gives the last event. Otherwise the walk stops at the first event whose year is not
// below `year` and gives it when the two are equal, else the event it passed last that was below
// `year` (or the stopping event itself when there is none). NaN years compare with nothing: the
// walk passes over them, and a walk that reaches the end gives the last event below `year`, or
// null.
const TimelineEvent* FindByYearLinear(const MxTimelineData& data, float year);

// The first event whose name equals `text` in its first 20 bytes, without regard to case
// (base::EqualNoCase); null when none does. The first call makes the data's name table, and each
// call then compares the text with the few names that hash as it does; without a table (no
// memory for one) the events are walked.
const TimelineEvent* FindByName(const MxTimelineData& data, const char* text);

// The same answer found by walking the events from the first: the definition that FindByName
// keeps.
const TimelineEvent* FindByNameLinear(const MxTimelineData& data, const char* text);
