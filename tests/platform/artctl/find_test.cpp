// Finding a text in the article shown: every place is marked under its letters, the page of the
// current place is shown, and the next and the previous place go round the whole article.
#include <algorithm>

#include "sample_articles.h"

namespace {

using artctl::ZArticleTextView;

class Finding : public ArticleControl {
 protected:
  void SetUp() override {
    ArticleControl::SetUp();
    Write("articles/accents.art", ArticleText("Name: Accents\nNumber: 3\nTitle: Accents", {},
                                              {"\xC3\x9C"
                                               "ber den \xC3\x84rger: \xC3\xBC"
                                               "ber."}));
  }

  static int PixelsOf(TColor color) {
    const std::vector<Surface::Pixel> pixels = TextPixels();
    return static_cast<int>(std::count(pixels.begin(), pixels.end(), Surface::FromColor(color)));
  }
};

struct FindCase {
  const char* Article;
  const char* Text;
  bool EachWord;
  int Found;
};

TEST_F(Finding, FindsEveryPlaceWithoutRegardToCase) {
  const FindCase cases[] = {
      {"Long", "paragraph", false, 12},   // "Paragraph N." opens each of the twelve
      {"Long", "P3W4", false, 1},         // the case of the text does not matter
      {"Long", "p1w1", false, 11},        // p1w1 and p1w10 to p1w19
      {"Long", "p0w0 p11w29", false, 0},  // as one text it occurs nowhere
      {"Long", "p0w0 p11w29", true, 2},   // as words, each once
      {"Long", "", false, 0},
      {"Accents",
       "\xC3\xBC"
       "ber",
       false, 2},  // a capital and a small u with diaeresis
      {"Accents",
       "\xC3\xA4"
       "RGER",
       false, 1},
  };
  ZArticleChildWindow& control = MakeControl();
  for (const FindCase& c : cases) {
    control.LoadArticle(c.Article);
    EXPECT_EQ(control.FindText(c.Text, c.EachWord), c.Found) << c.Article << " " << c.Text;
    EXPECT_EQ(control.FindIndex(), c.Found ? 0 : -1);
  }
}

TEST_F(Finding, ShowsThePageOfTheCurrentPlaceAndMarksThePlacesOnIt) {
  ZArticleChildWindow& control = MakeControl();
  control.LoadArticle("Long");
  win::PumpMessages();
  EXPECT_EQ(PixelsOf(ZArticleTextView::kMatchColor), 0);

  ASSERT_EQ(control.FindText("PARAGRAPH"), 12);
  win::PumpMessages();
  EXPECT_TRUE(control.IsAtTop()) << "the first place is on the first page";
  const int current = PixelsOf(ZArticleTextView::kCurrentMatchColor);
  EXPECT_GT(current, 100) << "the current place is marked";
  EXPECT_GT(PixelsOf(ZArticleTextView::kMatchColor), current / 2) << "so are the others shown";

  // Previous from the first goes round to the last, on the last page; next goes back.
  EXPECT_EQ(control.FindNext(0), 11);
  win::PumpMessages();
  EXPECT_TRUE(control.IsAtBottom());
  EXPECT_GT(PixelsOf(ZArticleTextView::kCurrentMatchColor), 100);
  EXPECT_EQ(control.FindNext(1), 0);
  win::PumpMessages();
  EXPECT_TRUE(control.IsAtTop());

  int pages = 1;
  bool wasAtTop = true;
  for (int i = 1; i < 12; ++i) {
    EXPECT_EQ(control.FindNext(1), i);
    win::PumpMessages();
    const bool atTop = control.IsAtTop() != 0;
    if (!atTop && wasAtTop) ++pages;
    wasAtTop = atTop;
  }
  EXPECT_GT(pages, 1) << "walking the places turns the pages";

  control.EndFind();
  win::PumpMessages();
  EXPECT_EQ(
      PixelsOf(ZArticleTextView::kMatchColor) + PixelsOf(ZArticleTextView::kCurrentMatchColor), 0)
      << "the marks go";
  EXPECT_EQ(control.FindNext(1), -1);
  const std::string find = "article " + Handle() + " find ";
  std::vector<std::string> expected = {find + "\"PARAGRAPH\" found=12", find + "previous 12",
                                       find + "next 1"};
  for (int i = 2; i <= 12; ++i) expected.push_back(find + "next " + std::to_string(i));
  expected.push_back(find + "end");
  EXPECT_EQ(Lines(find), expected);
}

TEST_F(Finding, ALoadEndsTheFind) {
  ZArticleChildWindow& control = MakeControl();
  control.LoadArticle("Long");
  ASSERT_EQ(control.FindText("p2w"), 30);
  control.LoadArticle("Long");
  win::PumpMessages();
  EXPECT_EQ(control.FindCount(), 0);
  EXPECT_EQ(control.FindNext(1), -1);
  EXPECT_EQ(PixelsOf(ZArticleTextView::kMatchColor), 0);
}

}  // namespace
