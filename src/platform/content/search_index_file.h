// The search index that `mxcontent build` writes into a content folder (search.idx): what it is
// stamped with, and the file mapped for reading in place. The index stands for the folder's
// articles while the stamps it holds are those of the articles' folder as it is now: an article
// file added, removed or saved anew (a new name renamed over it) changes the folder's stamp, and
// so does a copy of the work (its folders are new ones).
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "search_index_format.h"

namespace content {

inline constexpr const char* kSearchIndexFile = "search.idx";

// The stamps of what the index of the content folder is made from, as they stand now.
std::vector<SearchIndexStamp> SearchIndexStamps();

// A regular file of the content mapped read-only, for as long as the object lives.
class MappedFile {
 public:
  // None when the path (inside the content folder, confined as every content path is) is no
  // regular file, is empty or cannot be mapped.
  static std::unique_ptr<const MappedFile> Open(const std::string& path);
  ~MappedFile();
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;

  std::span<const std::uint8_t> Bytes() const { return {Start, Size}; }

 private:
  MappedFile(const std::uint8_t* start, std::size_t size) : Start(start), Size(size) {}
  const std::uint8_t* Start;
  std::size_t Size;
};

}  // namespace content
