/*
 * Checks that a media reference leads to the place where its item is stored. Locate parses the
 * reference text and owns the result of locateMedia, which is null when nothing is found. A media
 * item is located at an offset in the pack, where ZMediaHdrRdr can read its header; an article is
 * located at the start of its own file.
 */
#include <gtest/gtest.h>

#include <memory>

#include "content/media_header_reader.h"
#include "content/media_location.h"
#include "content_fixture.h"

namespace {

std::unique_ptr<ZMediaLocation> Locate(const std::string& reference) {
  ZCmdLine command(reference);
  return std::unique_ptr<ZMediaLocation>(locateMedia(command));
}

const std::string kContent = MX_CONTENT_DIR;

TEST_F(SampleContent, MediaReferenceIsLocatedAtItsHeaderInThePack) {
  const auto location = Locate("id=danube-say md=BITE viewer=5");
  ASSERT_NE(location, nullptr);
  EXPECT_EQ(location->DataFile, kContent + "/media/media.pak");
  EXPECT_GT(location->Offset, 0);
  EXPECT_EQ(location->MediaType, "BITE");
  EXPECT_EQ(location->Directory, kContent + "/sounds/");

  // DataFile and Offset must suffice to open the header. The name read from it, joined to
  // Directory and an extension, has to give a real file: DANUBE becomes sounds/DANUBE.WAV.
  ZMediaHdrRdr reader(location->DataFile.c_str(), location->Offset);
  ASSERT_EQ(reader.Status, 1);
  std::string name;
  ASSERT_EQ(reader.getExternalName(name), 1);
  EXPECT_EQ(name, "DANUBE");
  EXPECT_TRUE(std::filesystem::is_regular_file(location->Directory + name + ".WAV"))
      << location->Directory + name + ".WAV";
}

TEST_F(SampleContent, ArticleReferenceIsLocatedAtItsArticleFile) {
  const auto location = Locate("tag=ALMA seqnum=1 viewer=4");
  ASSERT_NE(location, nullptr);
  EXPECT_EQ(location->DataFile, kContent + "/articles/danube-facts.art");
  EXPECT_EQ(location->Offset, 0);
  EXPECT_EQ(location->MediaType, "ART");
  EXPECT_EQ(ZMediaHdrRdr(location->DataFile.c_str(), location->Offset).Status, 0);
}

TEST_F(SampleContent, LocationsAreEqualExactlyWhenTheyNameTheSameItem) {
  struct Case {
    const char* a;
    const char* b;
    bool equal;
  };
  // Equality goes by the item found, not by the wording: ids match in any case, md may be left
  // out, and Vienna is the same article by name, by number 102 or by tag ENCY with seqnum 2.
  const Case cases[] = {
      {"id=danube-delta md=PIC viewer=5", "viewer=5 id=DANUBE-DELTA", true},
      {"id=danube-delta md=PIC viewer=5", "id=danube-map md=ATLS viewer=5", false},
      {"tag=ENCY seqnum=2 viewer=4", "name=Vienna", true},
      {"tag=ENCY seqnum=2 viewer=4", "number=102", true},
      {"tag=ENCY seqnum=2 viewer=4", "tag=ENCY seqnum=1 viewer=4", false},
      {"id=vienna-skyline md=PIC viewer=5", "tag=ENCY seqnum=2 viewer=4", false},
  };
  for (const Case& c : cases) {
    const auto a = Locate(c.a);
    const auto b = Locate(c.b);
    ASSERT_TRUE(a && b) << c.a << " / " << c.b;
    EXPECT_EQ(*a == *b, c.equal) << c.a << " / " << c.b;
  }
}

TEST_F(SampleContent, ReferenceThatNamesNoStoredItemIsNotLocated) {
  for (const char* reference : {"id=no-such-item md=PIC viewer=5", "", "viewer=5",
                                "id=", "tag=ENCY seqnum=99 viewer=4", "name=Atlantis"}) {
    EXPECT_EQ(Locate(reference), nullptr) << '"' << reference << '"';
  }
}

TEST_F(ScratchContent, NothingIsLocatedWithoutAMediaPack) {
  EXPECT_EQ(Locate("id=danube-delta md=PIC viewer=5"), nullptr);
  // The scratch folder has no articles either, so a name that the sample content knows finds
  // nothing here.
  EXPECT_EQ(Locate("name=Danube"), nullptr);
}

}  // namespace
