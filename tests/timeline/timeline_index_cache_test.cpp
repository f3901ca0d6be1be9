/*
 * Checks that the cache hands out one shared copy of an index while its file stays unchanged,
 * reads afresh once the file or the content folder changes, and keeps nothing for a file without
 * events. Each test writes index files into a scratch folder set as the content folder, looks them
 * up by name, and compares the pointers returned or the first event's name. The lookups of a test
 * share one cache, so their order matters.
 */
#include "timeline/timeline_index_cache.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>

#include "index_file_writer.h"
#include "platform/settings/cd_path.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using testing_index::Bytes;
using testing_index::IndexBytes;

class TimelineIndexCacheTest : public ::testing::Test {
 protected:
  void SetUp() override { SetContentFolder(Scratch.Folder().string()); }
  void TearDown() override { SetContentFolder(Before); }

  // The index of one event of that year and name.
  std::string Write(const char* file, float year, const char* name) {
    return Scratch.Write(file, IndexBytes({{1, 2, year, name}}));
  }
  // A null result becomes "(none)", so a failed lookup shows as a mismatch of names instead of a
  // null dereference.
  static std::string NameOf(const std::shared_ptr<const MxTimelineData>& data) {
    return data ? data->Name(data->Events[0]) : "(none)";
  }

  // Read while the fixture is constructed, before SetUp changes the folder, so TearDown can
  // restore the earlier one.
  std::string Before = ContentFolder();
  ScratchFolder Scratch;
  MxTimelineIndexCache Cache;
};

TEST_F(TimelineIndexCacheTest, AFileIsReadOnceWhileItStaysAsItWas) {
  Write("world.tmx", 1815.0f, "Congress");
  const auto first = Cache.Find("%DISC%/world.tmx");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Count, 1);
  // Compares addresses, so a second read with equal contents would fail here.
  EXPECT_EQ(Cache.Find("%DISC%/world.tmx"), first);
  EXPECT_EQ(Cache.Find("world.tmx"), first) << "the same file, however the profile names it";
}

// Each change to the file, in place or by a new file under its name, is read at the next lookup;
// whoever holds the events read before keeps them as they were.
TEST_F(TimelineIndexCacheTest, AChangedFileIsReadAgain) {
  const struct {
    const char* Change;
    std::function<void(const std::string& path)> Make;
    const char* Now;
  } changes[] = {
      {"rewritten in place, same size",
       [this](const std::string& path) {
         const fs::file_time_type written = fs::last_write_time(path);
         Write("world.tmx", 1900.0f, "Other");
         // Two quick writes may get the same file time; a second's step makes the times differ.
         fs::last_write_time(path, written + std::chrono::seconds(1));
       },
       "Other"},
      {"replaced by another file",
       [this](const std::string& path) {
         Write("next.tmx", 1900.0f, "Other");
         fs::rename(Scratch.Folder() / "next.tmx", path);
       },
       "Other"},
      {"grown", [this](const std::string&) { Write("world.tmx", 1900.0f, "Other, longer"); },
       "Other, longer"},
  };
  for (const auto& c : changes) {
    SCOPED_TRACE(c.Change);
    // From the second round on, this write is itself a change: the cache still holds "Other" from
    // the round before.
    const std::string path = Write("world.tmx", 1815.0f, "Congress");
    const auto before = Cache.Find("world.tmx");
    ASSERT_EQ(NameOf(before), "Congress");
    c.Make(path);
    const auto after = Cache.Find("world.tmx");
    EXPECT_EQ(NameOf(after), c.Now);
    EXPECT_EQ(NameOf(before), "Congress");
    EXPECT_EQ(Cache.Find("world.tmx"), after);
  }
}

// A file that gives no events is tried again at every lookup, so that it is read once it does.
TEST_F(TimelineIndexCacheTest, NoEventsAreKeptForAFileThatGivesNone) {
  EXPECT_EQ(Cache.Find("world.tmx"), nullptr) << "missing";
  EXPECT_EQ(Cache.Find(""), nullptr) << "no name";
  Scratch.Write("world.tmx", Bytes().U32(0).Data);
  EXPECT_EQ(Cache.Find("world.tmx"), nullptr) << "count 0";
  Write("world.tmx", 1815.0f, "Congress");
  EXPECT_EQ(NameOf(Cache.Find("world.tmx")), "Congress");
  // The cache has just returned "Congress", so the null below shows that remembered events do not
  // outlive their file.
  fs::remove(Scratch.Folder() / "world.tmx");
  EXPECT_EQ(Cache.Find("world.tmx"), nullptr) << "removed";
}

TEST_F(TimelineIndexCacheTest, ANameIsTheFileOfTheContentFolderOfTheTime) {
  Write("world.tmx", 1815.0f, "Here");
  ASSERT_EQ(NameOf(Cache.Find("world.tmx")), "Here");
  ScratchFolder other;
  other.Write("world.tmx", IndexBytes({{1, 2, 1900.0f, "There"}}));
  // Both folders hold a world.tmx, so going by the given name alone would still answer "Here".
  SetContentFolder(other.Folder().string());
  EXPECT_EQ(NameOf(Cache.Find("world.tmx")), "There");
}

}  // namespace
