// Timeline index files from a text list of events. Each line of the list is
//   YEAR  PARAGRAPH  OFFSET  NAME
// (blank-separated; the name is the rest of the line; '#' starts a comment line). The index
// file holds the count, one 12-byte record per event in ascending order of year (events of
// the same year keep the list's order), and the pool of zero-terminated names.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct TimelineListEvent {
  float year = 0;
  std::uint16_t paragraph = 0;  // the record's first position half
  std::uint16_t offset = 0;     // the record's second position half
  std::string name;
};

// Throws SourceError naming the line for a malformed line, a year that is not a finite
// number, a position outside 0..65535, or two names that agree in their first 20 characters
// ignoring case (the timeline finds events by those).
std::vector<TimelineListEvent> ParseTimelineList(const std::string& path);

std::vector<std::uint8_t> BuildTimelineIndex(std::vector<TimelineListEvent> events);
