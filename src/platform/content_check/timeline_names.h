// The event names of a timeline index file (the count, 12-byte records, the pool of names), read
// for the content check: every name must lie inside the file, and each name that an event of the
// articles gives must be the name of one of the file's events.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace contentcheck {

// Which of `names` the timeline finds among the file's events, as it finds one by name (the
// first 20 characters, without regard to case), in one pass over the records that keeps no
// name of its own: nothing when the file cannot be read or is damaged (a count below 0, records
// or a name that run past the end of the file); `why` then says which.
std::optional<std::vector<bool>> FindTimelineNames(const std::string& path,
                                                   const std::vector<std::string>& names,
                                                   std::string& why);

}  // namespace contentcheck
