// The reader's bookmarks: kept in a list while the host runs and in a text file beside the
// profile (bookmarks.txt). Each line of the file is one bookmark: the entry point that shows it,
// its media type code, its title, its reference and, past the first page, the page it was made
// on, separated by tabs (tab_fields.h). Every other line (a comment, a line damaged by hand) is
// no bookmark and is kept.
//
// The file may be shared: the reader may edit it, and another host on the same profile may add
// or remove bookmarks while this one runs. So a change is never written from this host's copy:
// under the file's lock (file_lock.h) the file is read again, this host's changes since its last
// write are made to what it now holds, and that is written back. Lines that this host did not add
// or remove stay where they are and as they are, byte for byte.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/frame/bookmark.h"

struct SavedBookmark {
  std::string Entry;  // the entry point that shows it when the window does not take it
  ZBookmark Mark;     // as the article-media window made it, with the title the host gave it
  int Page = 1;       // the page of its article it was made on, 1 the first
};

class BookmarkStore {
 public:
  // Reads the file if there is one. Each line that is no bookmark adds "FILE:LINE: why" to
  // `problems`.
  BookmarkStore(std::filesystem::path file, std::vector<std::string>& problems);

  // In the order of the file.
  const std::vector<SavedBookmark>& Items() const { return Bookmarks; }
  const std::filesystem::path& File() const { return Path; }
  // Adds a bookmark at the end, or removes one, and writes the file, which brings in what other
  // writers changed meanwhile; false (with the reason in `error`) when the file could not be
  // read or written: the list has changed all the same, and the change is written with the next
  // one that can be.
  bool Add(const SavedBookmark& bookmark, std::string& error);
  bool Remove(std::size_t index, std::string& error);

  // One line of the file, as it stands there (without its line end).
  struct Line {
    std::string Text;
    bool IsBookmark = false;
  };
  // A change of this host's, made again on the file as it is read before each write: a line
  // added at the end, or the `Occurrence`-th bookmark line that reads `Text` removed.
  struct Change {
    bool Adds = false;
    std::string Text;
    int Occurrence = 0;
  };

 private:
  bool Save(std::string& error);
  void Apply(const Change& change, std::vector<Line>& lines) const;
  void ListBookmarks();

  std::filesystem::path Path;
  std::vector<Line> Lines;
  std::string LineEnd = "\n";  // the file's own, as its first line ends
  std::vector<Change> Pending;
  std::vector<SavedBookmark> Bookmarks;
};
