/*
 * Both constructors end in MakeUniqueFolder, whose path becomes Root; Write puts files below it
 * and the destructor removes the whole tree.
 */
#include "scratch_folder.h"

#include <stdlib.h>

#include <cerrno>
#include <fstream>
#include <system_error>

namespace base {

namespace fs = std::filesystem;

fs::path MakeUniqueFolder(const fs::path& parent, std::string_view prefix) {
  // mkdtemp overwrites the six X's in place, so the buffer must be writable and afterwards holds
  // the finished path.
  std::string pattern = (parent / (std::string(prefix) + "-XXXXXX")).string();
  if (!mkdtemp(pattern.data())) {
    throw fs::filesystem_error("cannot make a folder", parent,
                               std::error_code(errno, std::generic_category()));
  }
  return pattern;
}

ScratchFolder::ScratchFolder(std::string_view prefix)
    : ScratchFolder(prefix, fs::temp_directory_path()) {}

ScratchFolder::ScratchFolder(std::string_view prefix, const fs::path& parent)
    : Root(MakeUniqueFolder(parent, prefix)) {}

ScratchFolder::~ScratchFolder() {
  // Takes the error of remove_all, which thrown from a destructor would end the program.
  std::error_code ignored;
  fs::remove_all(Root, ignored);
}

std::string ScratchFolder::Write(std::string_view name, std::string_view bytes) const {
  const fs::path path = Root / name;
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes what is still buffered, so a full disk may show only here, before the check.
  out.close();
  if (!out) {
    throw fs::filesystem_error("cannot write the file", path,
                               std::make_error_code(std::errc::io_error));
  }
  return path.string();
}

}  // namespace base
