/*
 * Makes a uniquely named temporary folder on construction and deletes it with its contents on
 * destruction.
 */
#include "scratch_content.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

fs::path MakeUniqueFolder(const fs::path& parent, const char* prefix) {
  std::string pattern = (parent / (std::string(prefix) + "-XXXXXX")).string();
  if (!mkdtemp(pattern.data())) {
    throw fs::filesystem_error("cannot make a folder", parent,
                               std::error_code(errno, std::generic_category()));
  }
  return pattern;
}

// Root must stay declared before Removal, which is built from the path of the folder just made.
ScratchContent::ScratchContent(const fs::path& content)
    : Content(content),
      Root(MakeUniqueFolder(fs::temp_directory_path(), "mxhost")),
      Removal(Root) {}

ScratchContent::~ScratchContent() {
  // With an error code, a failed removal does not throw out of the destructor.
  std::error_code ignored;
  fs::remove_all(Root, ignored);
}
