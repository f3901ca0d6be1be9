/*
 * Keeps a list of bookmarks in step with a text file that others may write too. SplitFile and
 * BookmarkOf turn text into lines and bookmarks, and LineOf does the reverse. Add and Remove
 * change the lines in memory, queue the change in Pending and call Save, which makes the queued
 * changes again on the file as it now reads. Pending is emptied only after the file has been
 * replaced.
 */
#include "bookmarks.h"

#include <charconv>
#include <optional>

#include "file_lock.h"
#include "platform/settings/atomic_file.h"
#include "tab_fields.h"

namespace {

constexpr std::size_t kFields = 4;
constexpr std::size_t kFieldsWithPage = 5;

// The bookmark a line holds; nullopt for a line that is no bookmark.
std::optional<SavedBookmark> BookmarkOf(std::string_view line) {
  std::vector<std::string> fields;
  if (!SplitFields(line, fields)) return std::nullopt;
  if (fields.size() != kFields && fields.size() != kFieldsWithPage) return std::nullopt;
  if (fields[3].empty()) return std::nullopt;
  SavedBookmark bookmark{fields[0], ZBookmark(fields[3])};
  if (fields.size() == kFieldsWithPage) {
    const std::string& page = fields[4];
    const auto [end, ec] = std::from_chars(page.data(), page.data() + page.size(), bookmark.Page);
    // The number must fill the whole field and be at least 1: "12" passes, while "12x", "0" and an
    // empty field make the line no bookmark.
    if (page.empty() || ec != std::errc() || end != page.data() + page.size() || bookmark.Page < 1)
      return std::nullopt;
  }
  bookmark.Mark.SetTypeCode(fields[1].c_str());
  bookmark.Mark.Title = fields[2];
  return bookmark;
}

bool IsOtherLine(std::string_view line) { return line.empty() || line.front() == '#'; }

std::string LineOf(const SavedBookmark& b) {
  std::vector<std::string> fields = {b.Entry, b.Mark.TypeCode, b.Mark.Title, b.Mark.Reference};
  // Page 1 is left out, so the line has four fields and BookmarkOf gives it the default page 1
  // again.
  if (b.Page > 1) fields.push_back(std::to_string(b.Page));
  return JoinFields(fields);
}

struct ReadLines {
  std::vector<BookmarkStore::Line> Lines;
  std::string LineEnd = "\n";
};

// The file's lines, each as it stands without its line end. `problems` (when given) gets one
// text for each line that is no bookmark.
ReadLines SplitFile(const std::string& text, const std::string& name,
                    std::vector<std::string>* problems) {
  ReadLines read;
  const std::size_t firstEnd = text.find('\n');
  if (firstEnd != std::string::npos && firstEnd > 0 && text[firstEnd - 1] == '\r')
    read.LineEnd = "\r\n";
  std::size_t at = 0;
  // A line end at the end of the text makes no extra empty line: for "a\nb\n", `at` goes 0, 2, 4
  // and stops at the size, 4.
  for (int number = 1; at < text.size(); ++number) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(at, end - at);
    at = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const bool bookmark = !IsOtherLine(line) && BookmarkOf(line);
    if (!bookmark && !IsOtherLine(line) && problems) {
      problems->push_back(name + ":" + std::to_string(number) +
                          ": not a bookmark (entry, type code, title and reference separated by "
                          "tabs); the line is kept as it is");
    }
    read.Lines.push_back({std::move(line), bookmark});
  }
  return read;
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
  ReadLines read = SplitFile(*text, Path.string(), &problems);
  Lines = std::move(read.Lines);
  LineEnd = std::move(read.LineEnd);
  ListBookmarks();
}

bool BookmarkStore::Add(const SavedBookmark& bookmark, std::string& error) {
  Change change{true, LineOf(bookmark)};
  // Applied before it is queued, because the move into Pending takes its text away.
  Apply(change, Lines);
  Pending.push_back(std::move(change));
  ListBookmarks();
  return Save(error);
}

bool BookmarkStore::Remove(std::size_t index, std::string& error) {
  // `index` counts bookmarks only, as Items() does, so other lines are skipped here. The pointers
  // hold only until Apply changes Lines.
  std::vector<const Line*> marks;
  for (const Line& line : Lines) {
    if (line.IsBookmark) marks.push_back(&line);
  }
  if (index >= marks.size()) return true;
  // Which of the lines that read the same it is, counted from the top.
  Change change{false, marks[index]->Text};
  // For the lines A, B, A and index 2, one equal line stands above, so Occurrence is 1 and the
  // second A goes.
  for (std::size_t i = 0; i < index; ++i) change.Occurrence += marks[i]->Text == change.Text;
  Apply(change, Lines);
  Pending.push_back(std::move(change));
  ListBookmarks();
  return Save(error);
}

void BookmarkStore::Apply(const Change& change, std::vector<Line>& lines) const {
  if (change.Adds) {
    // IsBookmark is found by reading the text back, so it means the same here as for a line from
    // the file.
    lines.push_back({change.Text, BookmarkOf(change.Text).has_value()});
    return;
  }
  int occurrence = 0;
  for (auto line = lines.begin(); line != lines.end(); ++line) {
    if (!line->IsBookmark || line->Text != change.Text) continue;
    if (occurrence++ == change.Occurrence) {
      lines.erase(line);
      return;
    }
  }
  // Fewer such lines than there were: the last one goes, if another writer left one.
  for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
    if (line->IsBookmark && line->Text == change.Text) {
      // The base() of a reverse iterator is the element after the one it points to, so one step
      // further gives the line itself.
      lines.erase(std::next(line).base());
      return;
    }
  }
}

bool BookmarkStore::Save(std::string& error) {
  // Held until the return, across both the reading and the replacing, so that no other host that
  // takes the lock can write in between and have its change lost.
  const FileLock lock(Path);
  const std::optional<std::string> text = settings::ReadWholeFile(Path.string(), error);
  if (!text) return false;
  ReadLines now = SplitFile(*text, Path.string(), nullptr);
  // The order matters: each Occurrence was counted with the earlier changes already made. Removing
  // two equal lines from the top queues 0 twice.
  for (const Change& change : Pending) Apply(change, now.Lines);
  std::string written;
  for (const Line& line : now.Lines) written += line.Text + now.LineEnd;
  // On failure Lines and Pending stay as they are, so the next Save tries these changes again.
  if (!settings::ReplaceFile(Path.string(), written, error)) return false;
  Lines = std::move(now.Lines);
  LineEnd = std::move(now.LineEnd);
  Pending.clear();
  ListBookmarks();
  return true;
}

// Keeps the order of Lines, so that the n-th item is the n-th bookmark line, which Remove counts
// on. It has to run after each change to Lines.
void BookmarkStore::ListBookmarks() {
  Bookmarks.clear();
  for (const Line& line : Lines) {
    if (!line.IsBookmark) continue;
    if (std::optional<SavedBookmark> bookmark = BookmarkOf(line.Text))
      Bookmarks.push_back(std::move(*bookmark));
  }
}
