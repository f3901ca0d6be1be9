/*
 * Opens picture-fact windows from command strings and checks whether a window comes, where it
 * stands, what caption and children it has and how the user closes it. Open goes through the
 * picturefact entry point and pumps messages, so the children and trace lines are there to look at
 * when it returns. The parameterised suites run one test body over a table of cases and add the
 * case's name to the test's name.
 */
#include "article/picture_fact.h"

#include <algorithm>

#include "article_fixture.h"

namespace {

class PictureFactTest : public ArticleTest {
 protected:
  HWND Open(const std::string& command) {
    const HWND window = picturefact(*Host, command.c_str());
    Pump();
    return window;
  }
  // The inner brackets keep the item's own parameters apart from the window's: for volcano-pic the
  // result is cmd=<id=volcano-pic> rect=<6 284>.
  static std::string ForItem(const std::string& id) { return "cmd=<id=" + id + "> rect=<6 284>"; }
};

TEST_F(PictureFactTest, NoWindowWithoutAnItemToShow) {
  // Each command lacks the item in another way: no parameters, a place alone, an empty cmd with
  // and without brackets, an id the content does not have, and a good id under the wrong parameter
  // name.
  const char* commands[] = {"",
                            "rect=<6 284>",
                            "cmd=",
                            "cmd=<> rect=<6 284>",
                            "cmd=<id=no-such-item> rect=<6 284>",
                            "command=<id=volcano-pic>"};
  for (const char* command : commands) {
    EXPECT_EQ(Open(command), 0u) << command;
  }
  // Calling front() on an empty vector would be undefined, but gtest evaluates the streamed
  // message only when the check fails, and then there is at least one line.
  EXPECT_TRUE(Lines({"created "}).empty()) << Lines({"created "}).front();
}

// Rect is the text between the brackets of the rect parameter. An empty Rect leaves the whole
// parameter out of the command.
struct Placement {
  const char* Name;
  const char* Rect;
  TPoint At;
};
// gtest finds this function by the type of its argument and prints the case's name in place of its
// raw bytes.
void PrintTo(const Placement& p, std::ostream* os) { *os << p.Name; }

class PictureFactPlacement : public PictureFactTest,
                             public ::testing::WithParamInterface<Placement> {};

TEST_P(PictureFactPlacement, WindowStandsWhereRectSaysOrAtZero) {
  const std::string rect = GetParam().Rect;
  const HWND window = Open("cmd=<id=volcano-pic>" + (rect.empty() ? "" : " rect=<" + rect + ">"));
  ASSERT_NE(window, 0u);
  // For "6 284" the window must cover 6, 284 to 278, 394. Only the place comes from the command,
  // never the size.
  EXPECT_EQ(RectIn(window, *Host), TRect(GetParam().At, TSize(272, 110)))
      << "the window is as large as its frame bitmap";
  EXPECT_EQ(GetParent(window), Host->GetHandle());
}

// Reading stops at the first thing that is not a usable number, and what is left unread counts as
// 0. So "40 down" gives 40, 0, while "left 7" and "99999999999 7" give 0, 0: the 7 after the bad
// part is not picked up.
INSTANTIATE_TEST_SUITE_P(PictureFact, PictureFactPlacement,
                         ::testing::Values(Placement{"TwoNumbers", "6 284", {6, 284}},
                                           Placement{"NoRect", "", {0, 0}},
                                           Placement{"BlanksAndSigns", " -3  +7 ", {-3, 7}},
                                           Placement{"OneNumber", "40", {40, 0}},
                                           Placement{"NumberThenWord", "40 down", {40, 0}},
                                           Placement{"WordFirst", "left 7", {0, 0}},
                                           Placement{"NumberTooLarge", "99999999999 7", {0, 0}}),
                         [](const auto& info) { return std::string(info.param.Name); });

struct CaptionCase {
  const char* Item;
  const char* Caption;
};
void PrintTo(const CaptionCase& c, std::ostream* os) { *os << c.Item; }

class PictureFactCaption : public PictureFactTest,
                           public ::testing::WithParamInterface<CaptionCase> {};

TEST_P(PictureFactCaption, CaptionNamesTheKindOfItem) {
  const HWND window = Open(ForItem(GetParam().Item));
  ASSERT_NE(window, 0u);
  EXPECT_EQ(GetClassNameOf(window), "MxPictureFact");
  EXPECT_EQ(GetWindowTextOf(window), GetParam().Caption);
}

// The last two items still get a window, only with an empty caption.
INSTANTIATE_TEST_SUITE_P(PictureFact, PictureFactCaption,
                         ::testing::Values(CaptionCase{"volcano-pic", "PictureFactWindow"},
                                           CaptionCase{"volcano-eruption", "MovieFactWindow"},
                                           CaptionCase{"telescope-light", "MovieFactWindow"},
                                           CaptionCase{"telescope-sky", "MovieFactWindow"},
                                           CaptionCase{"danube-water", "SoundFactWindow"},
                                           CaptionCase{"haydn-minuet", "SoundFactWindow"},
                                           CaptionCase{"volcano-map", ""},
                                           CaptionCase{"flag-austria", ""}),
                         [](const auto& info) {
                           // gtest allows only letters, digits and underscores in a parameter
                           // name, so volcano-pic becomes volcano_pic.
                           std::string name = info.param.Item;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

TEST_F(PictureFactTest, CaptionAndCreditShowInTheirOwnArticleWindow) {
  const HWND window = Open(ForItem("volcano-pic"));
  ASSERT_NE(window, 0u);
  const HWND close = ChildById(window, 2);
  ASSERT_NE(close, 0u);
  EXPECT_EQ(RectIn(close, window), TRect(216, 81, 266, 103));

  // The search finds the innermost control, and the two GetParent calls climb from it to the text
  // and then to the caption window. A window level added between them would shift every check
  // below.
  const HWND control = FindByClass(window, "ZArticleChildWindow");
  ASSERT_NE(control, 0u);
  const HWND text = GetParent(control);
  const HWND captionWindow = GetParent(text);
  EXPECT_EQ(RectIn(captionWindow, window), TRect(5, 2, 255, 103));
  EXPECT_TRUE(GetWindowExStyle(captionWindow) & WS_EX_TRANSPARENT);
  // The caption window is 250 by 101. Control 400 ends at 20, above the text's top at 25, and
  // control 401 starts at 85, below the text's bottom at 79.
  EXPECT_EQ(RectIn(text, captionWindow), TRect(10, 25, 250, 79));
  EXPECT_EQ(RectIn(ChildById(captionWindow, 400), captionWindow), TRect(0, 0, 60, 20));
  EXPECT_EQ(RectIn(ChildById(captionWindow, 401), captionWindow), TRect(1, 85, 61, 101));

  const auto loads = Lines({"article " + Str(control) + " load chunk="});
  ASSERT_EQ(loads.size(), 1u);
  // A load line is written with chunk=0 too, so finding one line is not enough: the number must
  // differ from 0.
  EXPECT_NE(loads[0], "article " + Str(control) + " load chunk=0");
  // The frame around the text shows where the caption window paints nothing of its own.
  const TPoint frame = ScreenRect(captionWindow).TopLeft().Offset(120, 10);
  // The point 120, 10 lies to the right of control 400, which ends at 60, and above the text,
  // which starts at 25, so neither of them covers it.
  EXPECT_NE(PixelAt(frame), Rgb(TColor::White)) << "pixel at " << frame.x << "," << frame.y;
}

TEST_F(PictureFactTest, ItemWithoutCaptionShowsOnlyItsFrameAndCloseButton) {
  const HWND window = Open(ForItem("danube-say"));
  ASSERT_NE(window, 0u);
  const std::vector<HWND> children = GetChildWindows(window);
  ASSERT_EQ(children.size(), 1u);
  EXPECT_EQ(GetDlgCtrlID(children[0]), 2);
  EXPECT_TRUE(Lines({"article "}).empty());
}

// Return presses the key, while EnterCharacter delivers character 13 with no key press before it.
enum class CloseBy { Escape, Return, EnterCharacter, CloseButton };

struct CloseCase {
  const char* Name;
  const char* Item;
  CloseBy By;
};
void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.Name; }

class PictureFactClosing : public PictureFactTest,
                           public ::testing::WithParamInterface<CloseCase> {};

TEST_P(PictureFactClosing, UserClosesTheWindow) {
  const HWND window = Open(ForItem(GetParam().Item));
  ASSERT_NE(window, 0u);
  SetFocus(window);
  Pump();
  // An item without a caption has no text view, so the search gives 0 and the focus must stay on
  // the window itself.
  const HWND view = FindByClass(window, "ZArticleTextView");
  EXPECT_EQ(GetFocus(), view ? view : window) << "the window hands its focus to the caption text";

  Trace.clear();
  switch (GetParam().By) {
    case CloseBy::Escape:
      Key(VK_ESCAPE, 27);
      break;
    case CloseBy::Return:
      Key(VK_RETURN, 13);
      break;
    case CloseBy::EnterCharacter:
      win::InjectChar(13);
      Pump();
      break;
    case CloseBy::CloseButton:
      Click(Centre(ChildById(window, 2)));
      break;
  }
  EXPECT_FALSE(IsWindow(window));
  // Exactly one line: the window must be destroyed once, even if both a key and its character ask
  // for it.
  EXPECT_EQ(Lines({"destroyed " + Str(window)}).size(), 1u);
  EXPECT_TRUE(IsWindow(*Host));
}

// Escape is tried with the focus in the caption text and on the bare window, because a different
// window receives the key in each case.
INSTANTIATE_TEST_SUITE_P(
    PictureFact, PictureFactClosing,
    ::testing::Values(CloseCase{"EscapeInTheCaptionText", "volcano-pic", CloseBy::Escape},
                      CloseCase{"ReturnInTheCaptionText", "volcano-pic", CloseBy::Return},
                      CloseCase{"EscapeWithoutCaption", "danube-say", CloseBy::Escape},
                      CloseCase{"EnterCharacterAlone", "danube-say", CloseBy::EnterCharacter},
                      CloseCase{"CloseButton", "volcano-pic", CloseBy::CloseButton}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
