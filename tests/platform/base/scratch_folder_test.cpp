/*
 * Checks the life of a scratch folder: made under a unique name, filled through Write, and removed
 * with its contents when the object goes. Failures to make or write are thrown as
 * filesystem_error.
 */
#include "base/scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/file_bytes.h"

namespace {

namespace fs = std::filesystem;

TEST(ScratchFolder, IsAFreshFolderOfItsOwnAndGoesWithEverythingInIt) {
  fs::path kept;
  {
    const base::ScratchFolder a("mx-scratch-test");
    const base::ScratchFolder b("mx-scratch-test");
    EXPECT_NE(a.Folder(), b.Folder());
    EXPECT_TRUE(fs::is_empty(a.Folder()));
    EXPECT_EQ(a.Folder().parent_path(), fs::temp_directory_path());
    EXPECT_EQ(a.Folder().filename().string().rfind("mx-scratch-test-", 0), 0u);
    // Write makes the folders on the way. The explicit length 7 carries the zero byte into the
    // file.
    const std::string file = a.Write("deep/er/file.txt", std::string("one\0two", 7));
    EXPECT_EQ(file, a.File("deep/er/file.txt"));
    EXPECT_EQ(ReadText(a / "deep/er/file.txt"), std::string("one\0two", 7));
    // The path is copied out because the folder is removed at the closing brace.
    kept = a.Folder();
  }
  EXPECT_FALSE(fs::exists(kept));
}

TEST(ScratchFolder, SaysWhenItCannotBeMadeOrWritten) {
  const base::ScratchFolder scratch("mx-scratch-test");
  EXPECT_THROW(base::ScratchFolder("x", scratch / "missing"), fs::filesystem_error);
  EXPECT_THROW(base::MakeUniqueFolder(scratch / "missing", "x"), fs::filesystem_error);
  scratch.Write("file", "");
  // A plain file stands where a folder would be needed.
  EXPECT_THROW(scratch.Write("file/inside", "text"), fs::filesystem_error);
  const fs::path made = base::MakeUniqueFolder(scratch.Folder(), "kept");
  EXPECT_TRUE(fs::is_directory(made));
}

}  // namespace
