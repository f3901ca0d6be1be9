/*
 * Drives article windows by mouse and keys, and checks which page button shows and what the text
 * control traces. A trace line ending in "page 1" is a step down and one ending in "page 0" a step
 * up. The trace gathers from the end of SetUp, so tests that look at a single step clear it first
 * or filter it by line start.
 */
#include "article_window_fixture.h"
#include "platform/content/article_text_chunk.h"

namespace {

using Paging = ArticleWindowTest;

TEST_F(Paging, PageButtonsStartHiddenAndShowOnceTheWindowIsShown) {
  // The style has to change before Create for the window to start hidden. Init comes before Create
  // here, the reverse of MakeWindow's order.
  NewWindow()->Attr.Style &= ~WS_VISIBLE;
  Window->Init(kLongArticle);
  ASSERT_TRUE(Window->Create());
  Pump();
  // Reads the button's own style bit. Shown() would be false for any child of a hidden window and
  // so would prove nothing here.
  EXPECT_FALSE(GetWindowStyle(PageUp()) & WS_VISIBLE);
  EXPECT_FALSE(GetWindowStyle(PageDown()) & WS_VISIBLE);

  Window->ShowWindow(SW_SHOW);
  Pump();
  EXPECT_FALSE(Shown(PageUp())) << "the article starts at its first page";
  EXPECT_TRUE(Shown(PageDown()));
  const TRect up = ScreenRect(PageUp());
  EXPECT_EQ(PixelAt(Centre(PageUp())), Rgb(TColor::White))
      << "the hidden page-up button's place shows the window's background at " << up.left << ","
      << up.top;
  EXPECT_NE(PixelAt(Centre(PageDown())), Rgb(TColor::White)) << "the page-down button is drawn";
}

TEST_F(Paging, ClickingThroughTheArticleSwapsTheButtonsAtEachEnd) {
  MakeWindow(kLongArticle);
  ASSERT_TRUE(Shown(PageDown()));

  Click(Centre(PageDown()));
  EXPECT_TRUE(Shown(PageUp())) << "a page lies above now";
  EXPECT_TRUE(Shown(PageDown()));

  // Stops after 50 clicks, so a button that never hides fails the next checks instead of hanging
  // the test.
  const int more = ClickWhileShown([this] { return PageDown(); });
  EXPECT_GE(more, 1) << "the sample article has at least three pages";
  EXPECT_FALSE(Shown(PageDown())) << "the last page hides the page-down button";
  EXPECT_TRUE(Shown(PageUp()));
  // The extra one is the first click above. With three pages, more is 1, two steps down are
  // traced, and the way back takes 2 clicks.
  EXPECT_EQ(Lines({PageLine(1)}).size(), static_cast<std::size_t>(more + 1));

  const int back = ClickWhileShown([this] { return PageUp(); });
  EXPECT_EQ(back, more + 1) << "paging up walks back over every page";
  EXPECT_FALSE(Shown(PageUp()));
  EXPECT_TRUE(Shown(PageDown()));
}

TEST_F(Paging, OnePageShowsNeitherButton) {
  MakeWindow(kShortArticle);
  EXPECT_FALSE(Shown(PageUp()));
  EXPECT_FALSE(Shown(PageDown()));

  // The same window now takes its text from a chunk in memory instead of looking an article up by
  // name.
  ZArticleTextChunk chunk("A caption of one line.\nA credit.");
  Window->Init(chunk);
  Pump();
  EXPECT_FALSE(Shown(PageUp()));
  EXPECT_FALSE(Shown(PageDown()));
}

TEST_F(Paging, AnotherInitKeepsTheButtonsAndTheTextControl) {
  MakeWindow(kLongArticle);
  Click(Centre(PageDown()));
  // Holds the handles in tree order, so an equal list later means that no child was replaced,
  // added or moved.
  const std::vector<HWND> before = Descendants(*Window);

  Window->Init(kShortArticle);
  Pump();
  EXPECT_EQ(Descendants(*Window), before);
  EXPECT_FALSE(Shown(PageUp()));
  EXPECT_FALSE(Shown(PageDown()));

  Window->Init(kLongArticle);
  Pump();
  EXPECT_EQ(Descendants(*Window), before);
  EXPECT_FALSE(Shown(PageUp())) << "a new article starts at its first page";
  EXPECT_TRUE(Shown(PageDown()));
  // The trace still holds the load from MakeWindow. The single page line is the click, so neither
  // later Init pages the text to get back to the start.
  EXPECT_EQ(Lines({"article "}),
            (std::vector<std::string>{
                "article " + Str(Control()) + " load name=\"" + kLongArticle + "\"", PageLine(1),
                "article " + Str(Control()) + " load name=\"" + kShortArticle + "\"",
                "article " + Str(Control()) + " load name=\"" + kLongArticle + "\""}));
}

struct PagingKeys {
  const char* Name;
  UINT Down;
  UINT Up;
};
// Lets a failure name the case instead of dumping the bytes of the struct.
void PrintTo(const PagingKeys& k, std::ostream* os) { *os << k.Name; }

class PagingByKeys : public ArticleWindowTest, public ::testing::WithParamInterface<PagingKeys> {};

TEST_P(PagingByKeys, KeyInTheTextViewSoundsThenPagesThenUpdatesTheButtons) {
  MakeWindow(kLongArticle);
  Window->SetFocus();
  Pump();
  ASSERT_EQ(GetFocus(), TextView()) << "the article window hands its focus to the text view";

  Trace.clear();
  Key(GetParam().Down);
  // Both prefixes are asked for together so that the order is checked too: the sound comes before
  // the page step.
  EXPECT_EQ(Lines({"sound ", "article "}),
            (std::vector<std::string>{"sound \"sounds/click.wav\"", PageLine(1)}))
      << "the page-down button sounds, and the text view pages";
  EXPECT_TRUE(Shown(PageUp()));

  Trace.clear();
  Key(GetParam().Up);
  EXPECT_EQ(Lines({"sound ", "article "}),
            (std::vector<std::string>{"sound \"sounds/click.wav\"", PageLine(0)}));
  EXPECT_FALSE(Shown(PageUp()));

  Trace.clear();
  // The article is back on its first page, so this key has no page to go to. Only the sound is
  // checked.
  Key(GetParam().Up);
  EXPECT_EQ(Lines({"sound "}).size(), 1u) << "the key sounds even while its button is hidden";
}

INSTANTIATE_TEST_SUITE_P(ArticleWindow, PagingByKeys,
                         ::testing::Values(PagingKeys{"PageKeys", VK_NEXT, VK_PRIOR},
                                           PagingKeys{"Arrows", VK_DOWN, VK_UP}),
                         [](const auto& info) { return std::string(info.param.Name); });

struct FocusCase {
  const char* Name;
  int FocusOnButtonClick;
  bool TextViewGetsFocus;
};
void PrintTo(const FocusCase& c, std::ostream* os) { *os << c.Name; }

class FocusOnPress : public ArticleWindowTest, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(FocusOnPress, PressingAPageButtonMovesTheFocusOnlyWhenAsked) {
  MakeWindow(kLongArticle, GetParam().FocusOnButtonClick);
  // If the text view already had the focus, the press could not show whether it moves it.
  ASSERT_NE(GetFocus(), TextView());
  // Press and release are separate steps here, because the focus moves on the first and the paging
  // happens on the second.
  Press(Centre(PageDown()));
  EXPECT_EQ(GetFocus() == TextView(), GetParam().TextViewGetsFocus)
      << "focus is on " << GetFocus() << ", the text view is " << TextView();
  EXPECT_TRUE(Lines({PageLine(1)}).empty()) << "the button acts only on release";
  Release(Centre(PageDown()));
  EXPECT_EQ(Lines({PageLine(1)}).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(ArticleWindow, FocusOnPress,
                         ::testing::Values(FocusCase{"Set", 1, true}, FocusCase{"Clear", 0, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
