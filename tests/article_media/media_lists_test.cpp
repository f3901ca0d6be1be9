// Sorting an article's media list into one array per kind: media classes, events with their
// database tags rewritten, article references split into related articles (sorted by title)
// and facts, and finding the shown item in its kind's array.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "article_media_fixture.h"
#include "platform/toolkit/exceptions.h"

namespace {

using Texts = std::vector<std::string>;

// Membership runs one way and is case-sensitive: FLAG counts as PIC, ANIM and SLDS as VID and MIDI
// as AUD, but AUD is no member of MIDI and "vid" none of VID. An unknown code such as "xxxx" is
// simply no member.
TEST_F(ArticleMediaTest, ACodeBelongsToItsOwnClassAndFourCodesToAnotherBesides) {
  const struct {
    const char* Code;
    const char* MediaClass;
    bool Member;
  } cases[] = {
      {"PIC", "PIC", true},   {"FLAG", "PIC", true},  {"ANIM", "VID", true},
      {"SLDS", "VID", true},  {"MIDI", "AUD", true},  {"AUD", "MIDI", false},
      {"PIC", "FLAG", false}, {"vid", "VID", false},  {"ART", "FACT", false},
      {"EVNT", "EVNT", true}, {"BITE", "AUD", false}, {"xxxx", "PIC", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MxArticleMedia::IsMediaAMemberOf(c.Code, c.MediaClass) != 0, c.Member)
        << c.Code << " in " << c.MediaClass;
  }
}

// FLAG, SLDS and MIDI items land in the lists of PIC, VID and AUD in the order the article names
// them, and the BITE item lands in none of the four. The longest title is counted in characters:
// "Flag of Iceland" gives 15.
TEST_F(ArticleMediaTest, EachKindGetsItsClassInArticleOrderWithItsLongestTitle) {
  UseMediaList({{"PIC", "Crater", "id=p1"},
                {"VID", "Eruption", "id=v1"},
                {"FLAG", "Flag of Iceland", "id=p2"},
                {"MIDI", "Minuet", "id=s1"},
                {"SLDS", "Ash", "id=v2"},
                {"AUD", "Rumble", "id=s2"},
                {"BITE", "Say it", "id=b1"}});
  const struct {
    const char* MediaClass;
    Texts Titles;
    int Longest;
  } cases[] = {
      {"PIC", {"Crater", "Flag of Iceland"}, 15},
      {"VID", {"Eruption", "Ash"}, 8},
      {"AUD", {"Minuet", "Rumble"}, 6},
      {"ATLS", {}, 0},
  };
  for (const auto& c : cases) {
    MxBookmarkArray list;
    // Starting from -1 shows that the call writes the length even when no item matches, as for
    // ATLS, which must give 0.
    int longest = -1;
    EXPECT_EQ(Window->CheckForMedia(&list, longest, c.MediaClass),
              static_cast<int>(c.Titles.size()));
    EXPECT_EQ(Titles(list), c.Titles) << c.MediaClass;
    EXPECT_EQ(longest, c.Longest) << c.MediaClass;
  }
}

// "Delta" comes before any tag has been read and still counts as related. "Keeps the tag before"
// inherits XYZ from "Far away" and so becomes a fact. NC is not a displayed tag itself, but it
// occurs inside "ENCY", and that is enough for "beta" to be related.
TEST_F(ArticleMediaTest, ArticleReferencesOfDisplayedDatabasesAreRelatedAndTheOthersBecomeFacts) {
  // The sample profile displays "ENCY BIOG". One tag serves the pass: a reference without one
  // keeps the tag of the reference before it.
  UseMediaList({{"ART", "Delta", "number=105"},
                {"ART", "gamma", "tag=BIOG seqnum=1"},
                {"ART", "Far away", "tag=XYZ seqnum=2"},
                {"ART", "Keeps the tag before", "name=Volcanoes"},
                {"PIC", "A picture", "id=p1 tag=XYZ"},
                {"ART", "beta", "tag=NC seqnum=3"},
                {"ART", "Alpha", "tag=ENCY seqnum=4"}});
  MxBookmarkArray related;
  MxBookmarkArray facts;
  int longest = 99;
  EXPECT_EQ(Window->CheckForRelatedArticles(&related, &facts, longest), 4);
  // The order ignores case: by character code "Delta" would come before "beta".
  EXPECT_EQ(Titles(related), (Texts{"Alpha", "beta", "Delta", "gamma"}));
  EXPECT_EQ(Codes(related), (Texts{"ART", "ART", "ART", "ART"}));
  EXPECT_EQ(Titles(facts), (Texts{"Far away", "Keeps the tag before"}));
  EXPECT_EQ(Codes(facts), (Texts{"FACT", "FACT"}));
  EXPECT_STREQ(Window->MediaItems[2].TypeCode, "FACT") << "the record itself is rewritten";
  EXPECT_STREQ(Window->MediaItems[4].TypeCode, "PIC");
  // The length was 99 before the call and ends as 0 although titles were found, so callers get no
  // title width from this method.
  EXPECT_EQ(longest, 0);
}

TEST_F(ArticleMediaTest, EventTitlesLoseEverythingUpToTheirDatabaseTagForItsDisplayText) {
  // The sample profile: Usa=#US# World=#WORLD#, shown as "US:" and "World:".
  UseMediaList({{"EVNT", "1980 #US# Mount St. Helens", "id=e1"},
                {"EVNT", "#WORLD# 79 Vesuvius erupts", "id=e2"},
                {"EVNT", "#WORLD# both #US# tags", "id=e3"},
                {"EVNT", "Undated", "id=e4"},
                {"PIC", "#US# not an event", "id=p1"}});
  const Texts rewritten = {"US: Mount St. Helens", "World: 79 Vesuvius erupts", "US: tags",
                           "Undated"};
  // The second pass reads the titles that the first one rewrote. They hold no tag any more, so
  // they must come out unchanged, not shortened again.
  for (int pass = 1; pass <= 2; ++pass) {
    MxBookmarkArray events;
    int longest = 0;
    EXPECT_EQ(Window->CheckForEvent(&events, longest), 4);
    EXPECT_EQ(Titles(events), rewritten) << "pass " << pass;
    // The length is taken after the rewriting: "World: 79 Vesuvius erupts" has 25 characters,
    // while the same title with its #WORLD# tag has 26.
    EXPECT_EQ(longest, 25) << "pass " << pass;
  }
  // Only EVNT records are rewritten, so the picture keeps the tag in its title.
  EXPECT_EQ(Window->MediaItems[4].Title, "#US# not an event");
}

TEST_F(ArticleMediaTest, EventDatabaseTextsAreReadAgainForAsLongAsTheUsaTagIsEmpty) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process, whatever ran before
  // The test changes profile settings, so it works on a copy in the scratch folder and leaves the
  // sample's profile as it is.
  const std::filesystem::path profile = Scratch / "profile.ini";
  std::filesystem::copy_file(std::filesystem::path(MX_CONTENT_DIR) / "profile.ini", profile);
  // Each call sets the list anew, because a pass rewrites the stored title and the next one would
  // otherwise find no tag to replace.
  const auto pass = [this] {
    UseMediaList({{"EVNT", "1980 #US# Mount St. Helens", "id=e1"}});
    MxBookmarkArray events;
    int longest = 0;
    Window->CheckForEvent(&events, longest);
    return Window->MediaItems[0].Title;
  };
  // The texts outlive a single pass, so the sequence runs in a child process. With no tags the
  // title stays; once the Usa tag is set, the next pass reads it and rewrites; a later change to
  // "Changed:" has no effect, as the tag is no longer empty. Only the exit code comes back, so 0
  // stands for all three results holding.
  EXPECT_EXIT(
      {
        ZProfile::SetProfilePath(profile.string());
        ZProfile().Set("Timeline", "MEDMENUNAMEDBTAGS", "");
        ZProfile().Set("Timeline", "MEDMENUDBSHOW", "");
        const bool untouched = pass() == "1980 #US# Mount St. Helens";
        ZProfile().Set("Timeline", "MEDMENUNAMEDBTAGS", "Usa=#US#");
        ZProfile().Set("Timeline", "MEDMENUDBSHOW", "Usa=<US:>");
        const bool rewritten = pass() == "US: Mount St. Helens";
        ZProfile().Set("Timeline", "MEDMENUDBSHOW", "Usa=<Changed:>");
        const bool kept = pass() == "US: Mount St. Helens";
        std::filesystem::remove_all(Scratch.Folder());  // the child's own: its TearDown never runs
        std::exit(untouched && rewritten && kept ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(ArticleMediaTest, ABookmarkArrayHasElevenSlotsAndGrowsByFour) {
  // The array stores the addresses of these records, so they are declared before it and outlive
  // it.
  ZBookmark records[16];
  MxBookmarkArray list;
  EXPECT_EQ(list.ArraySize(), 11u);
  const struct {
    int Items;
    unsigned Slots;
  } steps[] = {{11, 11}, {12, 15}, {15, 15}, {16, 19}};
  // The count carries over between the steps, which therefore add 11, 1, 3 and 1 records. The 12th
  // takes the slots from 11 to 15, and the 16th from 15 to 19.
  int added = 0;
  for (const auto& step : steps) {
    while (added < step.Items) list.Add(&records[added++]);
    EXPECT_EQ(list.ArraySize(), step.Slots) << step.Items << " items";
    EXPECT_EQ(list.GetItemsInContainer(), static_cast<unsigned>(step.Items));
  }
  for (int i = 0; i < 16; ++i) EXPECT_EQ(list[i], &records[i]) << "kept across growing";
  // The bound is the number of slots, not of items: with 16 items in 19 slots, 19 is the first
  // index that fails the check.
  try {
    (void)list[19];
    ADD_FAILURE() << "index 19 of 19 slots was read";
  } catch (const precondition& failure) {
    EXPECT_EQ(failure.Expression(), "Lim == 0 || Data != 0 && index < Lim");
  }
}

TEST_F(ArticleMediaTest, TheSampleArticlesMediaSortIntoTheirKinds) {
  UseMediaListOf("name=Volcanoes");
  int longest = 0;
  const struct {
    const char* MediaClass;
    Texts Titles;
  } kinds[] = {
      {"PIC", {"A volcano"}},
      {"VID", {"An eruption at night"}},
      {"AUD", {"The rumble of a volcano"}},
      {"ATLS", {"A volcanic island"}},
  };
  for (const auto& kind : kinds) {
    MxBookmarkArray list;
    Window->CheckForMedia(&list, longest, kind.MediaClass);
    EXPECT_EQ(Titles(list), kind.Titles) << kind.MediaClass;
  }
  MxBookmarkArray events;
  Window->CheckForEvent(&events, longest);
  // The years survive here because they follow the tag; in a title such as "1980 #US# Mount St.
  // Helens" the year goes with everything else before it.
  EXPECT_EQ(Titles(events), (Texts{"World: 79 Vesuvius erupts", "World: 1883 Krakatoa explodes",
                                   "US: 1980 Mount St. Helens"}));
  MxBookmarkArray related;
  MxBookmarkArray facts;
  Window->CheckForRelatedArticles(&related, &facts, longest);
  EXPECT_EQ(Titles(related), (Texts{"The telescope"}));
  EXPECT_EQ(Titles(facts), (Texts{"Volcanoes: facts"}));
}

// The command need not equal the item's own text: other parameters may differ, and
// "name=Volcanoes" finds the item written as "tag=ENCY seqnum=4". "id=no-such-item" gives -1
// although item 0 has that very text, since equal text alone is no match.
TEST_F(ArticleMediaTest, TheShownItemIsFoundByWhereItIsStoredAndAnUnknownOneNowhere) {
  UseMediaList({{"EVNT", "Nowhere", "id=no-such-item"},
                {"EVNT", "Krakatoa", "id=ev-krakatoa md=EVNT viewer=5"},
                {"EVNT", "Mount St. Helens", "id=ev-st-helens md=EVNT"},
                {"ART", "Volcanoes", "tag=ENCY seqnum=4"}});
  MxBookmarkArray list;
  // All items go in unsorted, so an index in the list is also the index in MediaItems.
  for (int i = 0; i < Window->MediaItemCount; ++i) list.Add(&Window->MediaItems[i]);
  const struct {
    const char* Command;
    int Expected;
  } cases[] = {
      {"id=ev-st-helens md=EVNT tag=USTIME viewer=5", 2},
      {"id=ev-krakatoa", 1},
      {"name=Volcanoes", 3},
      {"id=no-such-item", -1},
      {"id=ev-galileo", -1},
  };
  for (const auto& c : cases) {
    std::string command = c.Command;
    EXPECT_EQ(Window->FindIndexForMedia(list, command), c.Expected) << c.Command;
  }
  // The same id was found at index 1 above; with an empty list the answer is -1.
  MxBookmarkArray empty;
  std::string command = "id=ev-krakatoa";
  EXPECT_EQ(Window->FindIndexForMedia(empty, command), -1);
}

}  // namespace
