// What the fuzz targets share: a check that stops the run on a broken rule, and a file in memory
// for the readers that take a path.
#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace fuzz {

// Names the broken rule's line before it stops the run.
inline void Check(bool ok, const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
  if (ok) return;
  std::fprintf(stderr, "broken rule at %s:%d\n", file, line);
  __builtin_trap();
}

// A file in memory, reached by a path, that holds the bytes last written to it.
class MemoryFile {
 public:
  explicit MemoryFile(const char* name) : Fd(memfd_create(name, 0)) {
    Check(Fd >= 0);
    Path = "/proc/self/fd/" + std::to_string(Fd);
  }
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;

  const std::string& Write(const std::uint8_t* bytes, std::size_t size) {
    Check(ftruncate(Fd, 0) == 0);
    Check(pwrite(Fd, bytes, size, 0) == static_cast<ssize_t>(size));
    return Path;
  }

 private:
  int Fd;
  std::string Path;
};

}  // namespace fuzz
