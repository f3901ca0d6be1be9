// An exclusive lock that the writers of one file take in turn, so that each reads, changes and
// replaces the file while no other does: an flock on FILE.lock beside it, held while the object
// lives (and let go by the kernel when a holder dies). Where the lock file cannot be made (a
// folder that may not be written) there is no lock; the write that follows then fails on its own.
#pragma once

#include <filesystem>

class FileLock {
 public:
  explicit FileLock(const std::filesystem::path& file);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

 private:
  int Fd = -1;
};
