/*
 * Checks how content paths are accepted, resolved below the content folder and redirected to a
 * writable copy. The first two tests work on path texts and a made-up folder, while the last
 * follows one file from being read in place, through being copied on request, to being read from
 * the copy. The folders set here outlast a test, so the tests that change them set them again at
 * their end.
 */
#include "media/content_path.h"

#include <gtest/gtest.h>

#include "content_fixture.h"

namespace {

TEST(ContentPath, OnlyRelativePathsThatStayInsideTheFolderAreAccepted) {
  struct Case {
    const char* path;
    bool inside;
  };
  // Whole ".." components count, not names that begin with two dots, so "a/..b" passes.
  // "headers/.." fails because it names the folder itself, not something in it.
  const Case cases[] = {
      {"headers/encyclopedia.hdr", true},
      {"a", true},
      {"./sounds/x.wav", true},
      {"..hidden/a", true},
      {"a/..b", true},
      {"..", false},
      {"../outside.hdr", false},
      {"headers/../../outside.hdr", false},
      {"headers/..", false},
      {"/etc/passwd", false},
      {"", false},
      {"headers\\..\\..\\x", false},
      {"C:/x", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(content::IsInsideContentFolder(c.path), c.inside) << '"' << c.path << '"';
  }
  // The length is given because a view made from the literal alone would end at the NUL and test
  // just "a", which is accepted.
  EXPECT_FALSE(content::IsInsideContentFolder(std::string_view("a\0b", 3)));
}

TEST(ContentPath, ResolvedPathsLieInTheContentFolderOrAreEmpty) {
  SetContentFolder("/srv/work");
  EXPECT_EQ(content::ContentRoot(), "/srv/work/");
  EXPECT_EQ(content::ResolveContentPath("headers/a.hdr"), "/srv/work/headers/a.hdr");
  EXPECT_EQ(content::ResolveContentPath("../a.hdr"), "");
  EXPECT_EQ(content::ResolveContentPath("/etc/passwd"), "");
  // A folder given with its slash must not yield "/srv/work//a".
  SetContentFolder("/srv/work/");
  EXPECT_EQ(content::ResolveContentPath("a"), "/srv/work/a");
  SetContentFolder(MX_CONTENT_DIR);
}

// A run reads the content folder where it is and changes only its own copies of its files.
TEST_F(ScratchContent, ChangedFilesAreTheRunsOwnCopiesAndAreReadFromThere) {
  const ScratchFolder writable;
  SetWritableFolder(writable.Folder().string());
  WriteText(root / "headers/a.hdr", "Line one\n");
  EXPECT_EQ(content::ResolveContentPath("headers/a.hdr"), (root / "headers/a.hdr").string());

  const std::string copy = content::WritableContentPath("./headers/a.hdr");
  EXPECT_EQ(copy, (writable.Folder() / "headers/a.hdr").string());
  EXPECT_EQ(ReadText(copy), "Line one\n");
  // The new text makes a second copying visible, as that would bring back "Line one".
  WriteText(copy, "Stamped\n");
  EXPECT_EQ(content::WritableContentPath("headers/a.hdr"), copy) << "copied once";
  EXPECT_EQ(ReadText(copy), "Stamped\n");
  EXPECT_EQ(content::ResolveContentPath("headers/a.hdr"), copy) << "read from the copy";
  EXPECT_EQ(ReadText(root / "headers/a.hdr"), "Line one\n");
  EXPECT_EQ(ShownContentPath(copy), "headers/a.hdr");

  const std::string missing = content::WritableContentPath("headers/none.hdr");
  EXPECT_EQ(missing, (writable.Folder() / "headers/none.hdr").string());
  EXPECT_FALSE(std::filesystem::exists(missing)) << "nothing to copy, nothing made";
  EXPECT_EQ(content::WritableContentPath("../outside.hdr"), "");
  SetWritableFolder({});
  EXPECT_EQ(content::WritableContentPath("headers/a.hdr"), (root / "headers/a.hdr").string())
      << "without a writable folder, the content folder's own file";
}

}  // namespace
