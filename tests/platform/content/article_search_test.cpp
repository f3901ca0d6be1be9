// Searching the articles' text: every word of the query must be held (a word matches the words
// that begin with it, in any case), titles count more, and each hit has a line of context.
#include "content/article_search.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/file_stamp.h"
#include "content/article_catalogue.h"
#include "content/article_files.h"
#include "content/search_index_file.h"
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
      {"the volcano town", {"Pompeii"}},      // every word of three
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

// The index file that mxcontent build writes into a content folder, searched where it is mapped.
class ContentSearchFile : public ScratchContent {
 protected:
  static void WriteArticle(const std::filesystem::path& folder, const std::string& file,
                           long number, const std::string& title, const std::string& text) {
    WriteText(folder / "articles" / file, "Name: " + file + "\nNumber: " + std::to_string(number) +
                                              "\nTitle: " + title + "\n\n[text]\n" + text + "\n");
  }
  // The article catalogue and the index file as the build writes them, for the folder's
  // articles as they stand.
  static void WriteIndex(const std::filesystem::path& folder) {
    const std::string articles = (folder / "articles").string();
    WriteText(folder / content::kArticleCatalogue,
              content::WriteArticleCatalogue(content::ReadArticleFiles(articles, false),
                                             base::StampOf(articles)));
    SetContentFolder(folder.string());
    WriteBytes(folder / content::kSearchIndexFile,
               content::ContentSearchIndexFile(content::ArticleSnapshot()));
  }
  struct Answer {
    long Number;
    int Score;
    std::string Context;
    bool operator==(const Answer&) const = default;
  };
  static std::vector<Answer> Answers(const ArticleIndex& index, const std::string& query) {
    std::vector<Answer> answers;
    for (const content::SearchHit& hit : index.Search(query, 10))
      answers.push_back({hit.Article->Number, hit.Score, hit.Context});
    return answers;
  }
};

TEST_F(ContentSearchFile, AnswersAsTheIndexBuiltInMemory) {
  std::string often;  // a word in the title and the text so often that its score takes bytes
  for (int i = 0; i < 40; ++i) often += "lava ";
  WriteArticle(root, "a.art", 7, "Lava", "Molten rock. " + often);
  WriteArticle(root, "b.art", 3, "Lava", "Molten rock again.");  // the same title and score
  WriteArticle(root, "c.art", 2000000000, "Volcanoes", "A volcano pours out lava and ash.");
  WriteArticle(root, "d.art", 12, "Caf\xC3\xA9s", "Vienna's CAF\xC3\x89S serve coffee.");
  WriteArticle(root, "e.art", 5, "Flags", "日の丸は日本の国旗です。");
  WriteIndex(root);
  const auto index = content::ContentIndex();
  ASSERT_TRUE(index->FromFile());
  const ArticleIndex built(content::ArticleSnapshot().Articles());
  for (const char* query : {"lava", "molten rock", "LAV", "caf\xC3\xA9", "国旗", "volcano lava",
                            "ash zebra", "o", ""}) {
    EXPECT_EQ(Answers(*index, query), Answers(built, query)) << query;
    EXPECT_EQ(index->NumbersHolding(query), built.NumbersHolding(query)) << query;
  }
  const auto lava = Answers(*index, "lava");
  ASSERT_EQ(lava.size(), 3u);
  EXPECT_EQ(lava[0].Number, 7);
  EXPECT_EQ(lava[0].Score, 10 + 40);
  EXPECT_EQ(lava[1].Number, 3) << "one title and score: by number";
  EXPECT_EQ(lava[2].Number, 2000000000);
}

