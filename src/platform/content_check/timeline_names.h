// The event names of a timeline index file (the count, 12-byte records, the pool of names), read
// for the content check: every name must lie inside the file.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace contentcheck {

// The names in record order, or nothing when the file cannot be read or is damaged (a count
// below 0, records or a name that run past the end of the file); `why` then says which.
std::optional<std::vector<std::string>> ReadTimelineNames(const std::string& path,
                                                          std::string& why);

// Whether the timeline finds an event by this name: the first 20 characters, without regard to
// case.
bool TimelineNameMatches(const std::string& eventName, const std::string& text);

}  // namespace contentcheck
