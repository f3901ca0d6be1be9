// The profile that a run reads and writes, when it is the reader's own rather than the run's copy
// of the content's: a file named with --profile, or the one in the reader's folder.
#pragma once

#include <filesystem>
#include <string>

// What is wrong with `profile` as a profile file: "" when it is a regular file or does not exist
// yet, else what it is instead ("/dev/zero is a device, not a file").
std::string ProfileFileProblem(const std::filesystem::path& profile);