// The file is taken only while it stands for the folder's articles; else the search builds the
// index in memory, and finds what the articles hold now.
TEST_F(ContentSearchFile, IsTakenOnlyWhileItStandsForTheArticles) {
  using Folder = std::filesystem::path;
  struct Case {
    const char* What;
    std::function<void(const Folder&)> Change;
    bool Taken;
    std::vector<long> Ash;  // the articles that hold "ash" then
  };
  const Case cases[] = {
      {"as the build left it", [](const Folder&) {}, true, {1}},
      {"an article added",
       [](const Folder& folder) { WriteArticle(folder, "z.art", 99, "Ash", "Grey ash."); },
       false,
       {99, 1}},
      {"an article saved anew",
       [](const Folder& folder) {
         WriteArticle(folder, "a.tmp", 1, "Alpha", "Lava.");
         std::filesystem::rename(folder / "articles/a.tmp", folder / "articles/a.art");
       },
       false,
       {}},
      {"the catalogue taken away",
       [](const Folder& folder) { std::filesystem::remove(folder / content::kArticleCatalogue); },
       false,
       {1}},
      {"the articles copied",
       [](const Folder& folder) {
         std::filesystem::rename(folder / "articles", folder / "before");
         std::filesystem::copy(folder / "before", folder / "articles");
       },
       false,
       {1}},
      {"the file cut short",
       [](const Folder& folder) {
         const Folder file = folder / content::kSearchIndexFile;
         std::filesystem::resize_file(file, std::filesystem::file_size(file) - 1);
       },
       false,
       {1}},
      {"another version of the file",
       [](const Folder& folder) {
         std::vector<std::uint8_t> bytes = ReadBytes(folder / content::kSearchIndexFile);
         PutU32(bytes, 8, 2);
         WriteBytes(folder / content::kSearchIndexFile, bytes);
       },
       false,
       {1}},
  };
  for (const Case& c : cases) {
    const ScratchFolder scratch;
    WriteArticle(scratch.Folder(), "a.art", 1, "Alpha", "Lava and ash.");
    WriteIndex(scratch.Folder());
    c.Change(scratch.Folder());
    // As a host that opens the folder reads it: anew.
    SetContentFolder(MX_CONTENT_DIR);
    content::FindArticle("Danube");
    SetContentFolder(scratch.Folder().string());
    EXPECT_EQ(content::ContentIndex()->FromFile(), c.Taken) << c.What;
    std::vector<long> ash;
    for (const content::SearchHit& hit : content::SearchContent("ash", 10))
      ash.push_back(hit.Article->Number);
    EXPECT_EQ(ash, c.Ash) << c.What;
  }
}

// An article written over in place keeps its folder's stamp: the library finds it out when it
// reads the article, and the search answers from what the articles hold, from its first search,
// whether it has the build's index file or builds one through the catalogue.
TEST_F(ContentSearchFile, AnArticleWrittenOverInPlaceIsFoundOutAtTheFirstSearch) {
  for (const bool file : {true, false}) {
    const ScratchFolder scratch;
    WriteArticle(scratch.Folder(), "a.art", 1, "Alpha", "Lava and ash.");
    WriteArticle(scratch.Folder(), "b.art", 2, "Beta", "Lava.");
    WriteIndex(scratch.Folder());
    if (!file) std::filesystem::remove(scratch.Folder() / content::kSearchIndexFile);
    std::ofstream(scratch.Folder() / "articles/b.art", std::ios::app) << "Grey ash.\n";
    std::ofstream(scratch.Folder() / "articles/a.art", std::ios::trunc)
        << "Name: a.art\nNumber: 1\nTitle: Alpha\n\n[text]\nSnow.\n";
    SetContentFolder(MX_CONTENT_DIR);
    content::FindArticle("Danube");
    SetContentFolder(scratch.Folder().string());
    std::vector<long> ash;
    for (const content::SearchHit& hit : content::SearchContent("ash", 10))
      ash.push_back(hit.Article->Number);
    EXPECT_EQ(ash, std::vector<long>{2}) << "with the index file: " << file;
    EXPECT_FALSE(content::ContentIndex()->FromFile());
  }
}

}  // namespace
