// Searching the articles' text: every word of the query must be held (a word matches the words
// that begin with it, in any case), titles count more, and each hit has a line of context.
#include "content/article_search.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content_fixture.h"

namespace {

using content::ArticleIndex;

content::SharedArticle MakeArticle(const std::string& title, std::vector<std::string> text) {
  auto article = std::make_shared<content::Article>();
  article->Title = title;
  article->Paragraphs = std::move(text);
  return article;
}

const std::vector<content::SharedArticle> kArticles = {
    MakeArticle("Volcanoes", {"A volcano pours out lava. Lava flows cool into rock."}),
    MakeArticle("Pompeii", {"The town lay under the ash of Vesuvius, a volcano, for centuries."}),
    MakeArticle("Lava", {"Molten rock."}),
    MakeArticle("Rome", {"The capital. Its people went to Pompeii in summer."}),
    MakeArticle("Caf\xC3\xA9s", {"Vienna's CAF\xC3\x89S serve coffee."}),
    MakeArticle("Flags", {"日の丸は日本の国旗です。Japan calls its flag the circle of the sun."}),
    MakeArticle("Thai", {"ภาษาไทยง่ายนิดเดียว"}),
};

std::vector<std::string> TitlesFound(const ArticleIndex& index, const std::string& query) {
  std::vector<std::string> titles;
  for (const content::SearchHit& hit : index.Search(query, 10))
    titles.push_back(hit.Article->Title);
  return titles;
}

TEST(ArticleSearch, ListsTheArticlesHoldingEveryWordBestFirst) {
  const ArticleIndex index(kArticles);
  struct Case {
    const char* Query;
    std::vector<std::string> Titles;
  };
  const Case cases[] = {
      {"lava", {"Lava", "Volcanoes"}},        // the title counts more than two places
      {"VOLCANO", {"Volcanoes", "Pompeii"}},  // "volcanoes" in a title begins with it
      {"volcano lava", {"Volcanoes"}},        // both words, or nothing
      {"pompeii", {"Pompeii", "Rome"}},
      {"the pomp", {"Pompeii", "Rome"}},  // a word typed in part
      {"caf\xC3\xA9", {"Caf\xC3\xA9s"}},  // letters beyond ASCII, in any case
      {"lava, flows!", {"Volcanoes"}},    // what is no letter or digit separates
      // Words of scripts written without spaces, inside a longer run of them, by themselves
      // and typed in a run of their own.
      {"国旗", {"Flags"}},
      {"日本の国旗", {"Flags"}},
      {"japan 日本", {"Flags"}},
      {"日の丸", {"Flags"}},
      {"ไทย", {"Thai"}},
      {"ง่ายนิด", {"Thai"}},
      {"zebra", {}},
      {"", {}},
      {"  ,. ", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(TitlesFound(index, c.Query), c.Titles) << c.Query;
  EXPECT_EQ(index.Search("the", 2).size(), 2u) << "no more than the limit";
}

TEST(ArticleSearch, EachHitHasALineOfContextAroundTheFirstWord) {
  const std::string longText =
      "In the years before the eruption the town was busy with trade and with the building of "
      "new houses, baths and temples, and nobody feared the mountain above the bay, whose slopes "
      "were green with vines and with the gardens of the rich, who came from the capital every "
      "summer.";
  const ArticleIndex index(
      {MakeArticle("Pompeii", {"Short.", longText}), MakeArticle("Mountain", {"A short text."})});
  const std::vector<content::SearchHit> hits = index.Search("mountain", 10);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].Article->Title, "Mountain");
  EXPECT_EQ(hits[0].Context, "A short text.") << "only the title holds it: the text's start";
  const std::string& context = hits[1].Context;
  EXPECT_NE(context.find("mountain"), std::string::npos) << context;
  EXPECT_TRUE(context.starts_with("...") && context.ends_with("...")) << context;
  EXPECT_LE(context.size(), ArticleIndex::kContextLength + 6) << context;
  EXPECT_EQ(context.find("  "), std::string::npos) << "cut between words: " << context;
}

TEST(ArticleSearch, AWordInsideARunOfJapaneseHasItsContext) {
  const ArticleIndex index({MakeArticle(
      "Flags", {"The flags of the world are shown here, each with its name in the language of "
                "its own country, such as 日の丸は日本の国旗です。"})});
  const std::vector<content::SearchHit> hits = index.Search("国旗", 10);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_TRUE(hits[0].Context.starts_with("...") && hits[0].Context.ends_with("国旗です。"))
      << hits[0].Context;
  EXPECT_EQ(ArticleIndex::Words("Tokyo東京タワーへ"),
            (std::vector<std::string>{"tokyo", "東京タワー", "へ"}));
}

class ContentSearch : public ScratchContent {};

TEST_F(ContentSearch, TheFoldersIndexIsMadeOnceAndAgainWhenItsArticlesChange) {
  const auto article = [](const std::string& name, long number, const std::string& text) {
    return "Name: " + name + "\nNumber: " + std::to_string(number) + "\nTitle: " + name +
           "\n\n[text]\n" + text + "\n";
  };
  WriteText(root / "articles/a.art", article("Alpha", 1, "Lava and ash."));
  const auto first = content::ContentIndex();
  EXPECT_EQ(content::ContentIndex(), first) << "the same index while nothing changed";
  EXPECT_EQ(TitlesFound(*first, "ash"), std::vector<std::string>{"Alpha"});

  WriteText(root / "articles/b.art", article("Beta", 2, "More ash."));
  const auto second = content::ContentIndex();
  EXPECT_NE(second, first);
  EXPECT_EQ(TitlesFound(*second, "ash").size(), 2u);
}

}  // namespace
