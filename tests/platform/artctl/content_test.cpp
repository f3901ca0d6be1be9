/*
 * Checks what the article control hands back after a load: title, attributes, media list, text
 * window and trace lines. Loading by name is tested with parameters, a LoadCase carrying both the
 * call and the trace text it must leave, so one test body serves several ways of naming an
 * article. Drawn results are read from the screen's pixels, and text is read back through the
 * clipboard. Trace lines contain the control's window handle, so the expected lines are built
 * after MakeControl has run.
 */
#include <cstring>
#include <functional>

#include "artctl/clipboard.h"
#include "sample_articles.h"
#include "settings/sys_color.h"

namespace {

// Load holds a whole call instead of an argument because the forms differ in type: a number, a
// text or a null pointer. The same struct serves the names that are found and those that are not.
struct LoadCase {
  const char* Name;
  std::function<bool(ZArticleChildWindow&)> Load;
  const char* Traced;  // after "article H load "
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name on failure instead
// of the bytes of the struct.
void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.Name; }

// WithParamInterface adds just the parameter; TestWithParam would bring in a second testing::Test
// base beside the fixture's own.
class Loading : public ArticleControl, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(Loading, FindsTheArticleByEachKindOfName) {
  ZArticleChildWindow& control = MakeControl();
  EXPECT_TRUE(GetParam().Load(control));
  EXPECT_STREQ(control.GetTitle(), "A long article");
  // Comparing the whole list also fails when one load leaves two article lines.
  EXPECT_EQ(Lines("article"),
            std::vector<std::string>{"article " + Handle() + " load " + GetParam().Traced});
}

// All four lead to the same article. The key form matches without regard to case, "name=long"
// finding what "Long" finds, while the trace keeps the text as it was passed.
INSTANTIATE_TEST_SUITE_P(
    Names, Loading,
    ::testing::Values(
        LoadCase{"Number", [](ZArticleChildWindow& c) { return c.LoadArticle(2L); }, "number=2"},
        LoadCase{"BareName", [](ZArticleChildWindow& c) { return c.LoadArticle("Long"); },
                 "name=\"Long\""},
        LoadCase{"NameKey", [](ZArticleChildWindow& c) { return c.LoadArticle("name=long"); },
                 "name=\"name=long\""},
        LoadCase{"TagAndSeqNum",
                 [](ZArticleChildWindow& c) { return c.LoadArticle("tag=TEST seqnum=1"); },
                 "name=\"tag=TEST seqnum=1\""}),
    [](const auto& info) { return std::string(info.param.Name); });

class UnknownArticle : public ArticleControl, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(UnknownArticle, ShowsAnEmptyViewInPlaceOfTheOneBefore) {
  ZArticleChildWindow& control = MakeControl();
  // The first load gives the control a title, attributes and media items. On a new control the
  // checks below would pass even if a failed load cleared nothing.
  control.LoadArticle("Short");
  EXPECT_FALSE(GetParam().Load(control));

