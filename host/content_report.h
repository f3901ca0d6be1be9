// What the host says about the content folder it opens, before a window shows any of it: a
// folder that is no content folder stops the host with the reason; the faults of a content
// folder (those `mxcontent check` lists) are listed, and the host goes on.
#pragma once

#include <filesystem>
#include <ostream>

// Writes the report to `out`; false when the host must stop. `profile` is the profile the run
// reads, when it is not the folder's own.
bool ReportContentFaults(const std::filesystem::path& folder, const std::filesystem::path& profile,
                         std::ostream& out);
