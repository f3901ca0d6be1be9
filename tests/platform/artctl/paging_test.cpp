/*
 * Drives the article control through loading, paging, keys, clicks and jumps, and checks which
 * page it shows. The tests judge a page from outside: by the pixels of the text area, by the text
 * the control copies to the clipboard, and by IsAtTop and IsAtBottom. Where pixels are compared,
 * messages are pumped first so that a pending repaint reaches the screen. Several tests also
 * compare the lines recorded under the control's handle, which show the requests it reported and
 * their order.
 */
#include <sstream>

#include "artctl/clipboard.h"
#include "sample_articles.h"

namespace {

// What the user sees of the page: the control copies the page shown.
std::string PageShown(ZArticleChildWindow& control) {
  control.CopyArticle();
  return clipboard::Text();
}

TEST_F(ArticleControl, OnePageArticleIsAtTopAndAtBottom) {
  ZArticleChildWindow& control = MakeControl();
  control.LoadArticle("Short");
  win::PumpMessages();
  EXPECT_TRUE(control.IsAtTop());
  EXPECT_TRUE(control.IsAtBottom());
  const auto before = TextPixels();
  control.Page(1);
  control.Page(0);
  win::PumpMessages();
  EXPECT_TRUE(control.IsAtTop());
  EXPECT_TRUE(control.IsAtBottom());
  EXPECT_EQ(TextPixels(), before) << "paging a one-page article changed what is shown";
  // Both requests are recorded although neither could move the page, so a line stands for a
  // request and not for a movement.
  EXPECT_EQ(Lines("article " + Handle() + " page"),
            (std::vector<std::string>{"article " + Handle() + " page 1",
                                      "article " + Handle() + " page 0"}));
}

TEST_F(ArticleControl, PagingDownWalksEveryPageToTheEndAndBack) {
  ZArticleChildWindow& control = MakeControl();
  control.LoadArticle("Long");
  win::PumpMessages();
  // Holds one picture per page in reading order; the first is the top page, and back() is the page
  // just left.
  std::vector<std::vector<Surface::Pixel>> pages{TextPixels()};
  EXPECT_TRUE(control.IsAtTop());
  EXPECT_FALSE(control.IsAtBottom());
  // The bound of 50 ends the loop if the control never reports the bottom; the assertion after it
  // then fails instead of the test hanging.
  while (!control.IsAtBottom() && pages.size() < 50) {
    control.Page(1);
    win::PumpMessages();
    EXPECT_FALSE(control.IsAtTop());
    EXPECT_NE(TextPixels(), pages.back())
        << "page " << pages.size() << " looks like the one before";
    pages.push_back(TextPixels());
  }
  ASSERT_TRUE(control.IsAtBottom());
  EXPECT_GE(pages.size(), 3u);
  // Paragraphs count from 0, so the last of twelve is "Paragraph 11."; the full stop keeps one
  // number from matching the start of a longer one.
  EXPECT_NE(PageShown(control).find("Paragraph " + std::to_string(kLongParagraphs - 1) + "."),
            std::string::npos);

  // A step past the end must neither move the page nor be remembered. With four pages, exactly
  // three steps back have to reach the top, which they would not if this extra step counted.
  control.Page(1);
  win::PumpMessages();
  EXPECT_EQ(TextPixels(), pages.back()) << "paging down from the last page moved";
  for (std::size_t n = 1; n < pages.size(); ++n) control.Page(0);
  win::PumpMessages();
  EXPECT_TRUE(control.IsAtTop());
  EXPECT_EQ(TextPixels(), pages.front());
}

// Japanese is written without blanks: a long paragraph of it wraps where Unicode's rules let a
// line end, so that no line runs past the text's right edge and none begins with a mark that
// closes a clause; its pages hold the whole paragraph, in order.
TEST_F(ArticleControl, JapaneseParagraphWrapsInsideTheTextAreaAndPagesAsAWhole) {
  std::string paragraph;
  for (int i = 0; i < 12; ++i)
    paragraph += "日本の国旗は白地に赤い丸を描いたもので、日の丸と呼ばれる。";
  Write("articles/japanese.art",
        ArticleText("Name: Japanese\nNumber: 3\nTitle: 日の丸", {}, {paragraph}));
  ZArticleChildWindow& control = MakeControl();
  control.SetOptions("showscrollbar=0");
  ASSERT_TRUE(control.LoadArticle("Japanese"));
  // The first column right of the text: from here to the right edge of the text area nothing may
  // be drawn.
  constexpr int kRightMargin = kTextArea.right - artctl::ZArticleTextView::kMargin;
  std::string shown;
  int pages = 0;
  // The condition is worked out after the body, so the first page is examined without paging. With
  // two pages the body runs twice: the first pass ends away from the bottom, the second pages down
  // and ends at it. The bound of 20 stops a control that never gets there.
  for (bool more = true; more; more = !control.IsAtBottom() && pages < 20) {
    if (pages > 0) control.Page(1);
    win::PumpMessages();
    ++pages;
    // The background is sampled in the margin's own top right corner, so the check does not depend
    // on a particular colour.
    const Surface::Pixel ground = win::Screen().Get(kTextArea.right - 1, kTextArea.top);
    for (int y = kTextArea.top; y < kTextArea.bottom; ++y) {
      for (int x = kRightMargin; x < kTextArea.right; ++x)
        ASSERT_EQ(win::Screen().Get(x, y), ground) << "drawn past the text at " << x << ", " << y;
    }
    // The copied page has a line break wherever the view wrapped the text, so getline yields the
    // lines as they are shown.
    std::istringstream lines(PageShown(control));
    for (std::string line; std::getline(lines, line);) {
      EXPECT_FALSE(line.starts_with("、") || line.starts_with("。")) << line;
      shown += line;
    }
  }
  // getline dropped the breaks, so the joined lines must equal the paragraph byte for byte; text
  // lost or repeated at a page boundary would show here.
  EXPECT_EQ(shown, paragraph);
  EXPECT_GE(pages, 2);
}

// Two virtual key codes that undo each other: Down goes to the next page, Up to the one before.
struct PagingKey {
  UINT Down;
  UINT Up;
};

// GoogleTest finds this by argument lookup and uses it to print the parameter; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const PagingKey& k, std::ostream* os) { *os << "keys " << k.Down << " and " << k.Up; }

class PagingKeys : public ArticleControl, public ::testing::WithParamInterface<PagingKey> {};

TEST_P(PagingKeys, KeyInTheTextViewPagesTheText) {
  ZArticleChildWindow& control = MakeControl();
  control.LoadArticle("Long");
  control.SetFocus();
  win::PumpMessages();
  ASSERT_EQ(GetFocus(), control.GetTextWindow()) << "the control hands its focus to its view";

  Key(GetParam().Down);
  EXPECT_FALSE(control.IsAtTop());
  Key(GetParam().Up);
  EXPECT_TRUE(control.IsAtTop());
  // The same lines as direct calls of Page(1) and Page(0) leave, so paging by key is reported in
  // the same way.
  EXPECT_EQ(Lines("article " + Handle() + " page"),
            (std::vector<std::string>{"article " + Handle() + " page 1",
                                      "article " + Handle() + " page 0"}));
}

INSTANTIATE_TEST_SUITE_P(UpAndDown, PagingKeys,
                         ::testing::Values(PagingKey{VK_NEXT, VK_PRIOR}, PagingKey{VK_DOWN, VK_UP}),
                         [](const auto& info) {
                           // Test names must be unique within a suite, and this tells only VK_NEXT
                           // from the rest; a third pair of keys needs a name of its own here.
                           return info.param.Down == VK_NEXT ? "PageKeys" : "Arrows";
                         });

TEST_F(ArticleControl, OtherKeysDoNotPage) {
  ZArticleChildWindow& control = MakeControl();
  control.LoadArticle("Long");
  SetFocus(control.GetTextWindow());
  for (UINT key : {VK_LEFT, VK_RIGHT, VK_SPACE, VK_RETURN}) Key(key);
  EXPECT_TRUE(control.IsAtTop());
  // At the top a step up would change nothing visible, so only the absence of recorded lines rules
  // out that a key asked for one.
  EXPECT_TRUE(Lines("article " + Handle() + " page").empty());
}

TEST_F(ArticleControl, SingleClickPagesByTheHalfOfTheTextClicked) {
  ZArticleChildWindow& control = MakeControl();
  control.LoadArticle("Long");
  // Points 20 pixels inside the lower and upper edges, each well within its half of the text.
  const int x = kTextArea.left + 50;
  const int lowerHalf = kTextArea.bottom - 20;
  const int upperHalf = kTextArea.top + 20;

  Click(x, lowerHalf);
  EXPECT_TRUE(control.IsAtTop()) << "without singleclick a click only takes the focus";
  EXPECT_EQ(GetFocus(), control.GetTextWindow());

  control.SetOptions("showscrollbar=0 singleclick");
  Click(x, lowerHalf);
  EXPECT_FALSE(control.IsAtTop());
  Click(x, upperHalf);
  EXPECT_TRUE(control.IsAtTop());

  // The click before this one left the page at the top, so a lower click that still paged would be
  // noticed.
  control.SetOptions("singleclick=0");
  Click(x, lowerHalf);
  EXPECT_TRUE(control.IsAtTop());
}

TEST_F(ArticleControl, GoToPositionShowsThePageOfTheParagraph) {
  ZArticleChildWindow& control = MakeControl();
  control.LoadArticle("Long");

  control.GoToPosition(7, 0);
  EXPECT_FALSE(control.IsAtTop());
  const std::string seventh = PageShown(control);
  EXPECT_NE(seventh.find("Paragraph 7."), std::string::npos) << seventh;

  const std::string word = WordAt(LongParagraphs(kLongParagraphs)[7], 150);
  // The offset must count as well as the paragraph: a long paragraph can run over a page end, and
  // the page shown has to hold the word at 150, not merely the paragraph's beginning.
  control.GoToPosition(7, 150);
  EXPECT_NE(PageShown(control).find(word), std::string::npos) << "no " << word << " on the page";
  control.GoToPosition(kLongParagraphs - 1, 0);
  EXPECT_TRUE(control.IsAtBottom());
  control.GoToPosition(0, 0);
  EXPECT_TRUE(control.IsAtTop());
  control.GoToPosition(900, 0);
  EXPECT_TRUE(control.IsAtBottom()) << "a paragraph after the last shows the last page";

  // The numbers are recorded as they were asked for, so 900 stays 900 although only twelve
  // paragraphs exist.
  EXPECT_EQ(Lines("article " + Handle() + " goto"),
            (std::vector<std::string>{
                "article " + Handle() + " goto 7 0", "article " + Handle() + " goto 7 150",
                "article " + Handle() + " goto 11 0", "article " + Handle() + " goto 0 0",
                "article " + Handle() + " goto 900 0"}));
}

// The media icon lines after the text have places of their own: a page of them keeps its place
// when the text is laid out again, and going to one of them shows its page.
TEST_F(ArticleControl, PagesOfMediaIconLinesKeepTheirPlaceWhenLaidOutAgain) {
  std::vector<std::string> media;
  // Thirty lines are meant to fill more than two pages, so that one page has neither the top nor
  // the bottom on it.
  for (int i = 0; i < 30; ++i) {
    media.push_back("PIC | Picture " + std::to_string(i) + " | id=pic-" + std::to_string(i) +
                    " md=PIC viewer=5");
  }
  Write("articles/icons.art",
        ArticleText("Name: Icons\nNumber: 3\nTitle: Icons", media, {"One paragraph."}));
  ZArticleChildWindow& control = MakeControl();
  control.SetOptions("showscrollbar=0 showicons=1");
  control.LoadArticle("Icons");
  control.Page(1);
  ASSERT_FALSE(control.IsAtTop());
  ASSERT_FALSE(control.IsAtBottom()) << "the test wants a page of icon lines between two others";
  const std::string middle = PageShown(control);

  // Changing scalevideofonts makes the control lay its text out again; the copied text shows
  // whether the same page is still in view.
  control.SetOptions("showscrollbar=0 showicons=1 scalevideofonts=0");
  EXPECT_EQ(PageShown(control), middle) << "laying the text out again moved the page";
  while (!control.IsAtBottom()) control.Page(1);
  const std::string last = PageShown(control);
  control.SetOptions("showscrollbar=0 showicons=1");
  EXPECT_EQ(PageShown(control), last) << "laying the text out again moved the page";

  control.GoToPosition(0, 0);
  control.GoToPosition(1, 0);  // the first icon line, after the one paragraph
  EXPECT_NE(PageShown(control).find("[PIC] Picture 0"), std::string::npos) << PageShown(control);
  // The thirty icon lines share the paragraph number 1, so 2 already lies past the end.
  control.GoToPosition(2, 0);
  EXPECT_TRUE(control.IsAtBottom()) << "a paragraph after the icon lines shows the last page";
}

TEST_F(ArticleControl, PositionBarTakesRoomOnTheRightOnlyWhenAsked) {
  ZArticleChildWindow& control = MakeControl();
  control.LoadArticle("Long");
  // Two pixels left of the margin, inside the strip that the position bar takes when it is shown.
  constexpr int barX = kTextArea.right - artctl::ZArticleTextView::kMargin - 2;
  // Reads one column of the screen, leaving out ten rows at either end. Being constexpr, barX can
  // be used without a capture.
  const auto column = [] {
    std::vector<Surface::Pixel> pixels;
    for (int y = kTextArea.top + 10; y < kTextArea.bottom - 10; ++y) {
      pixels.push_back(win::Screen().Get(barX, y));
    }
    return pixels;
  };
  const auto without = column();
  control.SetOptions("showscrollbar=1");
  win::PumpMessages();
  EXPECT_NE(column(), without) << "no position bar at x " << barX;
  control.SetOptions("showscrollbar=0");
  win::PumpMessages();
  EXPECT_EQ(column(), without);
}

}  // namespace
