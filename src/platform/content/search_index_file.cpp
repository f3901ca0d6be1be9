/*
 * Takes the stamps that tell whether a search index still fits its articles, and maps content
 * files into memory for reading.
 */
#include "search_index_file.h"

#include <sys/mman.h>

#include "../base/regular_file.h"
#include "../settings/cd_path.h"

namespace content {
namespace {

// What the index is made from: the folder that the article library reads the articles from.
constexpr const char* kStamped[] = {"articles"};

}  // namespace

std::vector<SearchIndexStamp> SearchIndexStamps() {
  std::vector<SearchIndexStamp> stamps;
  for (const char* path : kStamped)
    stamps.push_back({path, base::StampOf(ResolveContentPath(path))});
  return stamps;
}

std::unique_ptr<const MappedFile> MappedFile::Open(const std::string& path) {
  const std::string confined = ResolveContentPath(path);
  if (confined.empty()) return nullptr;
  const base::RegularFile file = base::RegularFile::Open(confined);
  // mmap refuses a length of 0, so an empty file is turned away first.
  if (!file || file.Size() == 0) return nullptr;
  const auto size = static_cast<std::size_t>(file.Size());
  // A mapping stays valid after its descriptor is closed, so `file` need not outlive this
  // function.
  void* start = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file.Descriptor(), 0);
  if (start == MAP_FAILED) return nullptr;
  return std::unique_ptr<const MappedFile>(
      new MappedFile(static_cast<const std::uint8_t*>(start), size));
}

MappedFile::~MappedFile() { munmap(const_cast<std::uint8_t*>(Start), Size); }

}  // namespace content
