/*
 * Checks how articles are parsed, loaded from the content folder and found again by name, number,
 * tag with seqnum, or a media id they list. Some tests look things up in the built sample content;
 * others write small files into a scratch folder, which gives them control over file order,
 * repeats and faults. The format tests hand text straight to ParseArticle and need no folder. The
 * lookups depend on the content folder that the fixture sets before each test.
 */
#include "content/article_library.h"

#include <gtest/gtest.h>

#include "content_fixture.h"

namespace {

TEST_F(SampleContent, ArticleIsFoundByNameNumberAndTagWithSeqNum) {
  struct Case {
    const char* text;
    const char* name;
  };
  // Bare text is taken whole as a name, ignoring case and outer spaces. With keys, their order
  // does not matter, viewer does not affect the result, and angle brackets hold a value that has a
  // space in it.
  const Case cases[] = {
      {"Danube", "Danube"},
      {"danube", "Danube"},
      {"  World timeline ", "World timeline"},
      {"name=Vienna viewer=4", "Vienna"},
      {"name=<World timeline>", "World timeline"},
      {"number=103", "Haydn"},
      {"tag=ENCY seqnum=3 viewer=4", "Telescope"},
      {"tag=time seqnum=2", "US timeline"},
      {"seqnum=1 tag=ALMA", "Danube facts"},
  };
  for (const Case& c : cases) {
    const auto article = content::FindArticle(c.text);
    ASSERT_TRUE(article) << '"' << c.text << '"';
    EXPECT_EQ(article->Name, c.name) << '"' << c.text << '"';
  }
  ASSERT_TRUE(content::FindArticleByNumber(105));
  EXPECT_EQ(content::FindArticleByNumber(105)->Title, "Volcanoes");
}

TEST_F(SampleContent, TextThatNamesNoArticleFindsNone) {
  // A tag and a seqnum name an article only together, and the seqnum must be a number. "Danube
  // viewer=4" finds nothing although Danube exists, because text that starts without a key is not
  // split into a name and keys.
  for (const char* text :
       {"Atlantis", "name=Atlantis", "number=999", "tag=ENCY seqnum=99", "tag=ENCY", "seqnum=1", "",
        "   ", "viewer=4", "tag=ENCY seqnum=x", "Danube viewer=4"}) {
    EXPECT_FALSE(content::FindArticle(text)) << '"' << text << '"';
  }
  EXPECT_FALSE(content::FindArticleByNumber(0));
  EXPECT_FALSE(content::FindArticleByTag("ENCY", 0));
}

TEST_F(SampleContent, ArticleGivesTitleAttributesBodyAndMediaInOrder) {
  const auto article = content::FindArticleByName("Danube");
  ASSERT_TRUE(article);
  EXPECT_EQ(article->Title, "The Danube");
  EXPECT_EQ(article->Number, 101);
  EXPECT_EQ(article->Tag, "ENCY");
  EXPECT_EQ(article->SeqNum, 1);
  EXPECT_EQ(article->Attribute("copyright"), "headers/encyclopedia.hdr");
  EXPECT_EQ(article->Attribute("Author"), "");

  ASSERT_EQ(article->Paragraphs.size(), 6u);
  EXPECT_EQ(article->Paragraphs[0].rfind("The Danube is the second-longest river in Europe, "
                                         "after the Volga. It rises in the Black Forest",
                                         0),
            0u)
      << article->Paragraphs[0];
  // The lines of a paragraph are joined by single spaces, so neither line breaks nor double spaces
  // may survive from the way the file is wrapped.
  for (const std::string& paragraph : article->Paragraphs) {
    EXPECT_EQ(paragraph.find('\n'), std::string::npos);
    EXPECT_EQ(paragraph.find("  "), std::string::npos);
  }

  std::vector<std::string> codes;
  for (const auto& entry : article->Media) codes.push_back(entry.TypeCode);
  EXPECT_EQ(codes, (std::vector<std::string>{"PIC", "ATLS", "AUD", "BITE", "EVNT", "ART", "ART"}));
  EXPECT_EQ(article->Media[0].Title, "The delta from the air");
  EXPECT_EQ(article->Media[0].Reference, "id=danube-delta md=PIC viewer=5");
  EXPECT_EQ(article->Media[4].Title, "#WORLD# 1992 Main-Danube Canal");
}

TEST(ArticleFormat, FaultsAreReportedWithTheirLine) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"Number: 1\nTitle: T\n", "the article has no Name"},
      {"Name: A\nTitle: T\n", "the article has no Number"},
      {"Name: A\nNumber: 1\n", "the article has no Title"},
      {"Name: A\nNumber: one\nTitle: T\n", "2: Number must be a whole number above 0"},
      {"Name: A\nNumber: 1\nTitle: T\nTag: ENCY\n", "Tag and SeqNum go together"},
      {"Name: A\nNumber: 1\nTitle: T\ntitle: U\n", "4: the key title is given twice"},
      {"Name: A\nNumber: 1\nTitle: T\nnot a key\n", "4: expected KEY: VALUE"},
      {"Name: A\nNumber: 1\nTitle: T\n[pictures]\n", "4: unknown section [pictures]"},
      {"Name: A\nNumber: 1\nTitle: T\n[media]\nPIC Delta id=x\n",
       "5: expected CODE | TITLE | REFERENCE"},
      {"Name: A\nNumber: 1\nTitle: T\n[media]\npic | Delta | id=x\n",
       "5: a media type code has 1 to 4 capital letters"},
      {"Name: A\nNumber: 1\nTitle: T\n[media]\nPIC | Delta |\n",
       "5: a media entry needs a reference"},
      {"Name: A\nNumber: 1\nTitle: T\n[media]\n[media]\n", "5: a second [media] section"},
  };
  for (const Case& c : cases) {
    content::Article article;
    std::string error;
    EXPECT_FALSE(content::ParseArticle(c.text, article, error)) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
}

