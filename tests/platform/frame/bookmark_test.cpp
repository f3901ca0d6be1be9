/*
 * Checks how a bookmark, made of a type code, a title and a reference string, is turned into the
 * name of the entry point that shows it. The code decides first, then the md key in the reference,
 * and for article references the database tag checked against the profile's displayed databases.
 * Besides fixed cases, the media lines of all the sample articles are run through the same rules.
 * A last test covers what copying and assigning keep.
 */
#include "frame/bookmark.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>

#include "settings/profile.h"
#include "support/scratch_folder.h"

namespace {

// Runs with a profile whose displayed databases are those of the sample work. The profile lives
// in a folder of the test's own, as ctest runs the tests of this fixture side by side.
class BookmarkWithProfile : public ::testing::Test {
 protected:
  // ENCY and BIOG are displayed and ALMA is not, which is what separates articles from facts in
  // the tests below.
  void SetUp() override {
    ZProfile::SetProfilePath(Scratch.Write("profile.ini", "[Rlartdlg]\nDisplayDB=ENCY BIOG\n"));
  }
  // The profile path is global, so it is reset to keep later tests in the same process from using
  // this scratch file.
  void TearDown() override { ZProfile::SetProfilePath(""); }

  ScratchFolder Scratch;
};

// Sets code and reference and leaves the title empty, as it plays no part in choosing the entry
// point.
ZBookmark Make(const char* code, const char* reference) {
  ZBookmark bookmark(reference);
  bookmark.SetTypeCode(code);
  return bookmark;
}

// The entry points that show each kind of item.
const std::map<std::string, std::string> kEntryOfCode = {
    {"ART", "article"},    {"FACT", "fact"},      {"PIC", "picture"}, {"FLAG", "picture"},
    {"VID", "video"},      {"ANIM", "video"},     {"SLDS", "video"},  {"AUD", "waveaudio"},
    {"BITE", "waveaudio"}, {"MIDI", "midiaudio"}, {"ATLS", "atlas"},  {"EVNT", "timeline"},
};

TEST(Bookmark, TypeCodeOrElseTheMdKeyNamesTheEntryPoint) {
  // Each code is tried twice, once as the type code with no md key and once as the md key with no
  // type code; both must give the same name.
  for (const auto& [code, entry] : kEntryOfCode) {
    EXPECT_EQ(Make(code.c_str(), "viewer=5").GetEntryName(), entry) << code;
    EXPECT_EQ(ZBookmark("id=x md=" + code + " viewer=5").GetEntryName(), entry) << code;
  }
  EXPECT_EQ(Make("PIC", "id=x md=MIDI").GetEntryName(), "picture") << "the type code comes first";
  EXPECT_EQ(Make("xxxx", "id=x").GetEntryName(), "");
  EXPECT_EQ(Make("pic", "id=x").GetEntryName(), "") << "codes compare with their case";
  // An md value outside the known codes gives an empty name, just as an unknown type code does.
  EXPECT_EQ(ZBookmark("id=x md=WAVE viewer=5").GetEntryName(), "");
}

TEST_F(BookmarkWithProfile, ArticleReferenceWithoutCodeIsAnArticleOrAFactByItsDatabase) {
  struct Case {
    const char* reference;
    const char* entry;
  };
  // A tag with a sequence number is judged by its database, while a name, a number or bare text
  // means an article. Without any of these, as with a tag and only a stringref, there is no entry
  // point.
  const Case cases[] = {
      {"tag=ENCY seqnum=1 viewer=4", "article"},
      {"tag=BIOG seqnum=1 viewer=4", "article"},
      {"tag=ALMA seqnum=1 viewer=4", "fact"},
      {"name=Danube viewer=4", "article"},
      {"number=101", "article"},
      {"Danube", "article"},
      {"World timeline", "article"},
      {"tag=USTIME stringref=<Moon landing>", ""},
      {"viewer=5", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ZBookmark(c.reference).GetEntryName(), c.entry) << '"' << c.reference << '"';
  }
  // An explicit type code outranks the database: the same ALMA reference is an article or a fact
  // as the code says.
  EXPECT_EQ(Make("ART", "tag=ALMA seqnum=1 viewer=4").GetEntryName(), "article");
  EXPECT_EQ(Make("FACT", "tag=ALMA seqnum=1 viewer=4").GetEntryName(), "fact");
}

TEST_F(BookmarkWithProfile, EveryItemOfTheSampleWorkNamesTheEntryPointOfItsKind) {
  int items = 0;
  for (const auto& file : std::filesystem::directory_iterator(MX_SOURCE_DIR "/content/articles")) {
    std::ifstream in(file.path());
    bool inMedia = false;
    for (std::string line; std::getline(in, line);) {
      // Any section header switches the flag, so lines count only between "[media]" and the next
      // header.
      if (line.rfind("[", 0) == 0) inMedia = line == "[media]";
      const auto first = line.find('|');
      const auto second = line.find('|', first + 1);
      if (!inMedia || first == std::string::npos || second == std::string::npos) continue;
      // For "PIC | A picture | id=pic-1 md=PIC viewer=5" the code is "PIC", cut at the first space
      // or bar, and the reference is what follows the second bar without its leading spaces.
      const std::string code = line.substr(0, line.find_first_of(" |"));
      const std::string reference = line.substr(line.find_first_not_of(' ', second + 1));
      const auto entry = kEntryOfCode.find(code);
      // Has to stop the test here, as the lines below read through the iterator.
      ASSERT_NE(entry, kEntryOfCode.end()) << line;
      EXPECT_EQ(Make(code.c_str(), reference.c_str()).GetEntryName(), entry->second) << line;
      const std::string fromReference = ZBookmark(reference).GetEntryName();
      if (code == "ART") {
        // Without its code, an ART line pointing into ALMA is taken for a fact, since that
        // database is not displayed. Other kinds carry an md key and give the same answer either
        // way.
        const bool fact = reference.find("tag=ALMA") != std::string::npos;
        EXPECT_EQ(fromReference, fact ? "fact" : "article") << line;
      } else {
        EXPECT_EQ(fromReference, entry->second) << line;
      }
      ++items;
    }
  }
  // Fails if the folder or the line format changes so that few lines are recognised and the loop
  // checks next to nothing.
  EXPECT_GT(items, 40);
}

TEST(Bookmark, CopiesAndAssignmentsCarryCodeTitleAndReference) {
  std::unique_ptr<ZBookmark[]> list(new ZBookmark[2]);
  list[1].SetTypeCode("FLAGS");
  list[1].Title = "Flag of Austria";
  list[1].Reference = "id=flag-austria md=FLAG viewer=5";
  EXPECT_STREQ(list[1].TypeCode, "FLAG") << "at most four letters are kept";

  // Starts with a different code and reference, so the checks below show that assignment replaces
  // old values and does not merely fill empty ones.
  ZBookmark assigned("tag=ENCY seqnum=2 viewer=4");
  assigned.SetTypeCode("ART");
  assigned = list[1];
  const ZBookmark copied(assigned);
  // The cast gives both pointers the same type, without which the braced list would not compile.
  for (const ZBookmark* b : {static_cast<const ZBookmark*>(&assigned), &copied}) {
    EXPECT_STREQ(b->TypeCode, "FLAG");
    EXPECT_EQ(b->Title, "Flag of Austria");
    EXPECT_EQ(b->Reference, "id=flag-austria md=FLAG viewer=5");
  }
  // Building from a reference alone leaves code and title empty, so the entry point must then come
  // from the reference.
  const ZBookmark fromCommand("tag=ENCY seqnum=2 viewer=4");
  EXPECT_STREQ(fromCommand.TypeCode, "");
  EXPECT_EQ(fromCommand.Title, "");
  EXPECT_EQ(fromCommand.Reference, "tag=ENCY seqnum=2 viewer=4");
  EXPECT_STREQ(ZBookmark().TypeCode, "");
}

}  // namespace
