// The reader's bookmarks: kept in a list while the host runs and in a text file beside the
// profile (bookmarks.txt), rewritten whole after every change. Each line of the file is one
// bookmark: the entry point that shows it, its media type code, its title and its reference,
// separated by tabs (a tab, line break or backslash inside a field is written \t, \n or \\).
// Lines that are no bookmark (comments, or lines damaged by hand) are kept as they are.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/frame/bookmark.h"

struct SavedBookmark {
  std::string Entry;  // the entry point that shows it when the window does not take it
  ZBookmark Mark;     // as the article-media window made it, with the title the host gave it
};

class BookmarkStore {
 public:
  // Reads the file if there is one. Each line that is no bookmark adds "FILE:LINE: why" to
  // `problems`; it is kept, and written back with the bookmarks.
  BookmarkStore(std::filesystem::path file, std::vector<std::string>& problems);

  const std::vector<SavedBookmark>& Items() const { return Bookmarks; }
  const std::filesystem::path& File() const { return Path; }
  // Adds a bookmark at the end, or removes one, and rewrites the file; false (with the reason
  // in `error`) when the file could not be written: the list has changed all the same.
  bool Add(SavedBookmark bookmark, std::string& error);
  bool Remove(std::size_t index, std::string& error);

 private:
  bool Save(std::string& error) const;

  std::filesystem::path Path;
  std::vector<SavedBookmark> Bookmarks;
  std::vector<std::string> OtherLines;  // kept as read, written first
};
