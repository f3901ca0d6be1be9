// The content folder that a build writes: every file is written, replaced and removed inside
// it, never through a symbolic link that someone put in place of one of its folders.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

class OutputFolder {
 public:
  // Opens (and makes, when missing) the folder. Throws std::runtime_error when it cannot.
  explicit OutputFolder(const std::filesystem::path& folder);
  ~OutputFolder();
  OutputFolder(const OutputFolder&) = delete;
  OutputFolder& operator=(const OutputFolder&) = delete;

  // Throws std::runtime_error when a folder on the way to `path` (a path inside the folder) is
  // a symbolic link, naming it.
  void RefuseLinkOnTheWay(const std::string& path) const;

  // Writes the file through a temporary file renamed over it, making missing folders: a link
  // at the file's own place is replaced, not followed. Throws std::runtime_error naming the
  // file when it cannot be written, or when a folder on the way is a symbolic link.
  void Write(const std::string& path, const std::vector<std::uint8_t>& bytes);

  // Removes the file, or a link at its place; false when it is not there or a folder on the
  // way is a symbolic link (nothing is removed through one).
  bool Remove(const std::string& path);

  // The bytes of the file when it is a regular file reached through no symbolic link.
  bool Read(const std::string& path, std::vector<std::uint8_t>& bytes) const;

 private:
  // The folder `path` (a path inside the folder, "" for the folder itself), opened through no
  // link (made when `make`) and kept open; -1 when it cannot be, with `link` naming a link on
  // the way.
  int OpenFolder(const std::string& path, bool make, std::string* link) const;
  int ParentOf(const std::string& path, bool make, std::string* link) const;
  [[noreturn]] void LinkRefused(const std::string& link) const;

  std::filesystem::path Folder;
  mutable std::map<std::string, int> Opened;  // by path inside the folder; "" is the folder
};
