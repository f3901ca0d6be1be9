// The sample reference work holds together: every article parses, every media reference
// finds its item and files, every event finds its place in its timeline, and the profile has
// every key the module reads.
#include <gtest/gtest.h>

#include <bit>
#include <set>

#include "base/case_fold.h"
#include "content/article_library.h"
#include "content/media_item.h"
#include "content_fixture.h"
#include "settings/cmd_line.h"
#include "settings/profile.h"

namespace {

struct IndexEvent {
  std::uint16_t paragraph;
  std::uint16_t offset;
  float year;
  std::string name;
};

// A timeline index file read field by field.
std::vector<IndexEvent> ReadIndex(const std::filesystem::path& file) {
  const std::vector<std::uint8_t> bytes = ReadBytes(file);
  std::vector<IndexEvent> events;
  if (bytes.size() < 4) return events;
  const std::uint32_t count = U32At(bytes, 0);
  // A four-byte count and 12-byte records come before the names, so three events put the names at
  // byte 40. The widening keeps a huge count from wrapping the product where size_t has 64 bits.
  const std::size_t pool = 4 + 12 * static_cast<std::size_t>(count);
  // If the names would start past the end of the file, the loop does not run, so the records it
  // reads lie within the bytes.
  for (std::uint32_t i = 0; i < count && pool <= bytes.size(); ++i) {
    const std::size_t at = 4 + 12 * i;
    const std::size_t name = pool + U32At(bytes, at + 8);
    std::string text;
    // A name ends at its zero byte or at the end of the file; one that starts past the end comes
    // out empty.
    for (std::size_t c = name; c < bytes.size() && bytes[c] != 0; ++c) text += char(bytes[c]);
    // The 16-bit numbers are stored low byte first: 0x34 0x12 gives 0x1234.
    events.push_back({static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8)),
                      static_cast<std::uint16_t>(bytes[at + 2] | (bytes[at + 3] << 8)),
                      std::bit_cast<float>(U32At(bytes, at + 4)), text});
  }
  return events;
}

std::string Value(const std::string& reference, const char* key) {
  std::string value;
  ZCmdLine(reference).GetValue(key, value);
  return value;
}

TEST_F(SampleContent, EveryArticleParses) {
  std::vector<std::string> errors;
  const auto articles = content::LoadArticles(&errors);
  // Comparing with an empty list makes googletest print the errors when there are any.
  EXPECT_EQ(errors, std::vector<std::string>{});
  EXPECT_GE(articles.size(), 8u);
}

TEST_F(SampleContent, EveryMediaReferenceFindsItsItemOrArticle) {
  for (const content::Article& article : content::LoadArticles()) {
    for (const content::MediaListEntry& entry : article.Media) {
      const std::string where = article.Name + ": " + entry.Reference;
      // An ART entry names an article rather than an item of the media pack, so it is looked up
      // with FindArticle and skips the item checks.
      if (entry.TypeCode == "ART") {
        EXPECT_TRUE(content::FindArticle(entry.Reference)) << where;
        EXPECT_EQ(Value(entry.Reference, "viewer"), "4") << where;
        continue;
      }
      EXPECT_EQ(Value(entry.Reference, "md"), entry.TypeCode) << where;
      EXPECT_EQ(Value(entry.Reference, "viewer"), "5") << where;
      const auto item = content::FindMediaItem(entry.Reference);
      // Stops the test here, since the lines below read the item.
      ASSERT_TRUE(item) << where;
      EXPECT_EQ(item->Type, entry.TypeCode) << where;
      for (const std::string& file : item->Files) {
        EXPECT_TRUE(std::filesystem::is_regular_file(file)) << where << ": " << file;
      }
      // Holds in both directions: EVNT and BITE items must have no files, and the others must have
      // at least one.
      EXPECT_EQ(item->Files.empty(), entry.TypeCode == "EVNT" || entry.TypeCode == "BITE") << where;
      if (entry.TypeCode == "BITE") {
        EXPECT_TRUE(std::filesystem::is_regular_file(item->ExternalFile)) << where;
      }
      EXPECT_TRUE(item->Article.empty() || content::FindArticle(item->Article)) << where;
    }
  }
}

TEST_F(SampleContent, TogetherTheArticlesUseEveryKindOfMedia) {
  std::set<std::string> codes;
  std::set<std::string> articleTags;
  bool usaEvent = false, worldEvent = false;
  for (const content::Article& article : content::LoadArticles()) {
    for (const content::MediaListEntry& entry : article.Media) {
      codes.insert(entry.TypeCode);
      if (entry.TypeCode == "ART") articleTags.insert(Value(entry.Reference, "tag"));
      usaEvent = usaEvent || entry.Title.find("#US#") != std::string::npos;
      worldEvent = worldEvent || entry.Title.find("#WORLD#") != std::string::npos;
    }
  }
  // The sets must be equal, so a type code missing from the articles fails and so does one that is
  // not listed.
  EXPECT_EQ(codes, (std::set<std::string>{"ART", "ANIM", "ATLS", "AUD", "BITE", "EVNT", "FLAG",
                                          "MIDI", "PIC", "SLDS", "VID"}));
  EXPECT_TRUE(usaEvent && worldEvent);
  ZProfile::SetProfilePath(MX_CONTENT_DIR "/profile.ini");
  const std::string displayed = ZProfile().Get("Rlartdlg", "DisplayDB", "");
  bool related = false, fact = false;
  // Picks which flag to set: a tag that occurs anywhere in DisplayDB counts as a related article,
  // and one that does not as a fact.
  for (const std::string& tag : articleTags) {
    (displayed.find(tag) != std::string::npos ? related : fact) = true;
  }
  EXPECT_TRUE(related && fact) << "references that stay related articles and that become facts";
}

