// A temporary folder holding a copy of the content folder, so that nothing a run writes (the
// profile, print header files) reaches the original. Removed with the object.
#pragma once

#include <filesystem>

class ScratchContent {
 public:
  // Copies `content` (when it exists) into a new folder under the system's temporary folder.
  // Throws std::filesystem::filesystem_error when the copy cannot be made.
  explicit ScratchContent(const std::filesystem::path& content);
  ~ScratchContent();
  ScratchContent(const ScratchContent&) = delete;
  ScratchContent& operator=(const ScratchContent&) = delete;

  // The copy of the content folder.
  const std::filesystem::path& Folder() const { return Content; }
  std::filesystem::path Profile() const { return Content / "profile.ini"; }

 private:
  std::filesystem::path Root;
  std::filesystem::path Content;
};

// Makes a new, empty folder named PREFIX-XXXXXX inside `parent`.
std::filesystem::path MakeUniqueFolder(const std::filesystem::path& parent, const char* prefix);
