/*
 * Takes a blocking flock in the constructor and releases it by closing the descriptor.
 */
#include "file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

FileLock::FileLock(const std::filesystem::path& file) {
  const std::string name = file.string() + ".lock";
  Fd = open(name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (Fd < 0) return;
  // A signal can interrupt the wait (EINTR); then it starts again.
  while (flock(Fd, LOCK_EX) != 0) {
    if (errno != EINTR) {
      close(Fd);
      Fd = -1;
      return;
    }
  }
}

FileLock::~FileLock() {
  if (Fd >= 0) close(Fd);
}
