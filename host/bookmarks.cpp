/*
 * Turns bookmarks into lines of text and back. The constructor sorts the file's lines into
 * bookmarks and other lines, and Add and Remove change the list in memory first and then have Save
 * write both groups out. Escaped and SplitLine must stay exact inverses, or a saved field would
 * come back changed.
 */
#include "bookmarks.h"

#include <sstream>

#include "platform/settings/atomic_file.h"

namespace {

constexpr char kSeparator = '\t';
constexpr int kFields = 4;

std::string Escaped(const std::string& field) {
  std::string out;
  for (const char c : field) {
    // The backslash is doubled so that a backslash followed by a letter t in a title is not read
    // back as a tab.
    if (c == '\\') {
      out += "\\\\";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\n') {
      out += "\\n";
    } else {
      out += c;
    }
  }
  return out;
}

// The fields of a bookmark line; false for a line that is no bookmark.
bool SplitLine(const std::string& line, std::vector<std::string>& fields) {
  // Starts with one empty field and each separator opens another, so three tabs make the four
  // fields needed.
  fields.assign(1, {});
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == kSeparator) {
      fields.emplace_back();
    } else if (c != '\\') {
      // Steps on to the character after the backslash; a backslash at the end of the line, or
      // before any other character, rejects the whole line.
      fields.back() += c;
    } else if (++i < line.size() && (line[i] == '\\' || line[i] == 't' || line[i] == 'n')) {
      fields.back() += line[i] == 't' ? '\t' : line[i] == 'n' ? '\n' : '\\';
    } else {
      return false;
    }
  }
  // Entry, type code and title may be empty, but a bookmark without a reference is refused.
  return fields.size() == kFields && !fields[3].empty();
}

}  // namespace

BookmarkStore::BookmarkStore(std::filesystem::path file, std::vector<std::string>& problems)
    : Path(std::move(file)) {
  std::string error;
  const std::optional<std::string> text = settings::ReadWholeFile(Path.string(), error);
  if (!text) {
    problems.push_back(Path.string() + ": " + error);
    return;
  }
  std::istringstream lines(*text);
  int number = 0;
  std::vector<std::string> fields;
  for (std::string line; std::getline(lines, line);) {
    // Counts blank and comment lines too, so that the number in a problem matches the line in the
    // file.
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line.front() == '#') {
      OtherLines.push_back(line);
    } else if (SplitLine(line, fields)) {
      SavedBookmark bookmark{fields[0], ZBookmark(fields[3])};
      bookmark.Mark.SetTypeCode(fields[1].c_str());
      bookmark.Mark.Title = fields[2];
      Bookmarks.push_back(std::move(bookmark));
    } else {
      OtherLines.push_back(line);
      problems.push_back(Path.string() + ":" + std::to_string(number) +
                         ": not a bookmark (entry, type code, title and reference separated by "
                         "tabs); the line is kept as it is");
    }
  }
}

bool BookmarkStore::Add(SavedBookmark bookmark, std::string& error) {
  Bookmarks.push_back(std::move(bookmark));
  return Save(error);
}

bool BookmarkStore::Remove(std::size_t index, std::string& error) {
  // An index past the end counts as success and leaves the file untouched.
  if (index >= Bookmarks.size()) return true;
  Bookmarks.erase(Bookmarks.begin() + static_cast<std::ptrdiff_t>(index));
  return Save(error);
}

bool BookmarkStore::Save(std::string& error) const {
  std::string text;
  // Other lines come first, so a comment that stood between two bookmarks moves above them at the
  // next save.
  for (const std::string& line : OtherLines) text += line + "\n";
  for (const SavedBookmark& b : Bookmarks) {
    text += Escaped(b.Entry) + kSeparator + Escaped(b.Mark.TypeCode) + kSeparator +
            Escaped(b.Mark.Title) + kSeparator + Escaped(b.Mark.Reference) + "\n";
  }
  return settings::ReplaceFile(Path.string(), text, error);
}
