// Scratch folders for test files, and what tests look at in them.
#pragma once

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "base/scratch_folder.h"
#include "support/file_bytes.h"

// The names of the files in a folder, sorted, separated by blanks.
inline std::string FolderListing(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  std::string listing;
  for (const std::string& name : names) listing += (listing.empty() ? "" : " ") + name;
  return listing;
}

// A copy of a file or folder whose every file really lies in the copy, as content that is read
// where it is must: hard links where the file system allows them, else copies.
inline void MirrorInto(const std::filesystem::path& from, const std::filesystem::path& to) {
  namespace fs = std::filesystem;
  std::error_code error;
  fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::create_hard_links, error);
  if (error) fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

// The process's temporary folder (TMPDIR) is `folder` while the object lives.
class TemporaryFolder {
 public:
  explicit TemporaryFolder(const std::filesystem::path& folder) {
    if (const char* before = std::getenv("TMPDIR")) Before = before;
    setenv("TMPDIR", folder.c_str(), 1);
  }
  ~TemporaryFolder() {
    if (Before)
      setenv("TMPDIR", Before->c_str(), 1);
    else
      unsetenv("TMPDIR");
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

 private:
  std::optional<std::string> Before;
};

// A test's scratch folder, removed with everything in it when the test is done.
using base::ScratchFolder;
