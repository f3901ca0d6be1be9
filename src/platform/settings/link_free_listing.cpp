/*
 * Walks a relative path one name at a time and looks each name up in the listing of the folder
 * before it. Listings are read from disk on first request and kept for the life of the object,
 * failures included, so later changes on disk go unnoticed. A folder's own listing is requested
 * only after its name was found as a folder in its parent's.
 */
#include "link_free_listing.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <utility>

LinkFreeListing::LinkFreeListing(std::filesystem::path root) : Root(std::move(root)) {}

bool LinkFreeListing::LeadsStraightTo(std::string_view relative) {
  if (relative.empty()) return false;
  bool isFolder = true;
  // The bound includes the size so that a trailing slash yields one more, empty name, which is
  // refused: for "a/" start reaches 2, the size.
  for (std::size_t start = 0; start <= relative.size();) {
    const std::size_t end = std::min(relative.find('/', start), relative.size());
    const std::string_view name = relative.substr(start, end - start);
    if (!isFolder || name.empty() || name == "." || name == "..") return false;
    // The folder that holds `name`, relative to the root: what comes before it.
    const std::optional<Entries>& entries = Listing(relative.substr(0, start > 0 ? start - 1 : 0));
    if (!entries) return false;
    const auto found = entries->find(name);
    if (found == entries->end()) return false;
    isFolder = found->second;
    start = end + 1;
  }
  return true;
}

const std::optional<LinkFreeListing::Entries>& LinkFreeListing::Listing(std::string_view relative) {
  if (const auto known = Listings.find(relative); known != Listings.end()) return known->second;
  std::optional<Entries>& listed = Listings[std::string(relative)];
  const std::filesystem::path folder = relative.empty() ? Root : Root / relative;
  // The folder itself is opened as it is named, never through a link put in its place.
  const int file = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (file < 0) return listed;
  DIR* listing = ::fdopendir(file);
  if (!listing) {
    ::close(file);
    return listed;
  }
  Entries entries;
  while (const dirent* entry = ::readdir(listing)) {
    // Links and entries of unknown type are left out, so a path through them fails the lookup.
    if (entry->d_type == DT_DIR || entry->d_type == DT_REG)
      entries.emplace(entry->d_name, entry->d_type == DT_DIR);
  }
  ::closedir(listing);
  listed = std::move(entries);
  return listed;
}
