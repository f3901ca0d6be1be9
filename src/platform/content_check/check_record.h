// What `mxcontent build` found when it checked the content folder it made (checked.txt in the
// folder), so that a reader's host, which checks the folder it opens, takes the check's answer
// in one read rather than checking every article again at start. The record holds the faults
// and the stamps of the folders the check read (the folder's own profile and every folder of
// the work): it stands only while each is as it was. A file added to a folder, removed from it
// or replaced (as the build and editors write files) changes its folder's stamp; a file written
// over in place, without a new name, is checked again by `mxcontent check` and by the reader
// when it meets it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "content_fault.h"

namespace contentcheck {

inline constexpr const char* kCheckRecord = "checked.txt";

// The record of `faults`, the faults of the folder with its own profile, as the file holds it;
// none when a fault's text cannot be recorded (a tab or a line break in a file name).
std::optional<std::string> CheckRecordText(const std::filesystem::path& folder,
                                           const std::vector<Fault>& faults);

// The faults that the folder's record holds, while the folder is as it was when it was checked;
// none when there is no record, it is damaged, or the folder changed since.
std::optional<std::vector<Fault>> RecordedFaults(const std::filesystem::path& folder);

}  // namespace contentcheck
