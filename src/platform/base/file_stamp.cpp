/*
 * Turns one stat call into a stamp, each time folded into a single nanosecond count.
 */
#include "file_stamp.h"

#include <sys/stat.h>

namespace base {
namespace {

std::int64_t Nanoseconds(const timespec& time) {
  return std::int64_t{time.tv_sec} * 1000000000 + time.tv_nsec;
}

}  // namespace

std::optional<FileStamp> StampOf(const std::string& path) {
  struct stat status;
  // Any failure of stat, such as a folder that may not be searched, gives none too.
  if (path.empty() || ::stat(path.c_str(), &status) != 0) return std::nullopt;
  return FileStamp{status.st_dev, status.st_ino, static_cast<std::int64_t>(status.st_size),
                   Nanoseconds(status.st_mtim), Nanoseconds(status.st_ctim)};
}

}  // namespace base
