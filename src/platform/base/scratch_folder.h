// Folders made afresh for files that no one else may meet: a name no other folder has, made
// with mkdtemp, so that two runs or two tests at once never share one.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace base {

// Makes a new, empty folder PREFIX-XXXXXX (the X's unique) inside `parent` and gives its path;
// throws std::filesystem::filesystem_error when it cannot be made. The folder stays.
std::filesystem::path MakeUniqueFolder(const std::filesystem::path& parent,
                                       std::string_view prefix);

// A new folder of its own under the system's temporary folder (or `parent`), removed with
// everything in it when the object goes.
class ScratchFolder {
 public:
  explicit ScratchFolder(std::string_view prefix = "mx-scratch");
  ScratchFolder(std::string_view prefix, const std::filesystem::path& parent);
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& Folder() const { return Root; }
  // A path inside the folder (`name` may hold folders: "bitmaps/a.bmp").
  std::filesystem::path operator/(std::string_view name) const { return Root / name; }
  std::string File(std::string_view name) const { return (Root / name).string(); }
  // Writes `bytes` into the file `name`, making its folders; its path. Throws
  // std::filesystem::filesystem_error when it cannot be written whole.
  std::string Write(std::string_view name, std::string_view bytes) const;

 private:
  std::filesystem::path Root;
};

}  // namespace base
