// The bookmarks file as the host keeps it: every field read back as it was written, the reader's
// own lines left where and as they are, and no line lost that another writer added or kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bookmarks.h"
#include "host_process.h"

namespace {

SavedBookmark Bookmark(const std::string& entry, const char* code, const std::string& title,
                       const std::string& reference, int page = 1) {
  SavedBookmark b{entry, ZBookmark(reference), page};
  b.Mark.SetTypeCode(code);
  b.Mark.Title = title;
  return b;
}

std::vector<std::string> Titles(const BookmarkStore& store) {
  std::vector<std::string> titles;
  for (const SavedBookmark& b : store.Items()) titles.push_back(b.Mark.Title);
  return titles;
}

struct FieldCase {
  const char* Name;
  SavedBookmark Written;
};
void PrintTo(const FieldCase& c, std::ostream* out) { *out << c.Name; }

const FieldCase kFieldCases[] = {
    {"TabInEntry", Bookmark("art\ticle", "ART", "Title", "name=x")},
    {"BackslashInEntry", Bookmark("art\\icle", "ART", "Title", "name=x")},
    {"NewlineInEntry", Bookmark("art\nicle", "ART", "Title", "name=x")},
    {"TabInTypeCode", Bookmark("article", "A\tR", "Title", "name=x")},
    {"BackslashInTypeCode", Bookmark("article", "A\\R", "Title", "name=x")},
    {"NewlineInTypeCode", Bookmark("article", "A\nR", "Title", "name=x")},
    {"TabInTitle", Bookmark("article", "ART", "Ti\ttle", "name=x")},
    {"BackslashInTitle", Bookmark("article", "ART", "C:\\Ti\\tle\\", "name=x")},
    {"NewlineInTitle", Bookmark("article", "ART", "Ti\ntle", "name=x")},
    {"TabInReference", Bookmark("article", "ART", "Title", "name=a\tb")},
    {"BackslashInReference", Bookmark("article", "ART", "Title", "name=a\\nb\\")},
    {"NewlineInReference", Bookmark("article", "ART", "Title", "name=a\nb")},
    {"EveryOneInEveryField", Bookmark("\t\\\n", "\\\t\n", "\n\t\\", "\\\\t\t\n", 7)},
};

class BookmarkFields : public ::testing::TestWithParam<FieldCase> {};

TEST_P(BookmarkFields, ReadBackAsWrittenOnOneLineOfTheFile) {
  const SavedBookmark& written = GetParam().Written;
  ScratchFolder folder;
  const auto file = folder / "bookmarks.txt";
  std::vector<std::string> problems;
  {
    BookmarkStore store(file, problems);
    std::string error;
    ASSERT_TRUE(store.Add(written, error)) << error;
  }
  const std::string text = ReadFile(file);
  EXPECT_EQ(text.find('\n'), text.size() - 1) << "one line: " << text;
  BookmarkStore read(file, problems);
  EXPECT_TRUE(problems.empty()) << problems.front();
  ASSERT_EQ(read.Items().size(), 1u) << text;
  const SavedBookmark& b = read.Items().front();
  EXPECT_EQ(b.Entry, written.Entry);
  EXPECT_EQ(std::string(b.Mark.TypeCode), std::string(written.Mark.TypeCode));
  EXPECT_EQ(b.Mark.Title, written.Mark.Title);
  EXPECT_EQ(b.Mark.Reference, written.Mark.Reference);
  EXPECT_EQ(b.Page, written.Page);
}

INSTANTIATE_TEST_SUITE_P(EachFieldEachCharacter, BookmarkFields, ::testing::ValuesIn(kFieldCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// The reader's own file: a comment at the top, a line that is no bookmark in the middle, a type
// code longer than a media type code, line ends of two bytes. A bookmark added and one removed
// change those two lines alone.
TEST(BookmarkFile, LinesTheHostDidNotWriteStayWhereAndAsTheyWere) {
  ScratchFolder folder;
  const auto file = folder / "bookmarks.txt";
  const std::string kept =
      "# my bookmarks\r\n"
      "picture\tPICTURE\tFrance\tid=flag-france md=FLAG viewer=5\r\n"
      "not a bookmark\r\n";
  WriteFile(file, kept + "article\tART\tDanube\tname=Danube\r\n\r\n# the end\r\n");
  std::vector<std::string> problems;
  BookmarkStore store(file, problems);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("bookmarks.txt:3: not a bookmark"), std::string::npos) << problems[0];
  ASSERT_EQ(Titles(store), (std::vector<std::string>{"France", "Danube"}));
  std::string error;
  ASSERT_TRUE(store.Remove(1, error)) << error;
  ASSERT_TRUE(store.Add(Bookmark("article", "ART", "Rome", "name=Rome", 3), error)) << error;
  EXPECT_EQ(ReadFile(file), kept + "\r\n# the end\r\narticle\tART\tRome\tname=Rome\t3\r\n");
}

// Two hosts on one profile: each reads the file at start, then both change it.
TEST(BookmarkFile, AnotherWritersChangesAreKeptAndShown) {
  ScratchFolder folder;
  const auto file = folder / "bookmarks.txt";
  WriteFile(file, "article\tART\tDanube\tname=Danube\narticle\tART\tRome\tname=Rome\n");
  std::vector<std::string> problems;
  BookmarkStore first(file, problems);
  BookmarkStore second(file, problems);
  std::string error;
  ASSERT_TRUE(second.Add(Bookmark("article", "ART", "Vienna", "name=Vienna"), error));
  ASSERT_TRUE(second.Remove(1, error));
  ASSERT_TRUE(first.Add(Bookmark("article", "ART", "Haydn", "name=Haydn"), error));
  EXPECT_EQ(Titles(first), (std::vector<std::string>{"Danube", "Vienna", "Haydn"}));
  // The one removed by the other is gone already: removing it again removes nothing else.
  BookmarkStore third(file, problems);
  ASSERT_TRUE(second.Remove(0, error));
  ASSERT_TRUE(third.Remove(0, error));
  EXPECT_EQ(ReadFile(file), "article\tART\tVienna\tname=Vienna\narticle\tART\tHaydn\tname=Haydn\n");
}

// A file that may not be written keeps the session's changes in memory; the next write that can
// be made carries them all.
TEST(BookmarkFile, ChangesThatCouldNotBeWrittenGoWithTheNextWrite) {
  ScratchFolder folder;
  const auto file = folder / "bookmarks.txt";
  std::vector<std::string> problems;
  BookmarkStore store(file, problems);
  namespace fs = std::filesystem;
  WriteFile(file, "");
  fs::permissions(file, fs::perms::owner_read);
  std::string error;
  EXPECT_FALSE(store.Add(Bookmark("article", "ART", "Danube", "name=Danube"), error));
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(Titles(store), (std::vector<std::string>{"Danube"}));
  ASSERT_TRUE(store.Add(Bookmark("article", "ART", "Rome", "name=Rome"), error)) << error;
  EXPECT_EQ(ReadFile(file), "article\tART\tDanube\tname=Danube\narticle\tART\tRome\tname=Rome\n");
}

}  // namespace
