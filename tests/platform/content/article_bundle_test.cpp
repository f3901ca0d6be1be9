// Bundles of articles and the catalogue of a folder's articles, as the library reads them.
#include "content/article_bundle.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>

#include "content/article_catalogue.h"
#include "content/article_files.h"
#include "content/article_library.h"
#include "content_fixture.h"

namespace {

namespace fs = std::filesystem;

// Two articles of one database and a fact, two of them sharing a passage.
constexpr const char* kBundle =
    "# the words\n"                                  // 1
    "[passage 1]\n"                                  // 2
    "Shared first.\n"                                // 3
    "\n"                                             // 4
    "Shared second.\n"                               // 5
    "[article]\n"                                    // 6
    "Name: Ash\n"                                    // 7
    "Number: 10\n"                                   // 8
    "Tag: [TREES]\n"                                 // 9
    "SeqNum: 1\n"                                    // 10
    "Title: ash\n"                                   // 11
    "Passages: 1\n"                                  // 12
    "[media]\n"                                      // 13
    "ART | Beech | tag=[TREES] seqnum=2 viewer=4\n"  // 14
    "PIC | Bark | id=bark md=PIC viewer=5\n"         // 15
    "[text]\n"                                       // 16
    "Its own.\n"                                     // 17
    "[article]\n"                                    // 18
    "Name: Beech\n"                                  // 19
    "Number: 11\n"                                   // 20
    "Tag: [TREES:broadleaf]\n"                       // 21
    "SeqNum: 2\n"                                    // 22
    "Title: Beech\n"                                 // 23
    "Passages: 1\n"                                  // 24
    "[article]\n"                                    // 25
    "Name: Ash: facts\n"                             // 26
    "Number: 12\n"                                   // 27
    "Title: Ash: facts\n"                            // 28
    "[text]\n"                                       // 29
    "Height: 30 m\n";                                // 30

// Gives each test a content folder of its own. The order of the helpers matters: WriteWork first,
// then Catalogue, which records the files as they are at that moment, then ReadAgain, so that the
// library takes up the new catalogue instead of what it already holds.
class Bundles : public ScratchContent {
 protected:
  // One bundle with the articles 10, 11 and 12, and one file holding the single article 19, so
  // both forms are read together.
  void WriteWork() {
    WriteText(root / "articles/trees.arts", kBundle);
    WriteText(root / "articles/alder.art", "Name: Alder\nNumber: 19\nTitle: Alder\n[text]\nWet.\n");
  }
  // The catalogue of the folder as it stands, as the build writes it.
  void Catalogue() {
    const std::string folder = (root / "articles").string();
    // The stamp ties the catalogue to the state of the folder, so it must be made after the
    // articles are written.
    const std::string bytes = content::WriteArticleCatalogue(
        content::ReadArticleFiles(folder, false), base::StampOf(folder));
    WriteText(root / content::kArticleCatalogue, bytes);
  }
  // The library reads the folder again: it does so for another folder.
  void ReadAgain() {
    SetContentFolder(MX_CONTENT_DIR);
    // The result is not needed: the lookup makes the library take up the other folder, so that
    // setting the first one again counts as a change.
    content::FindArticle("Danube");
    SetContentFolder(root.string());
  }
};

// What a reader finds, the same from the files and through the catalogue.
void ExpectTheWork(const std::string& how) {
  // The same checks run for several sources, and the trace tells in a failure which of them it
  // was.
  SCOPED_TRACE(how);
  // The article has the tag [TREES]; the lookup ignores case.
  const auto ash = content::FindArticle("tag=[trees] seqnum=1");
  ASSERT_TRUE(ash);
  EXPECT_EQ(ash->Name, "Ash");
  // The shared passage comes first and the article's own text after it.
  EXPECT_EQ(ash->Paragraphs,
            (std::vector<std::string>{"Shared first.", "Shared second.", "Its own."}));
  ASSERT_EQ(ash->Media.size(), 2u);
  EXPECT_EQ(ash->Media[1].Line, 15) << "lines are the bundle's";
  const auto beech = content::FindArticleByNumber(11);
  ASSERT_TRUE(beech);
  // This article has no [text] of its own; the passage is all it consists of.
  EXPECT_EQ(beech->Paragraphs, (std::vector<std::string>{"Shared first.", "Shared second."}));
  EXPECT_EQ(content::FindArticle("ash: FACTS")->Paragraphs,
            (std::vector<std::string>{"Height: 30 m"}));
  EXPECT_EQ(content::FindArticle("Alder")->Paragraphs, (std::vector<std::string>{"Wet."}));
  // Media is found by its id, and the result leads both to the entry and to the article that lists
  // it.
  const auto listed = content::FindListedMedia("bark");
  ASSERT_TRUE(listed);
  EXPECT_EQ(listed->Article->Name, "Ash");
  EXPECT_EQ(listed->Entry->Title, "Bark");

  const content::ArticleSnapshot snapshot;
  ASSERT_EQ(snapshot.Count(), 4u);
  std::vector<std::string> order;
  // Listed turns a place in the sorted list into the index that Entry takes; the two numberings
  // must not be mixed up.
  for (std::size_t place = 0; place < snapshot.Count(); ++place)
    order.emplace_back(snapshot.Entry(snapshot.Listed(place)).Title);
  EXPECT_EQ(order, (std::vector<std::string>{"Alder", "ash", "Ash: facts", "Beech"}))
      << "by folded title";
  // FindNumber also yields an index for Entry. The tag [TREES:broadleaf] is split at the colon
  // into database and category; article 12 has no tag, so its database is empty.
  const content::ArticleEntry entry = snapshot.Entry(*snapshot.FindNumber(11));
  EXPECT_EQ(entry.FoldedTitle, "beech");
  EXPECT_EQ(entry.Database, "TREES");
  EXPECT_EQ(entry.Category, "broadleaf");
  EXPECT_EQ(snapshot.Entry(*snapshot.FindNumber(12)).Database, "");

  // What the host's list reads at start without looking at each article.
  const content::ArticleCatalogue& catalogue = snapshot.Catalogue();
  std::vector<std::string_view> folded;
  for (std::size_t place = 0; place < catalogue.Count(); ++place)
    folded.push_back(catalogue.FoldedListed(place));
  EXPECT_EQ(folded, (std::vector<std::string_view>{"alder", "ash", "ash: facts", "beech"}));
  // The answer is a place in the list and not a number: in list order the articles are numbered
  // 19, 10, 12 and 11, and the lowest stands at place 1.
  EXPECT_EQ(catalogue.LowestNumbered(), 1u) << "ash, number 10";
  std::vector<std::string> groups;
  for (std::size_t g = 0; g < catalogue.GroupCount(); ++g) {
    // Each group is written as database/category: places, so that one string comparison covers its
    // names, members and order.
    const content::ArticleCatalogue::Group group = catalogue.GroupAt(g);
    std::string shown = std::string(group.Database) + "/" + std::string(group.Category) + ":";
    for (const std::uint32_t place : catalogue.Members(group)) shown += " " + std::to_string(place);
    groups.push_back(shown);
  }
  // The places are 0 Alder, 1 ash, 2 Ash: facts and 3 Beech. The first group holds the articles
  // without a tag. A group with an empty category holds its whole database, so Beech appears under
  // TREES and again under its category.
  EXPECT_EQ(groups, (std::vector<std::string>{"/: 0 2", "TREES/: 1 3", "TREES/broadleaf: 3"}))
      << "by database, then category, each in the list's order";
  EXPECT_TRUE(snapshot.Errors().empty());
}

TEST_F(Bundles, ArticlesAndPassagesReadAlikeFromTheFilesAndThroughTheCatalogue) {
  WriteWork();
  ExpectTheWork("from the files");
  // No catalogue has been written yet, so the first round must come from the files.
  EXPECT_FALSE(content::ArticleSnapshot().FromCatalogue());
  Catalogue();
  ReadAgain();
  EXPECT_TRUE(content::ArticleSnapshot().FromCatalogue());
  ExpectTheWork("through the catalogue");
}

TEST_F(Bundles, FaultsNameTheBundleAndItsLine) {
  WriteText(root / "articles/a.arts",
            "stray text\n"                                            // 1
            "[article]\nName: A\nNumber: 1\nTitle: A\n"               // 2-5
            "[text]\nFirst line.\n[article]\nSecond line.\n"          // 6-9
            "[article]\nName: B\nNumber: 2\nTitle: B\nPassages: 4\n"  // 10-14
            "[passage x]\nlost\n"                                     // 15-16
            "[article]\nName: a\nNumber: 3\nTitle: C\n");             // 17-20
  WriteText(root / "articles/b.art", "Name: D\nNumber: 1\nTitle: D\n");
  WriteText(root / "articles/c.art", "Name: E\nNumber: 5\nTitle: E\nPassages: 1\n");
  std::vector<std::string> errors;
  const auto articles = content::LoadArticles(&errors);
  // Only the first article is left: each of the others has a fault of its own, and a faulty one is
  // dropped without taking its neighbours along.
  ASSERT_EQ(articles.size(), 1u);
  EXPECT_EQ(articles[0].Name, "A");
  EXPECT_EQ(errors,
            (std::vector<std::string>{
                "a.arts:1: text before the first [article] line belongs to no article",
                "a.arts:15: a passage begins with [passage N], N a whole number above 0",
                "a.arts:9: expected KEY: VALUE (a line [article] begins an article in a bundle, "
                "so no line of a text may be exactly [article])",
                "a.arts:10: names the passage 4, which the bundle does not hold",
                "a.arts:17: repeats the name, number or tag and seqnum of a.arts:2",
                "b.art: repeats the name, number or tag and seqnum of a.arts:2",
                "c.art:4: Passages names passages of a bundle (.arts): a file of one article has "
                "none",
            }));
}

TEST_F(Bundles, ABundleWrittenOverInPlaceIsReadAgainFromItsFile) {
  WriteWork();
  Catalogue();
  ReadAgain();
  // Makes sure that the catalogue is in use and the old title has been read, so the change below
  // has something to replace.
  ASSERT_TRUE(content::ArticleSnapshot().FromCatalogue());
  ASSERT_EQ(content::FindArticleByNumber(11)->Title, "Beech");
  // The same name, so the folder's stamp stays; the file's own does not.
  std::string changed = kBundle;
  // Both titles are twelve characters long, so the size of the file stays the same and cannot give
  // the change away.
  changed.replace(changed.find("Title: Beech"), 12, "Title: Birch");
  const fs::path bundle = root / "articles/trees.arts";
  {
    // Opening for both reading and writing overwrites the existing file without emptying or
    // replacing it. The block closes the stream, so the bytes are written before the next lookup.
    std::ofstream out(bundle, std::ios::binary | std::ios::in | std::ios::out);
    out << changed;
  }
  // ReadAgain is left out on purpose here: an ordinary lookup has to notice the change by itself.
  const auto article = content::FindArticleByNumber(11);
  ASSERT_TRUE(article);
  EXPECT_EQ(article->Title, "Birch");
  EXPECT_EQ(content::ArticleSnapshot().Entry(*content::ArticleSnapshot().FindNumber(11)).Title,
            "Birch");
}

TEST_F(Bundles, ADamagedCatalogueIsPassedOverForTheFiles) {
  WriteWork();
  Catalogue();
  std::vector<std::uint8_t> bytes = ReadBytes(root / content::kArticleCatalogue);
  struct Damage {
    const char* what;
    std::function<void(std::vector<std::uint8_t>&)> damage;
  };
  // Each damage spoils a different thing: the length, the first byte, a count of 2147483647 that
  // the file could not hold, or the whole content.
  const Damage damages[] = {
      {"cut short", [](auto& b) { b.resize(b.size() / 2); }},
      {"another magic", [](auto& b) { b[0] = 'X'; }},
      {"a count too high", [](auto& b) { PutU32(b, 8, 0x7FFFFFFF); }},
      {"empty", [](auto& b) { b.clear(); }},
  };
  for (const Damage& d : damages) {
    // Every round starts from a fresh copy of the intact bytes, so the damages do not add up.
    std::vector<std::uint8_t> damaged = bytes;
    d.damage(damaged);
    WriteBytes(root / content::kArticleCatalogue, damaged);
    ReadAgain();
    EXPECT_FALSE(content::ArticleSnapshot().FromCatalogue()) << d.what;
    // Passing the catalogue over must cost nothing in content: the files have to give the full
    // result.
    ExpectTheWork(d.what);
  }
}

TEST_F(Bundles, TheCatalogueKeepsOnlyAFewParsedArticles) {
  std::string bundle;
  constexpr int kArticles = 200;
  for (int n = 1; n <= kArticles; ++n) {
    bundle += "[article]\nName: W" + std::to_string(n) + "\nNumber: " + std::to_string(n) +
              "\nTitle: W\n[text]\nSome text.\n";
  }
  WriteText(root / "articles/words.arts", bundle);
  Catalogue();
  ReadAgain();
  ASSERT_TRUE(content::ArticleSnapshot().FromCatalogue());
  // A weak pointer does not keep the article alive, and the shared one returned is gone after this
  // statement. While it has not expired, the library itself must be holding the article.
  const std::weak_ptr<const content::Article> first = content::FindArticleByNumber(1);
  EXPECT_FALSE(first.expired()) << "kept for the next lookup";
  // These 199 lookups of other articles must push the first one out, so memory does not grow with
  // the number of articles read.
  for (int n = 2; n <= kArticles; ++n) ASSERT_TRUE(content::FindArticleByNumber(n));
  EXPECT_TRUE(first.expired()) << "not kept once many others were opened";
  // Comparing shared pointers compares addresses: both lookups must return the same object and not
  // two parsed copies.
  EXPECT_EQ(content::FindArticleByNumber(kArticles), content::FindArticleByNumber(kArticles))
      << "the last ones are kept";
}

}  // namespace