  EXPECT_STREQ(control.GetTitle(), "");
  EXPECT_EQ(control.GetAttribute("Kind"), "");
  EXPECT_EQ(control.GetAttribute("Copyright"), "");
  // Starts at -1 so that a 0 afterwards proves GetMediaList wrote the count.
  int count = -1;
  EXPECT_EQ(control.GetMediaList(0, &count), nullptr);
  EXPECT_EQ(count, 0);
  EXPECT_TRUE(control.IsAtTop());
  EXPECT_TRUE(control.IsAtBottom());
  // With no article there is no page to turn to and no paragraph 3, so neither call may draw
  // anything.
  control.Page(1);
  control.GoToPosition(3, 3);
  win::PumpMessages();
  const Surface::Pixel background = Surface::FromColor(GetAppSysColor(5));
  // ASSERT stops at the first wrong pixel; the area has 248 x 192 = 47616 of them, and each could
  // otherwise report a failure.
  for (const Surface::Pixel pixel : TextPixels()) ASSERT_EQ(pixel, background);
  // The list also holds the load of Short, so the last line is the one compared. A failed load is
  // traced like one that succeeds.
  EXPECT_EQ(Lines("article " + Handle() + " load").back(),
            "article " + Handle() + " load " + GetParam().Traced);
}

// A null name is traced as an empty one, so the last two cases expect the same line.
INSTANTIATE_TEST_SUITE_P(
    Names, UnknownArticle,
    ::testing::Values(
        LoadCase{"Number", [](ZArticleChildWindow& c) { return c.LoadArticle(99L); }, "number=99"},
        LoadCase{"Name", [](ZArticleChildWindow& c) { return c.LoadArticle("Nowhere"); },
                 "name=\"Nowhere\""},
        LoadCase{"TagText",
                 [](ZArticleChildWindow& c) { return c.LoadArticle("tag=NONE seqnum=9"); },
                 "name=\"tag=NONE seqnum=9\""},
        LoadCase{"Empty", [](ZArticleChildWindow& c) { return c.LoadArticle(""); }, "name=\"\""},
        LoadCase{"Null", [](ZArticleChildWindow& c) { return c.LoadArticle(nullptr); },
                 "name=\"\""}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ArticleControl, MediaListHoldsTheArticlesItemsInOrder) {
  ZArticleChildWindow& control = MakeControl();
  control.LoadArticle("Short");
  int count = 0;
  ZBookmark* list = control.GetMediaList(0, &count);
  ASSERT_EQ(count, 3);
  ASSERT_NE(list, nullptr);
  const struct {
    const char* Code;
    const char* Title;
    const char* Reference;
  } kExpected[] = {
      {"PIC", "A picture", "id=pic-1 md=PIC viewer=5"},
      {"EVNT", "#WORLD# 79 An eruption", "id=ev-1 md=EVNT viewer=5"},
      {"ART", "Another article", "tag=TEST seqnum=1 viewer=4"},
  };
  // The list keeps the #WORLD# marker in the title; the icon line for the same item, in the last
  // test, shows it without.
  for (int i = 0; i < count; ++i) {
    EXPECT_STREQ(list[i].TypeCode, kExpected[i].Code) << "item " << i;
    EXPECT_EQ(list[i].Title, kExpected[i].Title) << "item " << i;
    EXPECT_EQ(list[i].Reference, kExpected[i].Reference) << "item " << i;
  }
  // The array belongs to the caller. An article without items gives null and a count of 0, as
  // below.
  delete[] list;

  control.LoadArticle("Long");
  count = -1;
  EXPECT_EQ(control.GetMediaList(0, &count), nullptr);
  EXPECT_EQ(count, 0);
}

TEST_F(ArticleControl, AttributesComeByValueAndTheHeaderFileAsAFullPath) {
  ZArticleChildWindow& control = MakeControl();
  control.LoadArticle("Short");
  EXPECT_EQ(control.GetAttribute("Kind"), "sample");
  EXPECT_EQ(control.GetAttribute("KIND"), "sample");
  EXPECT_EQ(control.GetAttribute("Missing"), "");
  EXPECT_EQ(control.GetAttribute(nullptr), "");
  // Compared as paths, so a repeated separator makes no difference.
  EXPECT_EQ(std::filesystem::path(control.GetAttribute("Copyright")),
            Content / "headers/short.hdr");
}

TEST_F(ArticleControl, HeaderFileOutsideTheContentFolderIsNotGiven) {
  // The third path begins inside the content folder and leaves it at its second step up, so
  // looking at the start of the text alone would not catch it.
  for (const char* header : {"../outside.hdr", "/etc/passwd", "headers/../../outside.hdr"}) {
    Write("articles/escape.art",
          ArticleText(std::string("Name: Escape\nNumber: 3\nTitle: Escape\nCopyright: ") + header,
                      {}, {"Text."}));
    // Later rounds reuse the control and reload the rewritten file; a second MakeControl would
    // overwrite Window without deleting the first.
    ZArticleChildWindow& control = Control ? *Control : MakeControl();
    control.LoadArticle("Escape");
    // Drops what the load traced, so the one report counted comes from GetAttribute.
    Trace.clear();
    EXPECT_EQ(control.GetAttribute("Copyright"), "") << header;
    const std::vector<std::string> reports = Lines("report ");
    ASSERT_EQ(reports.size(), 1u) << header;
    EXPECT_NE(reports[0].find("lies outside the content folder"), std::string::npos) << reports[0];
  }
}

TEST_F(ArticleControl, LoadBeforeTheWindowExistsIsShownAndTracedOnceItDoes) {
  ZArticleChildWindow& control = MakeControl(false);
  EXPECT_TRUE(control.LoadArticle("Long"));
  // The trace line names the window handle, which does not exist yet, so the line has to wait for
  // the window.
  EXPECT_TRUE(Lines("article").empty());
  EXPECT_EQ(control.GetTextWindow(), 0u);

  CreateWindows();
  ASSERT_NE(control.GetHandle(), 0u);
  EXPECT_EQ(Lines("article"),
            std::vector<std::string>{"article " + Handle() + " load name=\"Long\""});
  EXPECT_NE(control.GetTextWindow(), 0u);
  // An empty view counts as at its bottom, so this fails if the waiting text never reached the
  // view.
  EXPECT_FALSE(control.IsAtBottom());
  const Surface::Pixel background = Surface::FromColor(GetAppSysColor(5));
  const auto pixels = TextPixels();
  EXPECT_TRUE(std::any_of(pixels.begin(), pixels.end(), [background](Surface::Pixel p) {
    return p != background;
  })) << "no text drawn in the text area";
}

TEST_F(ArticleControl, ChunkShowsItsLinesAsParagraphs) {
  ZArticleChildWindow& control = MakeControl();
  control.SetOptions("copyentirearticle");
  ZArticleTextChunk chunk("A caption.\nA credit.");
  EXPECT_TRUE(control.LoadArticle(chunk));
  control.CopyArticle();
  // Each line becomes a paragraph ending in a newline. A chunk has no title, so even the
  // whole-article copy starts with the text. The traced size is 10 + 1 + 9 = 20 characters, the
  // newline included.
  EXPECT_EQ(clipboard::Text(), "A caption.\nA credit.\n");
  EXPECT_STREQ(control.GetTitle(), "");

  ZArticleTextChunk empty;
  control.LoadArticle(empty);
  control.CopyArticle();
  EXPECT_EQ(clipboard::Text(), "");
  EXPECT_EQ(Lines("article " + Handle() + " load"),
            (std::vector<std::string>{"article " + Handle() + " load chunk=20",
                                      "article " + Handle() + " load chunk=0"}));
}

TEST_F(ArticleControl, ShowIconsListsTheMediaItemsAfterTheText) {
  ZArticleChildWindow& control = MakeControl();
  control.LoadArticle("Short");
  control.CopyArticle();
  EXPECT_EQ(clipboard::Text().find("[PIC]"), std::string::npos);

  // The options act on the article already loaded. With copyentirearticle=0 the page shown is
  // copied, without the title, and the five lines fit on one page.
  control.SetOptions("showscrollbar=0 showicons=1 singleclick copyentirearticle=0");
  control.CopyArticle();
  EXPECT_EQ(clipboard::Text(),
            "One short paragraph.\nAnd a second one.\n[PIC] A picture\n[EVNT] 79 An eruption\n"
            "[ART] Another article\n");
}

}  // namespace
