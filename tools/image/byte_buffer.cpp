/*
 * Replaces a file's contents by writing a temporary file beside it and renaming that over the
 * target.
 */
#include "byte_buffer.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

void WriteFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  namespace fs = std::filesystem;
  const fs::path target(path);
  std::error_code ec;
  // A failure here is not reported at once; opening the temporary file then fails.
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  const fs::path temporary = target.string() + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    out.close();
    // Tested after close, so that a failed open, write or last flush is caught.
    if (!out) {
      fs::remove(temporary, ec);
      throw std::runtime_error("cannot write " + path);
    }
  }
  fs::rename(temporary, target, ec);
  if (ec) {
    fs::remove(temporary, ec);
    throw std::runtime_error("cannot write " + path);
  }
}
