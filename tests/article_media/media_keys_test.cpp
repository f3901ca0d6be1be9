// The keyboard among the media buttons and in an open media menu: Tab and Shift+Tab move it
// from button to button, Space opens the focused button's menu, Up and Down move the menu's
// highlight as the pointer does, Enter chooses as a release does and Escape closes the menu.
// Without an open menu the keys do what they always did.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "article/main_article.h"
#include "article_media/entry_points.h"
#include "article_media_fixture.h"
#include "media/media_frame.h"

namespace {

using Kind = MxArticleMedia::MediaKind;

const std::vector<ArticleFile> kArticles = {
    {"keys.art",
     "Name: Keys\nNumber: 821\nTag: ENCY\nSeqNum: 93\nTitle: Keys\n\n"
     "[media]\n"
     "FLAG | Austria        | id=flag-austria md=FLAG viewer=5\n"
     "PIC  | Vienna at dusk | id=vienna-skyline md=PIC viewer=5\n"
     "FLAG | Japan          | id=flag-japan md=FLAG viewer=5\n"
     "VID  | A tram         | id=vienna-tram md=VID viewer=5\n"
     "AUD  | Church bells   | id=vienna-bells md=AUD viewer=5\n\n"
     "[text]\nThree pictures, a video and a sound.\n"},
};

const std::string kAustria = "id=flag-austria md=FLAG viewer=5";
const std::string kSkyline = "id=vienna-skyline md=PIC viewer=5";
const std::string kJapan = "id=flag-japan md=FLAG viewer=5";

class MediaKeys : public ArticleMediaWorkTest {
 protected:
  void SetUp() override {
    ArticleMediaWorkTest::SetUp();
    UseSampleWith(kArticles);
    Window = ArticleMediaOf(article(*Host, "name=Keys"));
    ASSERT_NE(Window, nullptr);
    Pump();
    // The reader clicks into the article text, which takes the keyboard.
    Click(TextPoint());
    Trace.clear();
  }

  TPoint TextPoint() const {
    const TRect r = ScreenRect(Window->MainArticle->ArticleChild->GetTextWindow());
    return TPoint(r.left + 20, r.top + 20);
  }
  HWND ButtonOf(Kind kind) const {
    return Window->Buttons[Window->ButtonIndices[kind]]->GetHandle();
  }
  static void Shifted(UINT vk) {
    win::InjectKey(VK_SHIFT, true);
    Key(vk);
    win::InjectKey(VK_SHIFT, false);
    Pump();
  }
  // Tab to the picture button and Space on it: the picture menu opens.
  void OpenPictureMenu() {
    Key(VK_TAB, 9);
    Key(VK_SPACE, ' ');
    ASSERT_TRUE(Window->MediaMenu) << "Space opens the focused button's menu";
  }

