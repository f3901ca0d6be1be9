/*
 * Checks which paths count as inside the content folder and where they resolve to. The first test
 * judges the path text alone, the second joins accepted paths to the root, and the last two use
 * real files: copies made in a writable folder, and links that stay inside or lead out. A refused
 * path resolves to an empty string. The content and writable folders are settings that outlast a
 * test, so each test or its fixture has to restore them.
 */
#include <gtest/gtest.h>

#include "content_fixture.h"
#include "platform/settings/trace_capture.h"
#include "settings/cd_path.h"

namespace {

TEST(ContentPath, OnlyRelativePathsThatStayInsideTheFolderAreAccepted) {
  struct Case {
    const char* path;
    bool inside;
  };
  // Dots matter only as a whole path part: "..hidden/a" and "a/..b" are ordinary names.
  // "headers/.." is refused although it does not climb out, because it names the content folder
  // itself and nothing in it.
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
  // The explicit length keeps the zero byte in the view; a plain literal would end at "a" and be
  // accepted.
  EXPECT_FALSE(content::IsInsideContentFolder(std::string_view("a\0b", 3)));
}

TEST(ContentPath, ResolvedPathsLieInTheContentFolderOrAreEmpty) {
  SetContentFolder("/srv/work");
  EXPECT_EQ(content::ContentRoot(), "/srv/work/");
  EXPECT_EQ(content::ResolveContentPath("headers/a.hdr"), "/srv/work/headers/a.hdr");
  EXPECT_EQ(content::ResolveContentPath("../a.hdr"), "");
  EXPECT_EQ(content::ResolveContentPath("/etc/passwd"), "");
  SetContentFolder("/srv/work/");
  EXPECT_EQ(content::ResolveContentPath("a"), "/srv/work/a");
  // This test has no fixture to put the sample folder back, and later tests would otherwise look
  // in /srv/work.
  SetContentFolder(MX_CONTENT_DIR);
}

// A run reads the content folder where it is and changes only its own copies of its files.
TEST_F(ScratchContent, ChangedFilesAreTheRunsOwnCopiesAndAreReadFromThere) {
  const ScratchFolder writable;
  SetWritableFolder(writable.Folder().string());
  WriteText(root / "headers/a.hdr", "Line one\n");
  EXPECT_EQ(content::ResolveContentPath("headers/a.hdr"), (root / "headers/a.hdr").string());

  // The leading "./" must not lead to a second copy: the plain spelling below has to give this
  // same path and leave the changed text alone.
  const std::string copy = content::WritableContentPath("./headers/a.hdr");
  EXPECT_EQ(copy, (writable.Folder() / "headers/a.hdr").string());
  EXPECT_EQ(ReadText(copy), "Line one\n");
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
  // The fixture restores only the content folder, so the writable folder is cleared here, before
  // its scratch folder goes away.
  SetWritableFolder({});
  EXPECT_EQ(content::WritableContentPath("headers/a.hdr"), (root / "headers/a.hdr").string())
      << "without a writable folder, the content folder's own file";
}

// Links inside the content folder are followed only as far as the folder goes: a file or a
// folder that leads out of it, or a link that leads nowhere, is refused with a report, whether a
// reader of content data or a profile path (replaceCDPath) names it.
TEST_F(ScratchContent, LinksThatLeadOutOfTheContentFolderAreRefusedWithAReport) {
  namespace fs = std::filesystem;
  const ScratchFolder outside;
  WriteText(outside.Folder() / "secret.txt", "secret");
  WriteText(root / "headers/a.hdr", "header");
  fs::create_symlink(outside.File("secret.txt"), root / "headers/out.hdr");
  fs::create_symlink(outside.Folder(), root / "outdir");
  fs::create_symlink(root / "headers/a.hdr", root / "headers/in.hdr");
  fs::create_symlink("headers", root / "headers-again");
  fs::create_symlink(outside.File("gone.txt"), root / "headers/gone.hdr");
  fs::create_symlink("loop.hdr", root / "headers/loop.hdr");
  // A missing file still resolves, as headers/none.hdr shows, but a link whose target is missing
  // is refused. An accepted link keeps its own path and is not replaced by its target. loop.hdr
  // points to itself and so leads nowhere.
  const struct {
    const char* path;
    bool read;
  } cases[] = {
      {"headers/a.hdr", true},    {"headers/in.hdr", true},    {"headers-again/a.hdr", true},
      {"headers/none.hdr", true}, {"headers/out.hdr", false},  {"outdir/secret.txt", false},
      {"outdir", false},          {"headers/gone.hdr", false}, {"headers/loop.hdr", false},
  };
  for (const auto& c : cases) {
    // A fresh capture for each case keeps the count to one path, which is asked for twice below:
    // through replaceCDPath and through ResolveContentPath.
    TraceCapture trace;
    std::string disc = std::string("%DISC%/") + c.path;
    replaceCDPath(disc);
    const std::string resolved = content::ResolveContentPath(c.path);
    if (c.read) {
      EXPECT_EQ(resolved, (root / c.path).string()) << c.path;
      EXPECT_EQ(disc, (root / c.path).string()) << c.path;
      EXPECT_TRUE(trace.Lines.empty()) << c.path;
    } else {
      EXPECT_EQ(resolved, "") << c.path;
      EXPECT_EQ(disc, "") << c.path;
      ASSERT_EQ(trace.Lines.size(), 1u) << c.path << ": reported once, though asked for twice";
      EXPECT_EQ(trace.Lines[0].rfind("report \"" + std::string(c.path) + " ", 0), 0u)
          << trace.Lines[0];
    }
  }
  std::string own = outside.File("secret.txt");
  replaceCDPath(own);
  EXPECT_EQ(own, outside.File("secret.txt")) << "a path of the user's own, outside the folder";
}

}  // namespace
