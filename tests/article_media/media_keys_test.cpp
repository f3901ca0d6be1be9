// The keyboard among the media buttons and in an open media menu: once the host's Tab has
// brought it onto a button, Tab and Shift+Tab move it from button to button and leave it to the
// host past the last and the first, Space opens the focused button's menu, Up and Down move the
// menu's highlight as the pointer does, Enter chooses as a release does and Escape closes the
// menu. With a menu open that the pointer opened, keys pressed in the article text act on the
// text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "article/main_article.h"
#include "article_media/entry_points.h"
#include "article_media_fixture.h"
#include "media/media_frame.h"

namespace {

using Kind = MxArticleMedia::MediaKind;

// Three pictures, a video and a sound beside a text of many pages.
const std::string kKeysArticle = [] {
  std::string text =
      "Name: Keys\nNumber: 821\nTag: ENCY\nSeqNum: 93\nTitle: Keys\n\n"
      "[media]\n"
      "FLAG | Austria        | id=flag-austria md=FLAG viewer=5\n"
      "PIC  | Vienna at dusk | id=vienna-skyline md=PIC viewer=5\n"
      "FLAG | Japan          | id=flag-japan md=FLAG viewer=5\n"
      "VID  | A tram         | id=vienna-tram md=VID viewer=5\n"
      "AUD  | Church bells   | id=vienna-bells md=AUD viewer=5\n\n"
      "[text]\nThree pictures, a video and a sound.\n";
  for (int i = 1; i <= 60; ++i) {
    text += "Paragraph " + std::to_string(i) + " of a text that the reader pages through.\n";
  }
  return text;
}();
const std::vector<ArticleFile> kArticles = {{"keys.art", kKeysArticle.c_str()}};

// Whole strings are compared with Selection and with the viewer's traced command, so these must
// match the references in the rows above character for character.
const std::string kAustria = "id=flag-austria md=FLAG viewer=5";
const std::string kSkyline = "id=vienna-skyline md=PIC viewer=5";
const std::string kJapan = "id=flag-japan md=FLAG viewer=5";

class MediaKeys : public ArticleMediaWorkTest {
 protected:
  // The sample has to be in place before the article is opened from it. Clearing the trace last
  // drops the lines written while opening and clicking, so a test sees what its own keys caused.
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
  // The keyboard on a media button, as the host's Tab brings it there.
  void KeyboardOn(Kind kind) {
    ::SetFocus(ButtonOf(kind));
    Pump();
  }
  // Space on the picture button: the picture menu opens.
  void OpenPictureMenu() {
    KeyboardOn(Kind::PictureKind);
    Key(VK_SPACE, ' ');
    ASSERT_TRUE(Window->MediaMenu) << "Space opens the focused button's menu";
  }

  MxArticleMedia* Window = nullptr;
};

// Past the last button and the first, the keyboard stays where it is here: the host, which has
// its own controls, moves it on.
TEST_F(MediaKeys, TabAndShiftTabGoAlongTheMediaButtonsAndFrameTheFocusedOne) {
  Key(VK_TAB, 9);
  EXPECT_EQ(::GetFocus(), Window->MainArticle->ArticleChild->GetTextWindow())
      << "from the text the host moves the keyboard on, not the window";
  KeyboardOn(Kind::PictureKind);
  struct Step {
    bool Shift;
    Kind Focused;
  };
  const Step steps[] = {{false, Kind::VideoKind},  {false, Kind::SoundKind},
                        {false, Kind::SoundKind},  {true, Kind::VideoKind},
                        {true, Kind::PictureKind}, {true, Kind::PictureKind},
                        {false, Kind::VideoKind}};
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
  // A line is highlighted first, so that Escape has something it could launch by mistake.
  Key(VK_DOWN);
  Key(VK_ESCAPE, 27);
  EXPECT_FALSE(Window->MediaMenu);
  EXPECT_TRUE(Lines("viewer ").empty());
  Key(VK_ESCAPE, 27);  // no menu: nothing to close, nothing breaks
  EXPECT_EQ(::GetFocus(), ButtonOf(Kind::PictureKind));
}

// The reader pages the text with its page-down button, which gives the text the keyboard, and
// the pointer comes to rest on the video button, whose menu opens: each key still acts on the
// text, which pages on with Page Down after it, and the menu stays as the pointer left it.
TEST_F(MediaKeys, WithAMenuThatThePointerOpenedTheKeysStayWithTheText) {
  const std::string text = Str(Window->MainArticle->ArticleChild->GetHandle());
  const HWND textView = Window->MainArticle->ArticleChild->GetTextWindow();
  const TPoint onVideoButton = ScreenRect(ButtonOf(Kind::VideoKind)).TopLeft() + TPoint(5, 5);
  struct Case {
    UINT Key;
    UINT Char;
    const char* Paged;  // the text's trace line, if the key pages it
  };
  const Case cases[] = {{VK_DOWN, 0, "page 1"}, {VK_UP, 0, "page 0"},     {VK_RETURN, 13, nullptr},
                        {VK_TAB, 9, nullptr},   {VK_ESCAPE, 27, nullptr}, {VK_SPACE, ' ', nullptr}};
  for (const Case& c : cases) {
    ASSERT_TRUE(Window->MainArticle->PageDownButton);
    Click(Centre(Window->MainArticle->PageDownButton->GetHandle()));
    ASSERT_EQ(::GetFocus(), textView);
    MoveTo(onVideoButton);
    ASSERT_TRUE(Window->MediaMenu) << "the pointer opened the video menu";
    Trace.clear();

    Key(c.Key, c.Char);
    std::vector<std::string> paged;
    if (c.Paged) paged.push_back("article " + text + " " + c.Paged);
    EXPECT_EQ(Lines("article "), paged) << "key " << c.Key;
    EXPECT_EQ(::GetFocus(), textView) << "key " << c.Key << ": the keyboard stays in the text";
    EXPECT_TRUE(Lines("viewer ").empty()) << "key " << c.Key << ": nothing launched";
    EXPECT_TRUE(Window->MediaMenu && Window->MediaMenu->HighlightIndex == -1)
        << "key " << c.Key << ": the pointer's menu stays open, as it was";
    Trace.clear();
    Key(VK_NEXT);
    EXPECT_EQ(Lines("article "), std::vector<std::string>{"article " + text + " page 1"})
        << "Page Down after key " << c.Key;
  }
}

}  // namespace
