#include "media/content_path.h"

#include <gtest/gtest.h>

#include "content_fixture.h"

namespace {

TEST(ContentPath, OnlyRelativePathsThatStayInsideTheFolderAreAccepted) {
  struct Case {
    const char* path;
    bool inside;
  };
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
  SetContentFolder(MX_CONTENT_DIR);
}

}  // namespace
