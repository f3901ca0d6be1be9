// A run's scratch folder: a new temporary folder for everything the run writes beside the
// content (its profile, print jobs, its copies of the content files it changes), so that the
// content folder, which is read where it is, is never changed. Removed with the object, and when
// the program is interrupted or terminated (removal_on_signal.h).
#pragma once

#include <filesystem>

#include "platform/base/scratch_folder.h"
#include "removal_on_signal.h"

class ScratchContent {
 public:
  // Makes the scratch folder for a run over `content` (which need not exist) under the system's
  // temporary folder. Throws std::filesystem::filesystem_error when it cannot be made.
  explicit ScratchContent(const std::filesystem::path& content);
  ScratchContent(const ScratchContent&) = delete;
  ScratchContent& operator=(const ScratchContent&) = delete;

  // The content folder, read in place.
  const std::filesystem::path& Folder() const { return Content; }
  // The scratch folder.
  const std::filesystem::path& Scratch() const { return Root.Folder(); }

 private:
  std::filesystem::path Content;
  base::ScratchFolder Root;
  RemovalOnSignal Removal;
};
