#include "settings/cd_path.h"

#include <gtest/gtest.h>

namespace {

class CdPathTest : public ::testing::Test {
 protected:
  ~CdPathTest() override { SetContentFolder(Saved); }
  std::string Resolved(std::string path) {
    replaceCDPath(path);
    return path;
  }
  std::string Saved = ContentFolder();
};

TEST_F(CdPathTest, PlaceholderAndRelativePathsLandInTheContentFolder) {
  SetContentFolder("/srv/work");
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
  SetContentFolder("");
  EXPECT_EQ(ContentFolder(), ".");
  EXPECT_EQ(Resolved("%DISC%/world.tmx"), "./world.tmx");
}

}  // namespace
