// The media buttons along the bottom of the article-media window: one per kind of media that the
// article has, side by side in a fixed order of kinds, each telling the window when the pointer
// enters it, leaves it and clicks it; rebuilt for each article.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "article/main_article.h"
#include "article_media/entry_points.h"
#include "article_media_fixture.h"
#include "media/media_menu.h"
#include "platform/frame/bitmap_manager.h"

namespace {

// The tests of the bar run on these articles: ShowArticle puts one in a window, LoadButtons builds
// its bar, and the tests compare the child windows, their rectangles, the bitmaps read and the
// commands noted with the kinds expected. The media lines do not stand in the bar's order: the
// first article lists a sound before its picture, yet the picture button comes first. Lines can
// also share a button, so the seven lines of the second article give six buttons.
const std::vector<ArticleFile> kArticles = {
    {"picture-and-sounds.art",
     "Name: Picture and sounds\nNumber: 801\nTag: ENCY\nSeqNum: 81\nTitle: Picture and sounds\n\n"
     "[media]\n"
     "AUD  | Water of the Danube    | id=danube-water md=AUD viewer=5\n"
     "PIC  | The delta from the air | id=danube-delta md=PIC viewer=5\n"
     "AUD  | Church bells           | id=vienna-bells md=AUD viewer=5\n\n"
     "[text]\nOne picture and two sounds.\n"},
    {"every-kind.art",
     "Name: Every kind\nNumber: 802\nTag: ENCY\nSeqNum: 82\nTitle: Every kind\n\n"
     "[media]\n"
     "ART  | Volcanoes: facts           | tag=ALMA seqnum=3 viewer=4\n"
     "EVNT | #WORLD# 79 Vesuvius erupts | id=ev-vesuvius md=EVNT tag=WORLDTIME "
     "stringref=<Vesuvius erupts> viewer=5\n"
     "ATLS | A volcanic island          | id=volcano-map md=ATLS viewer=5\n"
     "AUD  | The rumble of a volcano    | id=volcano-rumble md=AUD viewer=5\n"
     "ART  | The telescope              | tag=ENCY seqnum=3 viewer=4\n"
     "SLDS | The night sky              | id=telescope-sky md=SLDS viewer=5\n"
     "PIC  | A volcano                  | id=volcano-pic md=PIC viewer=5\n\n"
     "[text]\nEvery kind of media, in no order.\n"},
    {"flag-alone.art",
     "Name: Flag alone\nNumber: 803\nTag: ENCY\nSeqNum: 83\nTitle: Flag alone\n\n"
     "[media]\nFLAG | Japan | id=flag-japan md=FLAG viewer=5\n\n[text]\nA flag.\n"},
    {"music-alone.art",
     "Name: Music alone\nNumber: 804\nTag: ENCY\nSeqNum: 84\nTitle: Music alone\n\n"
     "[media]\nMIDI | A minuet | id=haydn-minuet md=MIDI viewer=5\n\n[text]\nMusic.\n"},
};

// One media button: its kind, its bitmap and the commands it sends.
struct Kind {
  // Indexes the window's ButtonRects and ButtonIndices; its Buttons array goes by slot instead.
  MxArticleMedia::MediaKind Kind;
  // A bare file name, because the load observer drops the directory before it records a read.
  const char* Bitmap;
  int Enter;
  int Click;
};
// In each of these rows the enter command is the click command plus one, as in 422 and 421 for
// pictures.
constexpr Kind kPicture{MxArticleMedia::PictureKind, "04i03.bmp", 422, 421};
constexpr Kind kVideo{MxArticleMedia::VideoKind, "04i01.bmp", 402, 401};
constexpr Kind kSound{MxArticleMedia::SoundKind, "04i02.bmp", 412, 411};
constexpr Kind kAtlas{MxArticleMedia::AtlasKind, "04i04.bmp", 452, 451};
constexpr Kind kTimeline{MxArticleMedia::TimelineKind, "04i07.bmp", 432, 431};
constexpr Kind kFact{MxArticleMedia::FactKind, "04i06.bmp", 442, 441};
// Shared by all kinds, so a full round of the pointer over the picture button gives 422, 421, 460.
constexpr int kLeave = 460;

struct BarCase {
  const char* Name;
  const char* Article;
  // Empty when the article must get no button and read no bitmap.
  std::vector<Kind> Buttons;  // left to right
};
void PrintTo(const BarCase& c, std::ostream* os) { *os << c.Name; }

class ButtonBar : public ArticleMediaWorkTest {
 protected:
  void SetUp() override {
    ArticleMediaWorkTest::SetUp();
    UseSampleWith(kArticles);
    // The observer captures this fixture, so TearDown has to put the previous one back; left
    // installed, it would write into a destroyed object at the next bitmap load.
    OldObserver = ZBitmapManager::SetLoadObserver([this](const std::string& file) {
      BitmapsRead.push_back(std::filesystem::path(file).filename().string());
    });
  }
  void TearDown() override {
    ZBitmapManager::SetLoadObserver(OldObserver);
    ArticleMediaWorkTest::TearDown();
  }

