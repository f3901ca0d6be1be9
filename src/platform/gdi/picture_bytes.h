// The bytes of a picture file: opened only when it is a regular file no larger than its reader
// takes, and read where the reader asks, straight into the reader's own memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "base/regular_file.h"

namespace gdi {

class PictureBytes {
 public:
  PictureBytes(const char* path, std::uint64_t maxSize);

  // Why the file cannot be read ("" when it can).
  const std::string& Problem() const { return Why; }
  std::uint64_t Size() const { return File.Size(); }

  // Reads `count` bytes from `offset` into `to`; false when the file has fewer or a read fails.
  bool ReadAt(std::uint64_t offset, std::size_t count, void* to) const;
  // The first `count` bytes, or null when they cannot be read. The memory is not cleared
  // first: every byte of it is read from the file.
  std::unique_ptr<std::uint8_t[]> Read(std::size_t count) const;

 private:
  base::RegularFile File;
  std::string Why;
};

}  // namespace gdi
