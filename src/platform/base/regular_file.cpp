#include "regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace base {
namespace {

// What a file that is no regular file is, in the words of a report.
const char* KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "is a folder";
  if (S_ISFIFO(mode)) return "is a FIFO";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device";
  if (S_ISSOCK(mode)) return "is a socket";
  return "is not a regular file";
}

}  // namespace

RegularFile RegularFile::Open(const std::string& path, std::uint64_t maxSize) {
  RegularFile file;
  file.Limit = maxSize;
  // Without O_NONBLOCK, opening a FIFO would wait for a writer; a regular file reads as usual.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    const int error = errno;
    file.NotThere = error == ENOENT || error == ENOTDIR;
    // A socket or a device without its driver cannot be opened at all: say what it is.
    struct stat status;
    if (!file.NotThere && ::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode))
      file.Why = KindOf(status.st_mode);
    else
      file.Why = file.NotThere ? "does not exist" : std::strerror(error);
    return file;
  }
  struct stat status;
  if (::fstat(fd, &status) != 0) {
    file.Why = std::strerror(errno);
  } else if (!S_ISREG(status.st_mode)) {
    file.Why = KindOf(status.st_mode);
  } else if (static_cast<std::uint64_t>(status.st_size) > maxSize) {
    file.Why = "is too large (" + std::to_string(status.st_size) + " bytes; at most " +
               std::to_string(maxSize) + ")";
  } else {
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    file.Fd = fd;
    file.Bytes = static_cast<std::uint64_t>(status.st_size);
    return file;
  }
  ::close(fd);
  return file;
}

RegularFile::RegularFile(RegularFile&& other) noexcept
    : Fd(std::exchange(other.Fd, -1)),
      Bytes(other.Bytes),
      Limit(other.Limit),
      Why(std::move(other.Why)),
      NotThere(other.NotThere) {}

RegularFile& RegularFile::operator=(RegularFile&& other) noexcept {
  if (this != &other) {
    if (Fd >= 0) ::close(Fd);
    Fd = std::exchange(other.Fd, -1);
    Bytes = other.Bytes;
    Limit = other.Limit;
    Why = std::move(other.Why);
    NotThere = other.NotThere;
  }
  return *this;
}

RegularFile::~RegularFile() {
  if (Fd >= 0) ::close(Fd);
}

std::optional<std::string> RegularFile::ReadAll() {
  if (Fd < 0) return std::nullopt;
  std::string text;
  // The size seen at opening is a hint: a file that grows meanwhile is read on to the limit.
  text.reserve(static_cast<std::size_t>(Bytes));
  char buffer[65536];
  while (true) {
    const ssize_t n = ::read(Fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      Why = std::strerror(errno);
      return std::nullopt;
    }
    if (n == 0) break;
    if (text.size() + static_cast<std::uint64_t>(n) > Limit) {
      Why = "is too large (more than " + std::to_string(Limit) + " bytes)";
      return std::nullopt;
    }
    text.append(buffer, static_cast<std::size_t>(n));
  }
  return text;
}

int RegularFile::Release() { return std::exchange(Fd, -1); }

std::optional<std::string> ReadRegularFile(const std::string& path, std::string& problem,
                                           std::uint64_t maxSize) {
  RegularFile file = RegularFile::Open(path, maxSize);
  std::optional<std::string> text = file.ReadAll();
  if (!text) problem = path + ": " + file.Problem();
  return text;
}

}  // namespace base
