// A scratch folder for test files, removed with everything in it at the end of the test.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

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

class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "mx-test-XXXXXX").string();
    Path = mkdtemp(pattern.data());
  }
  ~ScratchFolder() { std::filesystem::remove_all(Path); }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  std::string File(const std::string& name) const { return (Path / name).string(); }
  std::string Write(const std::string& name, const std::string& text) const {
    std::ofstream(File(name), std::ios::binary) << text;
    return File(name);
  }
  std::string Read(const std::string& name) const { return ReadText(File(name)); }
  // The names of the files in the folder, sorted, separated by blanks.
  std::string Listing() const { return FolderListing(Path); }
  const std::filesystem::path& Folder() const { return Path; }

 private:
  std::filesystem::path Path;
};
