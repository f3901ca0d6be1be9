/*
 * Opens a picture file under a size limit and reads ranges of it by absolute offset, so that reads
 * share no file position and may come in any order.
 */
#include "picture_bytes.h"

#include <unistd.h>

#include <cerrno>

namespace gdi {

PictureBytes::PictureBytes(const char* path, std::uint64_t maxSize)
    : File(base::RegularFile::Open(path ? path : "", maxSize)) {
  // File is built before this test can run, so a null path is opened as "" and reported here.
  if (!path) {
    Why = "no file name";
  } else if (!File) {
    Why = File.Problem();
  }
}

bool PictureBytes::ReadAt(std::uint64_t offset, std::size_t count, void* to) const {
  if (!File) return false;
  auto* out = static_cast<std::uint8_t*>(to);
  // pread may return fewer bytes than asked or be interrupted by a signal, so the loop goes on
  // from `done`; 0 means that the file ended early, which is a failure.
  for (std::size_t done = 0; done < count;) {
    const ssize_t got =
        ::pread(File.Descriptor(), out + done, count - done, static_cast<off_t>(offset + done));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    done += static_cast<std::size_t>(got);
  }
  return true;
}

std::unique_ptr<std::uint8_t[]> PictureBytes::Read(std::size_t count) const {
  auto data = std::make_unique_for_overwrite<std::uint8_t[]>(count);
  return ReadAt(0, count, data.get()) ? std::move(data) : nullptr;
}

}  // namespace gdi