  MxArticleMedia* Window = nullptr;
};

TEST_F(MediaKeys, TabAndShiftTabGoRoundTheMediaButtonsAndFrameTheFocusedOne) {
  struct Step {
    bool Shift;
    Kind Focused;
  };
  const Step steps[] = {{false, Kind::PictureKind}, {false, Kind::VideoKind},
                        {false, Kind::SoundKind},   {false, Kind::PictureKind},
                        {true, Kind::SoundKind},    {true, Kind::VideoKind}};
  for (const Step& step : steps) {
    if (step.Shift) {
      Shifted(VK_TAB);
    } else {
      Key(VK_TAB, 9);
    }
    EXPECT_EQ(::GetFocus(), ButtonOf(step.Focused)) << "kind " << step.Focused;
  }
  const TRect video = ScreenRect(ButtonOf(Kind::VideoKind));
  const TRect sound = ScreenRect(ButtonOf(Kind::SoundKind));
  EXPECT_EQ(PixelAt(video.left, video.top + video.Height() / 2), 0x000080u) << "framed";
  EXPECT_NE(PixelAt(sound.left, sound.top + sound.Height() / 2), 0x000080u) << "not framed";
  EXPECT_TRUE(Lines("viewer ").empty()) << "moving the keyboard launches nothing";
}

TEST_F(MediaKeys, UpAndDownMoveTheHighlightRoundTheLinesAndWriteTheSelection) {
  OpenPictureMenu();
  EXPECT_EQ(Window->Selection, kAustria) << "the first item, as soon as the menu opens";
  struct Step {
    UINT Key;
    int Highlight;
    std::string Selection;
  };
  const Step steps[] = {{VK_DOWN, 0, kAustria}, {VK_DOWN, 1, kSkyline}, {VK_DOWN, 2, kJapan},
                        {VK_DOWN, 0, kAustria}, {VK_UP, 2, kJapan},     {VK_UP, 1, kSkyline}};
  const HWND menu = Window->MediaMenu->GetHandle();
  for (const Step& step : steps) {
    Key(step.Key);
    ASSERT_TRUE(Window->MediaMenu);
    EXPECT_EQ(Window->MediaMenu->HighlightIndex, step.Highlight);
    EXPECT_EQ(Window->Selection, step.Selection);
  }
  // The highlighted line is drawn inverted, as under the pointer: the window colour's contrast.
  const TRect r = ScreenRect(menu);
  const int line = (r.Height() - 20) / 3;
  const TColor w = MxMediaMenu::WindowColor;
  const TColor inverted(MxMediaMenu::ContrastComponent(w.Red()),
                        MxMediaMenu::ContrastComponent(w.Green()),
                        MxMediaMenu::ContrastComponent(w.Blue()));
  EXPECT_EQ(PixelAt(r.right - 12, r.top + 10 + line + line / 2), Rgb(inverted));
  EXPECT_TRUE(Lines({"article ", "viewer "}).empty()) << "no paging, nothing launched";
}

TEST_F(MediaKeys, EnterLaunchesTheHighlightedItemAndClosesTheMenu) {
  OpenPictureMenu();
  Key(VK_DOWN);
  Key(VK_DOWN);
  Key(VK_RETURN, 13);
  EXPECT_FALSE(Window->MediaMenu);
  EXPECT_EQ(Lines("viewer "),
            std::vector<std::string>{"viewer picture " + Str(Window->ViewerWindow) +
                                     " parent=" + Str(Window->MediaFrame->GetHandle()) + " cmd=\"" +
                                     kSkyline + "\""});
  EXPECT_EQ(Window->ShownIndex, 1);
  EXPECT_EQ(::GetFocus(), ButtonOf(Kind::PictureKind)) << "the keyboard stays on the button";
}

TEST_F(MediaKeys, EscapeClosesTheMenuAndLaunchesNothing) {
  OpenPictureMenu();
  Key(VK_DOWN);
  Key(VK_ESCAPE, 27);
  EXPECT_FALSE(Window->MediaMenu);
  EXPECT_TRUE(Lines("viewer ").empty());
  Key(VK_ESCAPE, 27);  // no menu: nothing to close, nothing breaks
  EXPECT_EQ(::GetFocus(), ButtonOf(Kind::PictureKind));
}

TEST_F(MediaKeys, WithAMenuOpenTheTextsArrowKeysGoToTheMenuAndWithoutOneTheyPage) {
  const std::string text = Str(Window->MainArticle->ArticleChild->GetHandle());
  Key(VK_DOWN);
  EXPECT_EQ(Lines("article "), std::vector<std::string>{"article " + text + " page 1"});

  Trace.clear();
  MoveTo(ScreenRect(ButtonOf(Kind::VideoKind)).TopLeft() + TPoint(5, 5));
  ASSERT_TRUE(Window->MediaMenu) << "the pointer opened the video menu";
  Key(VK_DOWN);
  EXPECT_TRUE(Lines("article ").empty()) << "the menu took the key";
  EXPECT_EQ(Window->MediaMenu->HighlightIndex, 0);
}

}  // namespace