TEST_F(SampleContent, EveryEventHasItsPlaceInTheTimelineOfItsKind) {
  ZProfile::SetProfilePath(MX_CONTENT_DIR "/profile.ini");
  const ZProfile profile;
  struct Kind {
    const char* indexKey;
    long seqNum;
  };
  // Element 0 is the world timeline and element 1 the US one, an order that the event loop at the
  // end relies on.
  std::vector<IndexEvent> indexes[2];
  for (int kind = 0; kind < 2; ++kind) {
    const Kind k = kind == 0 ? Kind{"WORLDTMX", 1} : Kind{"USTIMETMX", 2};
    std::string file = profile.Get("Timeline", k.indexKey, "");
    replaceCDPath(file);
    indexes[kind] = ReadIndex(file);
    ASSERT_FALSE(indexes[kind].empty()) << file;
    const auto timeline = content::FindArticleByTag(profile.Get("Timeline", "Tag", ""), k.seqNum);
    ASSERT_TRUE(timeline);
    // Lower than any year in use, so the first event passes; equal years may follow each other.
    float previous = -1e30f;
    for (const IndexEvent& event : indexes[kind]) {
      EXPECT_GE(event.year, previous) << event.name;
      previous = event.year;
      // Must hold before the paragraph is indexed below.
      ASSERT_LT(event.paragraph, timeline->Paragraphs.size()) << event.name;
      // The cast drops the fraction towards zero, so -44.2 gives the label "44 BC. " and 1492.8
      // gives "1492. ".
      const int year = static_cast<int>(event.year);
      const std::string label =
          year < 0 ? std::to_string(-year) + " BC. " : std::to_string(year) + ". ";
      // rfind with position 0 can match only at the very start, so this tests for a prefix.
      EXPECT_EQ(timeline->Paragraphs[event.paragraph].rfind(label, 0), 0u)
          << event.name << " should stand at a paragraph beginning \"" << label << "\"";
      EXPECT_EQ(event.offset, 0) << event.name;
    }
  }
  for (const content::Article& article : content::LoadArticles()) {
    for (const content::MediaListEntry& entry : article.Media) {
      if (entry.TypeCode != "EVNT") continue;
      // The tag alone decides which index must hold the event and which marker its title must
      // carry.
      const bool us = base::FoldCase(Value(entry.Reference, "tag")) == "ustime";
      // Names count as equal when their first 20 characters agree, without regard to case.
      const std::string name = base::FoldCase(Value(entry.Reference, "stringref")).substr(0, 20);
      bool found = false;
      for (const IndexEvent& event : indexes[us ? 1 : 0]) {
        found = found || base::FoldCase(event.name).substr(0, 20) == name;
      }
      EXPECT_TRUE(found) << entry.Reference;
      EXPECT_NE(entry.Title.find(us ? "#US#" : "#WORLD#"), std::string::npos) << entry.Title;
    }
  }
}

TEST_F(SampleContent, ProfileHoldsEveryKeyTheModuleReads) {
  ZProfile::SetProfilePath(MX_CONTENT_DIR "/profile.ini");
  const ZProfile profile;
  struct Key {
    const char* section;
    const char* key;
    const char* value;  // the expected value, or null for any
  };
  const Key keys[] = {
      {"DevParm", "Centroid", "0"},
      {"Timeline", "MEDMENUNAMEDBTAGS", nullptr},
      {"Timeline", "MEDMENUDBSHOW", nullptr},
      {"Rlartdlg", "DisplayDB", nullptr},
      {"Copydlg", "Action", "copydlg"},
      {"Printdlg", "Action", "printdlg"},
      {"BMPSetNames", "Buttons", ""},
      {"Rlartdlg", "Action", "relart"},
      {"PictureFact", "Action", "picturefact"},
      {"Global Config", "AdjustFontHeight", "0"},
      {"Timeline", "Tag", "TIME"},
      {"Timeline", "WORLDTMX", nullptr},
      {"Timeline", "USTIMETMX", nullptr},
      {"Yeardlg", "Action", "yeardlg"},
      {"Global Config", "UserName", ""},
  };
  for (const Key& k : keys) {
    // The default tells an absent key from one that is present but empty, as "Buttons" is expected
    // to be.
    const std::string value = profile.Get(k.section, k.key, "<missing>");
    if (k.value != nullptr) {
      EXPECT_EQ(value, k.value) << k.section << "/" << k.key;
    } else {
      EXPECT_NE(value, "<missing>") << k.section << "/" << k.key;
      EXPECT_NE(value, "") << k.section << "/" << k.key;
    }
  }
  // These two profile values are themselves lists of keys and values, so they are parsed like
  // command lines, with Usa and World as keys.
  const ZCmdLine tags(profile.Get("Timeline", "MEDMENUNAMEDBTAGS", ""));
  const ZCmdLine shown(profile.Get("Timeline", "MEDMENUDBSHOW", ""));
  std::string usa, world, usaShown, worldShown;
  EXPECT_TRUE(tags.GetValue("Usa", usa) && tags.GetValue("World", world));
  EXPECT_TRUE(shown.GetValue("Usa", usaShown) && shown.GetValue("World", worldShown));
  EXPECT_EQ(usa, "#US#");
  EXPECT_EQ(world, "#WORLD#");
  EXPECT_EQ(usaShown, "US:");
  EXPECT_EQ(worldShown, "World:");
}

}  // namespace
