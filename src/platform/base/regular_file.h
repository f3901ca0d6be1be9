// Opening a file of the content for reading only when it is a regular file. A FIFO, a device, a
// socket or a folder in its place is refused with its reason before a byte is read, so that
// nothing waits for a writer that never comes or reads a device without end; a file larger than
// its reader can use is refused too.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace base {

inline constexpr std::uint64_t kNoSizeLimit = std::numeric_limits<std::uint64_t>::max();

// A regular file open for reading (the descriptor is closed with the object), or the reason it
// is not: "does not exist", "is a folder", "is a FIFO", "is a device", "is a socket",
// "is too large (N bytes; at most M)", or the system's own words for any other failure.
class RegularFile {
 public:
  static RegularFile Open(const std::string& path, std::uint64_t maxSize = kNoSizeLimit);

  RegularFile(RegularFile&& other) noexcept;
  RegularFile& operator=(RegularFile&& other) noexcept;
  RegularFile(const RegularFile&) = delete;
  RegularFile& operator=(const RegularFile&) = delete;
  ~RegularFile();

  bool IsOpen() const { return Fd >= 0; }
  explicit operator bool() const { return IsOpen(); }
  int Descriptor() const { return Fd; }
  // Its size when it was opened.
  std::uint64_t Size() const { return Bytes; }
  // Why it is not open ("" when it is); `Missing` when there is no file by that name at all.
  const std::string& Problem() const { return Why; }
  bool Missing() const { return NotThere; }

  // The whole file from where it stands (at most the size limit it was opened with); nullopt with
  // Problem() set when a read fails.
  std::optional<std::string> ReadAll();
  // The descriptor, handed over: the caller closes it (fdopen, sf_open_fd).
  int Release();

 private:
  RegularFile() = default;
  int Fd = -1;
  std::uint64_t Bytes = 0;
  std::uint64_t Limit = kNoSizeLimit;
  std::string Why;
  bool NotThere = false;
};

// The whole of a regular file, or nullopt with `problem` set to "PATH: reason".
std::optional<std::string> ReadRegularFile(const std::string& path, std::string& problem,
                                           std::uint64_t maxSize = kNoSizeLimit);

}  // namespace base
