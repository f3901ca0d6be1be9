// Replacing a file so that a crash or a full disk at any moment leaves either the old file or
// the new one, never a mix: the new text goes to a temporary file in the same folder, is flushed
// to the disk, and is then renamed over the old file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace settings {

// The whole file; nullopt (with the reason in `error`) when it exists but cannot be read or is no
// regular file (a folder, a FIFO, a device). A file that does not exist reads as empty text.
std::optional<std::string> ReadWholeFile(const std::string& path, std::string& error);

// False, with the reason in `error`, when the file could not be replaced; the old file is then
// unchanged and no temporary file is left behind. A symbolic link is followed: the file it leads
// to is replaced, beside itself, and the link stays. A file that its permissions say may not be
// written is left as it is (even by the superuser). Temporary files that an earlier replacement
// of the same file left when it was cut short are removed first.
bool ReplaceFile(const std::string& path, std::string_view text, std::string& error);

// For a handler of a signal that ends the program: removes the temporary file that a
// ReplaceFile under way is writing, if any, so that none is left beside the file. It makes only
// the calls that a signal handler may make.
void RemoveTemporaryBeingWritten();

}  // namespace settings