  // A window with the article in its main article and the article's button bar.
  MxArticleMedia* ShowArticle(const char* article) {
    Window = new CommandNotingWindow(Host, article, Commands);
    EXPECT_TRUE(Window->Create());
    Window->MainArticle->Init(article);
    // Drops whatever was read while the window and its article were set up, so that the list holds
    // only the reads of LoadButtons and the pump after it.
    BitmapsRead.clear();
    Window->LoadButtons();
    Pump();
    return Window;
  }
  // The media buttons, left to right.
  std::vector<HWND> MediaButtons() const {
    std::vector<HWND> buttons;
    for (const HWND child : GetChildWindows(*Window)) {
      if (GetClassNameOf(child) == "MxAnimMenuButton") buttons.push_back(child);
    }
    // Sorting by screen position makes an index into the result a slot of the bar, whatever order
    // the child windows are listed in.
    std::sort(buttons.begin(), buttons.end(),
              [](HWND a, HWND b) { return ScreenRect(a).left < ScreenRect(b).left; });
    return buttons;
  }

  MxArticleMedia* Window = nullptr;
  std::vector<int> Commands;
  std::vector<std::string> BitmapsRead;

 private:
  ZBitmapManager::LoadObserver OldObserver;
};

class ButtonBarOf : public ButtonBar, public ::testing::WithParamInterface<BarCase> {};

// Walks the bar from x = 0 and takes each button's right edge as the next one's left, so no button
// width is assumed.
TEST_P(ButtonBarOf, OneButtonPerKindSideBySideInTheOrderOfKinds) {
  const BarCase& c = GetParam();
  ShowArticle(c.Article);
  const std::vector<std::string> read = BitmapsRead;  // the clicks below show items
  const std::vector<HWND> buttons = MediaButtons();
  // Has to stop the test on a mismatch, because the loop indexes c.Buttons by the slots found.
  ASSERT_EQ(buttons.size(), c.Buttons.size());
  std::vector<std::string> bitmaps;
  int x = 0;
  for (std::size_t slot = 0; slot < buttons.size(); ++slot) {
    const Kind& kind = c.Buttons[slot];
    SCOPED_TRACE("slot " + std::to_string(slot));
    const TRect place = RectIn(buttons[slot], *Window);
    EXPECT_EQ(place.TopLeft(), TPoint(x, 312)) << "directly right of the one before";
    x = place.right;
    // The window finds a button by kind and by slot, and the two must agree: with a picture and
    // two sounds, the sound's entry in ButtonIndices is 1 and Buttons[1] is that window.
    EXPECT_EQ(Window->ButtonRects[kind.Kind], place);
    EXPECT_EQ(Window->ButtonIndices[kind.Kind], static_cast<int>(slot));
    EXPECT_EQ(Window->Buttons[slot]->GetHandle(), buttons[slot]);
    bitmaps.emplace_back(kind.Bitmap);

    // The pointer onto the button, a click, and the pointer off it again.
    Commands.clear();
    MoveTo(Centre(buttons[slot]));
    Click(Centre(buttons[slot]));
    MoveTo(700, 550);
    EXPECT_EQ(Commands, (std::vector<int>{kind.Enter, kind.Click, kLeave}));
  }
  // One read for each button, in slot order, and no other; a kind with two items still reads its
  // bitmap once.
  EXPECT_EQ(read, bitmaps);
  for (const auto* list :
       {&Window->PictureList, &Window->VideoList, &Window->SoundList, &Window->EventList,
        &Window->AtlasList, &Window->FactList, &Window->RelatedList}) {
    EXPECT_NE(*list, nullptr) << "every array exists, empty or not";
  }
}

INSTANTIATE_TEST_SUITE_P(ArticleMedia, ButtonBarOf,
                         ::testing::Values(BarCase{"OnePictureAndTwoSounds",
                                                   "name=<Picture and sounds>",
                                                   {kPicture, kSound}},
                                           BarCase{"EveryKindInNoOrder",
                                                   "name=<Every kind>",
                                                   {kPicture, kVideo, kSound, kAtlas, kTimeline,
                                                    kFact}},
                                           BarCase{"AFlagAlone", "name=<Flag alone>", {kPicture}},
                                           BarCase{"MusicAlone", "name=<Music alone>", {kSound}},
                                           BarCase{"NoMedia", "name=<World timeline>", {}}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ButtonBar, AnotherArticleLeavesOneBarAndTheRemovedButtonsAreaShowsWhatLiesBeneath) {
  ShowArticle("name=<Every kind>");
  const std::vector<HWND> before = MediaButtons();
  ASSERT_EQ(before.size(), 6u);
  // Taken now, since the window it measures is destroyed by the second LoadButtons.
  const TPoint lastButton = Centre(before.back());

  Window->MainArticle->Init("name=<Flag alone>");
  Window->LoadButtons();
  Pump();
  const std::vector<HWND> after = MediaButtons();
  ASSERT_EQ(after.size(), 1u);
  EXPECT_EQ(RectIn(after.front(), *Window).TopLeft(), TPoint(0, 312));
  // Even the old picture button goes, although the new article has a picture button in the same
  // place.
  for (const HWND old : before) EXPECT_FALSE(IsWindow(old));
  EXPECT_EQ(PixelAt(lastButton), Rgb(TestHostWindow::kBackground))
      << "the host repainted where the fact button stood";
  EXPECT_EQ(Window->PictureList->GetItemsInContainer(), 1u);
  // This is the check that tells the arrays apart: both articles have one item in the picture
  // list, but only the first has an event.
  EXPECT_TRUE(Window->EventList->IsEmpty()) << "the arrays are the new article's";
}

TEST_F(ButtonBar, AnOpenMenuClosesBeforeTheArraysItListsAreReplaced) {
  ShowArticle("name=<Every kind>");
  MxMediaMenu* menu = OpenMenu(*Window, MxArticleMedia::SoundKind);
  const HWND menuWindow = menu->GetHandle();
  // Measured while the menu is open, for the click that follows its closing.
  const TPoint onTheMenu = Centre(menuWindow);

  Window->MainArticle->Init("name=<Music alone>");
  Window->LoadButtons();
  Pump();
  EXPECT_EQ(Window->MediaMenu.Get(), nullptr);
  EXPECT_FALSE(IsWindow(menuWindow));
  // Where the menu listed the old sounds, the pointer now finds nothing of it.
  MoveTo(onTheMenu);
  Click(onTheMenu);
  EXPECT_EQ(MediaButtons().size(), 1u);
  // The bitmaps are released through the class and not through a menu object, so this works with
  // the menu already gone.
  MxMediaMenu::ReleaseBitmaps();
}

}  // namespace
