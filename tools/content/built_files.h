// The files that a build of a content folder wrote, kept in a list in the folder (.mxcontent-files)
// so that the next build removes those it no longer writes (an article renamed, a hand-made file
// taken away), and nothing else.
#pragma once

#include <set>
#include <string>

#include "output_folder.h"

inline constexpr const char* kBuiltFilesList = ".mxcontent-files";

class BuiltFiles {
 public:
  // Reads the list that an earlier build left in the folder, if any: the paths in it that stay
  // inside the folder.
  explicit BuiltFiles(OutputFolder& folder);

  // Whether the folder was made by a build: it has the list.
  bool FolderWasBuilt() const { return HadList; }
  // Notes a file written now, by its path inside the folder.
  void Wrote(const std::string& path) { Now.insert(path); }
  // Removes the files of the earlier list that were not written now (none through a symbolic
  // link), so that what the build writes of the folder afterwards sees it as it stays.
  void RemoveStale();
  // Removes them when that is not done yet, and writes the new list. Throws std::runtime_error
  // when the list cannot be written.
  void Finish();

 private:
  OutputFolder& Folder;
  std::set<std::string> Before;
  std::set<std::string> Now;
  bool HadList = false;
  bool Removed = false;
};
