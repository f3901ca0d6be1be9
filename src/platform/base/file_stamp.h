// What tells that a file was changed since it was read, without reading it: which file the name
// leads to, its size and its times of change. A cache keeps the stamp of what it read and asks
// for the file's stamp again (one call) before it answers from what it holds.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>

namespace base {

struct FileStamp {
  dev_t Device = 0;
  ino_t Inode = 0;
  std::int64_t Size = 0;
  std::int64_t Modified = 0;  // nanoseconds
  std::int64_t Changed = 0;   // nanoseconds: the inode's own change (a rename, a new link count)
  bool operator==(const FileStamp&) const = default;
};

// The stamp of what the path leads to (links followed); none when there is nothing there.
std::optional<FileStamp> StampOf(const std::string& path);

}  // namespace base
