/*
 * Reads a hand-written list of dated events and packs it into a binary index. ParseTimelineList
 * checks each line and stops at the first bad one by throwing; BuildTimelineIndex then sorts what
 * was read and writes the count, the records and the names.
 */
#include "timeline_list.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

#include "byte_buffer.h"
#include "platform/base/case_fold.h"
#include "source_text.h"

namespace {

constexpr std::size_t kNameMatchLength = 20;

std::string NameKey(std::string_view name) {
  return base::FoldCase(name.substr(0, kNameMatchLength));
}

// The whole text must be used up: "1969x" stops strtof early and fails. Empty text needs its own
// test, since there the end equals the start. "1e99" overflows to infinity and is refused.
bool ParseYear(const std::string& text, float& year) {
  char* end = nullptr;
  year = std::strtof(text.c_str(), &end);
  return !text.empty() && end == text.c_str() + text.size() && std::isfinite(year);
}

// from_chars takes no sign or blank for an unsigned number, so "-1" and "+1" both fail.
bool ParsePosition(const std::string& text, std::uint16_t& value) {
  unsigned parsed = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  if (ec != std::errc() || end != text.data() + text.size() || parsed > 0xFFFF) return false;
  value = static_cast<std::uint16_t>(parsed);
  return true;
}

}  // namespace

std::vector<TimelineListEvent> ParseTimelineList(const std::string& path) {
  std::vector<TimelineListEvent> events;
  std::map<std::string, int> firstLineOfName;
  for (const SourceLine& line : ReadSourceLines(path)) {
    if (IsBlankOrComment(line.text)) continue;
    std::istringstream fields(line.text);
    std::string year, paragraph, offset;
    fields >> year >> paragraph >> offset;
    std::string name;
    std::getline(fields, name);
    TimelineListEvent event;
    // A line with too few fields leaves the name empty, so this test comes before those of the
    // numbers and reports the expected layout.
    event.name = std::string(Trim(name));
    if (event.name.empty()) {
      throw SourceError(path, line.number, "expected: YEAR PARAGRAPH OFFSET NAME");
    }
    if (!ParseYear(year, event.year)) {
      throw SourceError(path, line.number, "the year '" + year + "' is not a number");
    }
    if (!ParsePosition(paragraph, event.paragraph) || !ParsePosition(offset, event.offset)) {
      throw SourceError(path, line.number, "a position must be a whole number from 0 to 65535");
    }
    // emplace keeps the entry already there, so a clash can report the line that used the name
    // first.
    const auto [found, added] = firstLineOfName.emplace(NameKey(event.name), line.number);
    if (!added) {
      throw SourceError(path, line.number,
                        "the name agrees with line " + std::to_string(found->second) +
                            " in its first 20 characters");
    }
    events.push_back(std::move(event));
  }
  return events;
}

std::vector<std::uint8_t> BuildTimelineIndex(std::vector<TimelineListEvent> events) {
  std::stable_sort(
      events.begin(), events.end(),
      [](const TimelineListEvent& a, const TimelineListEvent& b) { return a.year < b.year; });
  ByteBuffer out;
  out.I32(static_cast<std::int32_t>(events.size()));
  // Offsets count from the start of the pool and include each name's ending zero: "Moon" at 0 puts
  // the next name at 5. Both loops must therefore run in the same order.
  std::uint32_t poolOffset = 0;
  for (const TimelineListEvent& event : events) {
    out.U16(event.paragraph);
    out.U16(event.offset);
    out.F32(event.year);
    out.U32(poolOffset);
    poolOffset += static_cast<std::uint32_t>(event.name.size() + 1);
  }
  for (const TimelineListEvent& event : events) {
    out.Text(event.name);
    out.U8(0);
  }
  return out.Bytes();
}
