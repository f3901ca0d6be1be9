/*
 * Checks how placeholder and relative paths become paths below the content folder, and how paths
 * are resolved, confined and shown when symbolic links are involved. The link tests build small
 * trees in a scratch folder, gather the answers for a list of paths in one flat vector, and
 * compare them by position or as a whole. Setting the content folder has an effect even when its
 * name stays the same: names are found anew and refusals are reported anew.
 */
#include "settings/cd_path.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "support/scratch_folder.h"
#include "trace_capture.h"

namespace {

// Saved is filled before a test body runs and put back by the destructor, so a failed assertion in
// a test can't leave its folder set for the next one.
class CdPathTest : public ::testing::Test {
 protected:
  ~CdPathTest() override { SetContentFolder(Saved); }
  // replaceCDPath changes its argument in place; taking the path by value lets the tests pass
  // literals and compare the result.
  std::string Resolved(std::string path) {
    replaceCDPath(path);
    return path;
  }
  std::string Saved = ContentFolder();
};

TEST_F(CdPathTest, PlaceholderAndRelativePathsLandInTheContentFolder) {
  SetContentFolder("/srv/work");
  // The placeholder matches in any case, backslashes become slashes, and the separators after it
  // shrink to one, so "%DISC%//double.tmx" gives a single slash. An empty path stays empty and
  // does not turn into the folder.
  const struct {
    const char* path;
    const char* expected;
  } cases[] = {
      {"%DISC%/timeline/world.tmx", "/srv/work/timeline/world.tmx"},
      {"%disc%\\timeline\\world.tmx", "/srv/work/timeline/world.tmx"},
      {"%DISC%", "/srv/work"},
      {"%DISC%//double.tmx", "/srv/work/double.tmx"},
      {"timeline/us.tmx", "/srv/work/timeline/us.tmx"},
      {"%DISC%name.tmx", "/srv/work/%DISC%name.tmx"},  // not followed by a separator
      {"/absolute/file.tmx", "/absolute/file.tmx"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Resolved(c.path), c.expected) << c.path;

  SetContentFolder("/srv/work/");
  EXPECT_EQ(Resolved("%DISC%/a"), "/srv/work/a");
  EXPECT_EQ(Resolved("a"), "/srv/work/a");
}

TEST_F(CdPathTest, WithoutAContentFolderPathsStayInTheCurrentFolder) {
  // An empty folder name reads back as ".", which is why the placeholder path below comes out as
  // "./world.tmx".
  SetContentFolder("");
  EXPECT_EQ(ContentFolder(), ".");
  EXPECT_EQ(Resolved("%DISC%/world.tmx"), "./world.tmx");
}

// std::filesystem::weakly_canonical serves as the reference: RealPathOf must give the same path
// and fail on the same inputs.
TEST(RealPath, IsWhatTheLibraryFindsForEveryKindOfPath) {
  namespace fs = std::filesystem;
  const ScratchFolder scratch;
  const fs::path root = scratch.Folder();
  fs::create_directories(root / "dir/sub");
  scratch.Write("dir/file", "x");
  fs::create_symlink(root / "dir", root / "to-dir");
  // A relative target counts from the folder that holds the link, so this one needs no root,
  // unlike the absolute targets around it.
  fs::create_symlink("dir/file", root / "to-file");
  fs::create_symlink(root / "to-file", root / "to-link");
  fs::create_symlink(root / "none", root / "dangling");
  // Each of these two links leads to the other, so following them never reaches a file. A link may
  // be made before its target exists.
  fs::create_symlink(root / "loop-b", root / "loop-a");
  fs::create_symlink(root / "loop-a", root / "loop-b");
  for (const char* name :
       {"dir", "dir/", "dir/file", "dir/file/", "dir/sub/..", "dir/./file", "to-dir/sub",
        "to-dir/..", "to-file", "to-link", "dangling", "dangling/x", "loop-a", "missing",
        "missing/x/..", "to-dir/missing/file", "dir//file"}) {
    // Each name is tried as an absolute path in the scratch tree and as a path relative to the
    // current folder.
    for (const fs::path& path : {root / name, fs::path(name)}) {
      std::error_code real, library;
      EXPECT_EQ(RealPathOf(path, real), fs::weakly_canonical(path, library)) << path;
      // Whether there was an error is compared, not which one.
      EXPECT_EQ(bool(real), bool(library)) << path;
    }
  }
}

// A content folder named through a link, with a file, a link out of it and a link to nowhere.
TEST_F(CdPathTest, FolderNamesAreFoundOnceForEachFolderSet) {
  namespace fs = std::filesystem;
  const ScratchFolder scratch;
  const fs::path root = scratch.Folder();
  for (const char* folder : {"work/sub", "other"}) fs::create_directories(root / folder);
  scratch.Write("work/a.txt", "a");
  scratch.Write("other/a.txt", "a");
  scratch.Write("outside.txt", "x");
  fs::create_symlink(root / "outside.txt", root / "work/out");
  fs::create_symlink(root / "none", root / "work/dangling");
  fs::create_symlink(root / "work", root / "link");
  SetContentFolder((root / "link").string());
  std::vector<std::string> paths;
  for (const char* name : {"link/a.txt", "link/out", "link/dangling", "link/sub", "link/../x",
                           "work/a.txt", "outside.txt"})
    paths.push_back((root / name).string());
  // Each path adds two answers, so path i has its confined form at 2*i and its shown form at
  // 2*i+1: first[2] belongs to "link/out" and first[11] to "work/a.txt".
  const auto answers = [&] {
    std::vector<std::string> all;
    for (const std::string& path : paths)
      all.insert(all.end(), {ConfinedPath(path, "test"), ShownContentPath(path)});
    return all;
  };
  const std::vector<std::string> first = answers();
  EXPECT_EQ(first[0], paths[0]);
  EXPECT_EQ(first[2], "") << "the link out is refused";
  EXPECT_EQ(first[11], "a.txt") << "the real folder's file is shown inside it";
  // The link now leads to "other", but the content folder has not been set again, so "work" still
  // counts as the real folder.
  fs::remove(root / "link");
  fs::create_symlink(root / "other", root / "link");
  EXPECT_EQ(ShownContentPath(paths[5]), "a.txt") << "the names found first are kept";
  // The same name is set again, and this time it leads to "other". The file in "work" now lies
  // outside, so it is shown by its full real path.
  SetContentFolder((root / "link").string());
  EXPECT_EQ(ShownContentPath(paths[5]), fs::weakly_canonical(paths[5]).generic_string())
      << "and found again once the folder is set again";
}

// Files reached straight, through links in and out, a link to nowhere and links to folders are
// confined and shown as their real names say, each refusal reported once in a run.
TEST_F(CdPathTest, ListedFilesAreConfinedAsTheirRealNamesSay) {
  namespace fs = std::filesystem;
  const ScratchFolder scratch;
  const fs::path root = scratch.Folder() / "work";
  for (const char* folder : {"work/pictures/old", "outside"})
    fs::create_directories(scratch.Folder() / folder);
  for (const char* name :
       {"work/a.bmp", "work/pictures/b.bmp", "work/pictures/old/c.bmp", "outside/d.bmp"})
    scratch.Write(name, "x");
  fs::create_symlink("pictures/b.bmp", root / "in.bmp");
  fs::create_symlink(scratch.Folder() / "outside/d.bmp", root / "out.bmp");
  fs::create_symlink(root / "none.bmp", root / "pictures/dangling.bmp");
  fs::create_symlink("pictures", root / "to-pictures");
  fs::create_symlink(scratch.Folder() / "outside", root / "to-outside");
  SetContentFolder(root.string());
  std::vector<std::string> paths;
  // Order matters, since paths[8] is used below as "out.bmp". The empty last name gives the folder
  // itself with a trailing separator, not an empty path.
  for (const char* name :
       {"a.bmp", "pictures", "pictures/b.bmp", "pictures/old/c.bmp", "pictures/old/../b.bmp",
        "pictures//b.bmp", "pictures/b.bmp/", "in.bmp", "out.bmp", "pictures/dangling.bmp",
        "to-pictures/old/c.bmp", "to-outside/d.bmp", "to-outside", "missing.bmp",
        "pictures/missing/c.bmp", "a.bmp/x", ""})
    paths.push_back((root / name).string());
  const auto answers = [&] {
    std::vector<std::string> all;
    for (const std::string& path : paths) {
      // A fresh capture for each path puts its trace lines right behind its two answers, so
      // comparing the vectors also compares what was reported for which path.
      const TraceCapture trace;
      all.insert(all.end(), {ConfinedPath(path, "test"), ShownContentPath(path)});
      all.insert(all.end(), trace.Lines.begin(), trace.Lines.end());
    }
    return all;
  };
  // The count covers shown paths and trace lines too, so exactly four means that none of those is
  // empty.
  const std::vector<std::string> answered = answers();
  EXPECT_EQ(std::count(answered.begin(), answered.end(), ""), 4)
      << "the links out to a file and to a folder, a file through the latter, the link to nowhere";
  {
    const TraceCapture again;
    EXPECT_EQ(ConfinedPath(paths[8], "test"), "");
    EXPECT_TRUE(again.Lines.empty()) << "a refusal is reported once in a run";
  }
  SetContentFolder(root.string());  // a new run of the folder reports each refusal anew
  EXPECT_EQ(answers(), answered);
}

}  // namespace