TEST(ArticleFormat, BodyKeepsParagraphsAndTextAfterTheTextSectionIsAllBody) {
  content::Article article;
  std::string error;
  // The CRLF line ends must not leak into values. The first # line is a comment because it stands
  // before [text]; the later # line and [media] are body text and join into one paragraph, which
  // leaves Media empty. Two blank lines part paragraphs just as one does.
  ASSERT_TRUE(
      content::ParseArticle("# a comment\r\nName: A\r\nNumber: 7\r\nTitle: T\r\n"
                            "Copyright: h.hdr\r\n[text]\r\n\r\n  One\r\n  two.\r\n\r\n"
                            "\r\n# not a comment\r\n[media]\r\n",
                            article, error))
      << error;
  EXPECT_EQ(article.Paragraphs, (std::vector<std::string>{"One two.", "# not a comment [media]"}));
  EXPECT_TRUE(article.Media.empty());
  EXPECT_EQ(article.Attribute("COPYRIGHT"), "h.hdr");
}

TEST_F(ScratchContent, BrokenOrRepeatedArticlesAreLeftOutAndTheRestFound) {
  // The file names fix the order of loading, and the first article to claim a name, number or
  // place keeps it. c repeats the name apart from case, and d repeats tag DB with seqnum 1. e has
  // the same text as a, yet causes no error because its name does not end in .art.
  const std::string good = "Name: Good\nNumber: 1\nTag: DB\nSeqNum: 1\nTitle: Good\n";
  WriteText(root / "articles/a-good.art", good);
  WriteText(root / "articles/b-broken.art", "Name: Broken\nNumber: x\nTitle: B\n");
  WriteText(root / "articles/c-same-name.art", "Name: good\nNumber: 2\nTitle: Again\n");
  WriteText(root / "articles/d-same-place.art",
            "Name: Other\nNumber: 3\nTag: db\nSeqNum: 1\nTitle: Other\n");
  WriteText(root / "articles/e-not-an-article.txt", good);

  std::vector<std::string> errors;
  const auto articles = content::LoadArticles(&errors);
  ASSERT_EQ(articles.size(), 1u);
  EXPECT_EQ(articles[0].SourceFile, (root / "articles/a-good.art").string());
  EXPECT_EQ(errors,
            (std::vector<std::string>{
                "b-broken.art:2: Number must be a whole number above 0",
                "c-same-name.art: repeats the name, number or tag and seqnum of a-good.art",
                "d-same-place.art: repeats the name, number or tag and seqnum of a-good.art",
            }));
  EXPECT_TRUE(content::FindArticle("Good"));
  EXPECT_FALSE(content::FindArticle("Broken"));
}

