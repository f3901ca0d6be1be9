/*
 * Checks that an article window loads its article in either calling order, shows the right cursor
 * and background, and passes copy and print commands to its text control. The tests look at what
 * comes out: trace lines, the cursor under the pointer and pixels on the screen.
 */
#include "article_window_fixture.h"
#include "entry/module_instance.h"

namespace {

HCURSOR TextCursor() { return LoadCursor(ModuleInstance(), "HOTWORD_CUR"); }

class CallingOrder : public ArticleWindowTest, public ::testing::WithParamInterface<bool> {};

// Both orders must trace exactly one load, so an article given before Create is neither lost nor
// loaded twice. The control's handle is read only after Create.
TEST_P(CallingOrder, InitBeforeOrAfterCreateShowsTheArticleWithTheTextCursor) {
  const bool initFirst = GetParam();
  NewWindow();
  if (initFirst) Window->Init(kLongArticle);
  ASSERT_TRUE(Window->Create());
  if (!initFirst) Window->Init(kLongArticle);
  Pump();

  ASSERT_NE(TextView(), 0u);
  EXPECT_EQ(Lines({"article "}), std::vector<std::string>{"article " + Str(Control()) +
                                                          " load name=\"" + kLongArticle + "\""});
  EXPECT_TRUE(Shown(PageDown()));
  EXPECT_FALSE(Shown(PageUp()));
  // Without this check, a missing cursor could compare equal to a window that has none.
  ASSERT_NE(TextCursor(), nullptr) << "the module's start-up registers its text cursor";
  EXPECT_EQ(GetWindowCursor(TextView()), TextCursor());
  MoveTo(Centre(TextView()));
  EXPECT_EQ(GetCursor(), TextCursor()) << "the pointer over the text shows the text cursor";
  MoveTo(Centre(PageDown()));
  EXPECT_NE(GetCursor(), TextCursor());
}

INSTANTIATE_TEST_SUITE_P(ArticleWindow, CallingOrder, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "InitFirst" : "CreateFirst"; });

struct Background {
  const char* Name;
  DWORD ExStyle;
  TColor Seen;
};
void PrintTo(const Background& b, std::ostream* os) { *os << b.Name; }

class Painting : public ArticleWindowTest, public ::testing::WithParamInterface<Background> {};

// The window is 248 wide, page-up ends at x = 64 and the text area starts at y = 28, so the point
// (200, 10) lies over no child and shows the background alone.
TEST_P(Painting, BackgroundIsTheWindowColourUnlessTransparent) {
  NewWindow()->Attr.ExStyle |= GetParam().ExStyle;
  ASSERT_TRUE(Window->Create());
  Pump();
  // Right of the page-up button, above the text area.
  const TPoint spot = ScreenRect(*Window).TopLeft().Offset(200, 10);
  EXPECT_EQ(PixelAt(spot), Rgb(GetParam().Seen)) << "pixel at " << spot.x << "," << spot.y;
}

INSTANTIATE_TEST_SUITE_P(ArticleWindow, Painting,
                         ::testing::Values(Background{"Opaque", 0, TColor::White},
                                           Background{"Transparent", WS_EX_TRANSPARENT,
                                                      TestHostWindow::kBackground}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Event is the word the text control traces, and Result is the prefix of the trace line that
// carries the output.
struct TextCommand {
  const char* Name;
  UINT Id;
  const char* Event;
  const char* Result;
};
void PrintTo(const TextCommand& c, std::ostream* os) { *os << c.Name; }

class TextCommands : public ArticleWindowTest, public ::testing::WithParamInterface<TextCommand> {};

TEST_P(TextCommands, CommandGoesToTheTextControl) {
  MakeWindow(kLongArticle);
  // Clearing drops the load line, which also starts with "article " and would make the count
  // three.
  Trace.clear();
  EXPECT_EQ(SendMessage(*Window, WM_COMMAND, GetParam().Id, 0), 0);
  const auto lines = Lines({"article ", GetParam().Result});
  // An assertion that stops the test, since the lines below index both entries.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "article " + Str(Control()) + " " + GetParam().Event);
  EXPECT_NE(lines[1].find("Volcan"), std::string::npos) << lines[1];
}

INSTANTIATE_TEST_SUITE_P(ArticleWindow, TextCommands,
                         ::testing::Values(TextCommand{"Copy", 7307, "copy", "clipboard "},
                                           TextCommand{"Print", 7308, "print", "print-job "}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