TEST_F(ScratchContent, FolderWithoutArticlesFindsNone) {
  // The scratch folder has no articles folder at all, which must count as an empty library and not
  // as a failure.
  EXPECT_TRUE(content::LoadArticles().empty());
  EXPECT_FALSE(content::FindArticle("Danube"));
}

TEST_F(ScratchContent, SnapshotAnswersAsTheLibraryDidWhenItWasTaken) {
  WriteText(root / "articles/a.art", "Name: A\nNumber: 1\nTag: DB\nSeqNum: 1\nTitle: A\n");
  WriteText(root / "articles/b.art", "Name: B\nNumber: 2\nTitle: B\n");
  WriteText(root / "articles/c-broken.art", "Name: C\nNumber: x\nTitle: C\n");
  // Must be taken after the three files are written and before the folder changes below, since its
  // answers stay those of this moment.
  const content::ArticleSnapshot snapshot;
  const char* texts[] = {
      "A", "  b ",     "name=a",   "number=2", "tag=db seqnum=1", "tag=DB seqnum=2",
      "C", "number=x", "viewer=4", ""};
  for (const char* text : texts)
    EXPECT_EQ(snapshot.FindArticle(text), content::FindArticle(text)) << '"' << text << '"';
  EXPECT_EQ(snapshot.FindArticleByTag("db", 1), content::FindArticleByTag("db", 1));
  std::vector<std::string> errors, snapshotErrors;
  EXPECT_EQ(snapshot.LoadArticles(&snapshotErrors).size(), content::LoadArticles(&errors).size());
  EXPECT_EQ(snapshotErrors, errors);

  // From here the two must differ: the library notices that A is gone and D has come, while the
  // snapshot still gives A and knows no D. The SourceFile it returns then names a file that no
  // longer exists.
  std::filesystem::remove(root / "articles/a.art");
  WriteText(root / "articles/d.art", "Name: D\nNumber: 4\nTitle: D\n");
  EXPECT_FALSE(content::FindArticle("A"));
  EXPECT_TRUE(content::FindArticle("D"));
  const auto kept = snapshot.FindArticle("A");
  ASSERT_TRUE(kept) << "the snapshot does not list the folder again";
  EXPECT_EQ(kept->SourceFile, (root / "articles/a.art").string());
  EXPECT_FALSE(snapshot.FindArticle("D"));
}

}  // namespace

namespace {

TEST_F(ScratchContent, AMediaItemIsFoundInTheFirstListThatNamesIt) {
  const auto article = [](const std::string& name, long number, const std::string& media) {
    return "Name: " + name + "\nNumber: " + std::to_string(number) + "\nTitle: " + name +
           "\n\n[media]\n" + media + "\n";
  };
  WriteText(root / "articles/b.art", article("Bee", 2, "PIC|Wings|id=wings md=PIC viewer=5"));
  WriteText(root / "articles/c.art", article("Sea", 3,
                                             "PIC|Waves|id=waves md=PIC viewer=5\n"
                                             "PIC|Wings again|id=wings viewer=5"));
  const auto titleOf = [](const std::string& id) {
    const auto listed = content::FindListedMedia(id);
    return listed ? listed->Entry->Title + " (" + listed->Article->Title + ")" : std::string();
  };
  EXPECT_EQ(titleOf("wings"), "Wings (Bee)");
  EXPECT_EQ(titleOf("waves"), "Waves (Sea)");
  EXPECT_EQ(titleOf("WINGS"), "") << "ids compare exactly";
  EXPECT_EQ(titleOf("none"), "");
  // a.art comes before b.art, so Ant takes id=wings over from Bee though it was written last. An
  // answer given earlier must not outlive a change of the folder.
  WriteText(root / "articles/a.art", article("Ant", 1, "PIC|Small wings|id=wings viewer=5"));
  EXPECT_EQ(titleOf("wings"), "Small wings (Ant)") << "a file added earlier in the order";
}

}  // namespace
