// Launching media items by hand: pointing at a media button opens the menu of its kind, which
// stays while the pointer is on it or the button and closes when the pointer goes elsewhere;
// a line chosen in the menu, or a click on the button, shows an item in a new media frame.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "article/main_article.h"
#include "article_media/entry_points.h"
#include "article_media_fixture.h"
#include "media/media_frame.h"
#include "platform/gdi/surface.h"

namespace {

using Kind = MxArticleMedia::MediaKind;

// Three pictures, two videos, two sounds, an event, an atlas map and a fact; a video of a kind
// that no frame is made for.
const std::vector<ArticleFile> kArticles = {
    {"launching.art",
     "Name: Launching\nNumber: 811\nTag: ENCY\nSeqNum: 91\nTitle: Launching\n\n"
     "[media]\n"
     "FLAG | Austria                         | id=flag-austria md=FLAG viewer=5\n"
     "PIC  | Vienna at dusk                  | id=vienna-skyline md=PIC viewer=5\n"
     "FLAG | Japan                           | id=flag-japan md=FLAG viewer=5\n"
     "VID  | A tram in the city              | id=vienna-tram md=VID viewer=5\n"
     "ANIM | How a telescope gathers light   | id=telescope-light md=ANIM viewer=5\n"
     "AUD  | Church bells                    | id=vienna-bells md=AUD viewer=5\n"
     "MIDI | A minuet                        | id=haydn-minuet md=MIDI viewer=5\n"
     "EVNT | #WORLD# 1815 Congress of Vienna | id=ev-congress md=EVNT tag=WORLDTIME "
     "stringref=<Congress of Vienna> viewer=5\n"
     "ATLS | The course of the Danube        | id=danube-map md=ATLS viewer=5\n"
     "ART  | Vienna: facts                   | tag=ALMA seqnum=2 viewer=4\n\n"
     "[text]\nEvery kind of item, and more than one of some.\n"},
    {"odd-video.art",
     "Name: Odd video\nNumber: 812\nTag: ENCY\nSeqNum: 92\nTitle: Odd video\n\n"
     "[media]\n"
     "PIC  | Vienna at dusk       | id=vienna-skyline md=PIC viewer=5\n"
     "VID  | A video of no format | id=vienna-tram md=VIDX viewer=5\n\n"
     "[text]\nA picture and a video that no frame is made for.\n"},
};

// Pictures and flags form one list, as do videos and animations. The tests rely on the order:
// Austria, Vienna, Japan for the pictures, and the tram before the telescope for the videos.
const std::string kAustria = "id=flag-austria md=FLAG viewer=5";
const std::string kSkyline = "id=vienna-skyline md=PIC viewer=5";
const std::string kJapan = "id=flag-japan md=FLAG viewer=5";
const std::string kTram = "id=vienna-tram md=VID viewer=5";
const std::string kLight = "id=telescope-light md=ANIM viewer=5";

// A point on the article text, clear of every menu below.
constexpr TPoint kOnTheText{150, 150};

class MediaLaunching : public ArticleMediaWorkTest {
 protected:
  // No window is opened here, because the tests show different articles. Each calls Show itself,
  // once the sample is in place.
  void SetUp() override {
    ArticleMediaWorkTest::SetUp();
    UseSampleWith(kArticles);
  }

  // An article-media window for the article, as the host makes it.
  void Show(const char* command) {
    // Pending messages are handled before the trace is cleared, so lines from opening the article
    // do not turn up among those a test expects from its own clicks.
    Window = ArticleMediaOf(article(*Host, command));
    ASSERT_NE(Window, nullptr);
    Pump();
    Trace.clear();
  }

  TRect ButtonRect(Kind kind) const {
    return ScreenRect(*Window->Buttons[Window->ButtonIndices[kind]]);
  }
  // The centre is worked out afresh from the button's present place on the screen, so it holds for
  // whichever article is shown.
  TPoint ButtonPoint(Kind kind) const {
    const TRect r = ButtonRect(kind);
    return TPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  }
  // The middle of line `line` of the open menu (its lines lie between frame bands 10 high).
  TPoint LinePoint(int line) const {
    const HWND menu = Menu();
    const TRect r = ScreenRect(menu);
    const int lines = static_cast<int>(Window->MediaMenu->Bookmarks->GetItemsInContainer());
    const int height = (r.Height() - 20) / lines;
    return TPoint(r.left + r.Width() / 2, r.top + 10 + line * height + height / 2);
  }
  // The open menus; the test expects one at most.
  static std::vector<HWND> Menus() {
    // Menus are found by window class among all windows, not through Window->MediaMenu, so a menu
    // that the window has let go of without destroying it is still counted.
    std::vector<HWND> menus;
    for (const HWND hwnd : Descendants(0)) {
      if (GetClassNameOf(hwnd) == kMediaMenuClass) menus.push_back(hwnd);
    }
    return menus;
  }
  // Gives 0 when no menu is open. A second menu fails the test but does not stop it, and the first
  // one found is returned.
  static HWND Menu() {
    const std::vector<HWND> menus = Menus();
    EXPECT_LE(menus.size(), 1u);
    return menus.empty() ? 0 : menus.front();
  }

  // The commands that a viewer received, and those of a restart.
  std::vector<std::string> CommandsTo(HWND viewer) const {
    // The space after the handle keeps a viewer whose number merely begins with the same digits
    // out of the result.
    return Lines("viewer-cmd " + Str(viewer) + " ");
  }
  // The order counts: 1202 is sent and 1207 posted after it. A single line would be the first
  // start of a video or sound, not a restart.
  std::vector<std::string> Restart(HWND viewer) const {
    return {"viewer-cmd " + Str(viewer) + " 1202 send", "viewer-cmd " + Str(viewer) + " 1207 post"};
  }
  // Pictures are traced without a rectangle, unlike videos, whose lines end in "rect=".
  static std::string PictureViewer(const std::string& reference) {
    return "viewer picture cmd=\"" + reference + "\"";
  }

  MxArticleMedia* Window = nullptr;
};

TEST_F(MediaLaunching, ClicksOnTheButtonStepThroughTheKindsItemsAndAfterTheLastComesTheFirst) {
  Show("name=Launching");
  ASSERT_EQ(Window->CurrentCommand, kAustria) << "the first picture is shown";
  // Austria is already on show, so the first click brings the second picture and the third click
  // wraps to Austria. ShownIndex runs 1, 2, 0.
  const std::string order[] = {kSkyline, kJapan, kAustria};
  for (int i = 0; i < 3; ++i) {
    // Cleared for each click, so that the comparison below sees one viewer and not those of the
    // earlier clicks as well.
    Trace.clear();
    Click(ButtonPoint(Kind::PictureKind));
    EXPECT_EQ(ViewersCalled(), std::vector<std::string>{PictureViewer(order[i])}) << "click " << i;
    EXPECT_EQ(Window->ShownIndex, (i + 1) % 3);
    EXPECT_EQ(Window->CurrentCommand, order[i]);
  }
}

TEST_F(MediaLaunching, AnotherKindsButtonShowsItsFirstItemAndAClickWithItsMenuOpenTheNext) {
  Show("name=Launching");
  // The pictures are moved on to index 1 first. Were that index carried over to the videos, the
  // next click would show the telescope instead of the tram.
  Click(ButtonPoint(Kind::PictureKind));
  ASSERT_EQ(Window->ShownIndex, 1) << "the second picture is shown";

  Trace.clear();
  Click(ButtonPoint(Kind::VideoKind));
  // The two videos differ in size: this rectangle is 160 by 120, and the telescope's below is 320
  // by 240.
  EXPECT_EQ(ViewersCalled(),
            std::vector<std::string>{"viewer video cmd=\"" + kTram + "\" rect=93,61,253,181"});
  EXPECT_EQ(FramesMade(), std::vector<std::string>{"\"VideoWindow\" 248 20 338 328"});
  EXPECT_EQ(Window->MediaType, "VID");
  EXPECT_EQ(Window->ShownIndex, 0) << "the first video, whatever the pictures' index was";
  // The click moved the pointer onto the button, which opened the video menu. Its handle is kept
  // to show that the second click does not replace it.
  const HWND menu = Menu();
  ASSERT_NE(menu, 0u) << "the pointer is on the video button";

  Trace.clear();
  Click(ButtonPoint(Kind::VideoKind));
  EXPECT_EQ(ViewersCalled(),
            std::vector<std::string>{"viewer video cmd=\"" + kLight + "\" rect=11,30,331,270"});
  EXPECT_EQ(Window->ShownIndex, 1);
  EXPECT_EQ(Menu(), menu) << "the same menu stays open";
  EXPECT_TRUE(IsWindowVisible(menu));
  // Shown again, over the new frame: its top band, and the second line marked as the one shown.
  const TRect r = ScreenRect(menu);
  EXPECT_EQ(PixelAt(r.left + r.Width() / 2, r.top), 0x004C3Fu) << "the frame's outer band";
  // Near the right end of a line the pixel shows the line's background. The line of the item on
  // show has the highlight colour, and the other keeps the window colour.
  const TPoint second = LinePoint(1);
  EXPECT_EQ(PixelAt(r.right - 12, second.y), Rgb(MxMediaMenu::HighlightColor));
  EXPECT_EQ(PixelAt(r.right - 12, LinePoint(0).y), Rgb(MxMediaMenu::WindowColor));
}

// Each kind's button, clicked while an item of another kind is shown: the kind's frame, its
// place, its viewer and what the host hears.
struct KindCase {
  // Frame is the traced line for the new media frame. Viewers is empty for a kind whose viewer
  // writes no "viewer" line, and Plays tells whether the new viewer is sent one command to start.
  const char* Name;
  Kind Button;
  std::string Frame;
  std::vector<std::string> Viewers;
  std::vector<std::string> HostLines;  // after the old frame's own messages
  bool Plays;
};
// GoogleTest finds this by argument lookup and prints the case's name in its messages instead of
// the raw bytes of the struct.
void PrintTo(const KindCase& c, std::ostream* os) { *os << c.Name; }

class LaunchedKind : public MediaLaunching, public ::testing::WithParamInterface<KindCase> {};

TEST_P(LaunchedKind, ShowsTheFirstItemInTheKindsFrameThroughItsViewer) {
  const KindCase& c = GetParam();
  Show("name=Launching");
  // The article opens on its first picture, where a click on the picture button would step to the
  // second. Going to the sound first makes the picture another kind again, and clearing the trace
  // hides that detour.
  if (c.Button == Kind::PictureKind) {
    Click(ButtonPoint(Kind::SoundKind));
    Trace.clear();
  }
  // Read before the click, because the old frame is destroyed by it and MediaFrame then refers to
  // the new one.
  const HWND oldFrame = Window->MediaFrame->GetHandle();
  Click(ButtonPoint(c.Button));
  EXPECT_EQ(Lines("destroyed " + Str(oldFrame)).size(), 1u);
  EXPECT_EQ(FramesMade(), std::vector<std::string>{c.Frame});
  EXPECT_EQ(ViewersCalled(), c.Viewers);
  std::vector<std::string> host = Lines("host ");
  const std::vector<std::string> frameGone = {"host 1546 502 0", "host 1546 503 0",
                                              "host 1546 504 0"};
  // The iterators below step three lines in, so a shorter list has to stop the test here.
  ASSERT_GE(host.size(), 3u);
  // The first three lines come from the old frame going, with 0 for 502, 503 and 504 in turn. They
  // are the same for each kind, so the cases list only what follows.
  EXPECT_EQ(std::vector<std::string>(host.begin(), host.begin() + 3), frameGone);
  EXPECT_EQ(std::vector<std::string>(host.begin() + 3, host.end()), c.HostLines);
  EXPECT_EQ(Window->MediaType, MediaKindInfo(c.Button).MediaType);
  EXPECT_EQ(Window->CurrentIndex, 0);
  EXPECT_EQ(Window->ShownIndex, 0);
  // This holds for the timeline and the fact too, although their cases expect no "viewer" line.
  ASSERT_NE(Window->ViewerWindow, 0u);
  EXPECT_EQ(CommandsTo(Window->ViewerWindow).size(), c.Plays ? 1u : 0u);
}

// The cases differ beyond the viewer: the timeline and fact frames sit higher than the others, and
// the atlas alone answers the three zeros with ones. The video button is covered by the test
// before, where its rectangle is checked as well. The last argument names the tests, so each Name
// must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    ArticleMedia, LaunchedKind,
    ::testing::Values(
        KindCase{"Picture",
                 Kind::PictureKind,
                 "\"MediaWindow\" 248 20 338 328",
                 {"viewer picture cmd=\"" + kAustria + "\""},
                 {"host 1546 504 0"},
                 false},
        KindCase{"Sound",
                 Kind::SoundKind,
                 "\"AudioWindow\" 248 20 338 328",
                 {"viewer waveaudio cmd=\"id=vienna-bells md=AUD viewer=5\""},
                 {},
                 true},
        KindCase{"Timeline", Kind::TimelineKind, "\"MediaWindow\" 248 2 338 328", {}, {}, false},
        KindCase{"Atlas",
                 Kind::AtlasKind,
                 "\"MediaWindow\" 248 20 338 328",
                 {"viewer atlas cmd=\"id=danube-map md=ATLS viewer=5\""},
                 {"host 1546 502 1", "host 1546 503 1", "host 1546 504 1"},
                 false},
        KindCase{"Fact", Kind::FactKind, "\"MediaWindow\" 248 4 338 344", {}, {}, false}),
    [](const auto& info) { return std::string(info.param.Name); });

// Volcanoes has one picture, one video, one sound and one atlas map.
struct AgainCase {
  // Restarts is true for the kinds that play over time. For the others a second click must leave
  // the viewer without any command.
  const char* Name;
  Kind Button;
  bool Restarts;
};
void PrintTo(const AgainCase& c, std::ostream* os) { *os << c.Name; }

class LaunchedAgain : public MediaLaunching, public ::testing::WithParamInterface<AgainCase> {};

TEST_P(LaunchedAgain, TheOnlyItemClickedWhileShownRestartsAVideoOrSoundAndStaysOtherwise) {
  const AgainCase& c = GetParam();
  Show("name=Volcanoes");
  // The item must be on show before the click under test. If its kind is shown already, clicking
  // here would be that second click, so the step is left out.
  if (Window->MediaType != MediaKindInfo(c.Button).MediaType) Click(ButtonPoint(c.Button));
  const HWND frame = Window->MediaFrame->GetHandle();
  const HWND viewer = Window->ViewerWindow;
  Trace.clear();

  // With one item in the list, the one after it is the item itself, so this click asks for what is
  // already on show. Frame and viewer must then be kept, not made anew.
  Click(ButtonPoint(c.Button));
  EXPECT_TRUE(ViewersCalled().empty());
  EXPECT_TRUE(FramesMade().empty());
  EXPECT_EQ(Window->MediaFrame->GetHandle(), frame);
  EXPECT_EQ(Window->ViewerWindow, viewer);
  EXPECT_EQ(CommandsTo(viewer), c.Restarts ? Restart(viewer) : std::vector<std::string>{});
}

// One item of each kind is what makes these cases work: with two, the second click would step on
// to the other item and make a new viewer.
INSTANTIATE_TEST_SUITE_P(ArticleMedia, LaunchedAgain,
                         ::testing::Values(AgainCase{"Video", Kind::VideoKind, true},
                                           AgainCase{"Sound", Kind::SoundKind, true},
                                           AgainCase{"Picture", Kind::PictureKind, false},
                                           AgainCase{"Atlas", Kind::AtlasKind, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(MediaLaunching, ChoosingTheSoundThatPlaysInItsMenuPlaysItAgainAndTheShownPictureNothing) {
  Show("name=Volcanoes");
  MoveTo(ButtonPoint(Kind::PictureKind));
  // Kept before the choice, since afterwards the menu is gone and can no longer be looked up.
  const HWND pictures = Menu();
  Click(LinePoint(0));
  EXPECT_FALSE(IsWindow(pictures)) << "a choice closes the menu";
  EXPECT_TRUE(ViewersCalled().empty());
  EXPECT_TRUE(FramesMade().empty());

  Click(ButtonPoint(Kind::SoundKind));
  const HWND sound = Window->ViewerWindow;
  // A first start is one command and a restart two, so this count also shows that the sound was
  // started once, not started and restarted.
  ASSERT_EQ(CommandsTo(sound).size(), 1u) << "the sound plays";
  Trace.clear();
  // The pointer still rests on the sound button after the click, so the sound menu is open and
  // LinePoint can measure it.
  Click(LinePoint(0));
  EXPECT_EQ(Menus(), std::vector<HWND>{});
  EXPECT_TRUE(ViewersCalled().empty());
  EXPECT_EQ(CommandsTo(sound), Restart(sound));
}

TEST_F(MediaLaunching, EnteringTheButtonAgainKeepsItsMenuAndAnotherKindsReplacesIt) {
  Show("name=Volcanoes");
  MoveTo(ButtonPoint(Kind::PictureKind));
  const HWND pictures = Menu();
  ASSERT_NE(pictures, 0u);
  MoveTo(LinePoint(0));
  MoveTo(ButtonPoint(Kind::PictureKind));
  // Comparing the whole list catches both a second menu beside the first and a new one put in its
  // place.
  EXPECT_EQ(Menus(), std::vector<HWND>{pictures}) << "one menu, the first";
  // LaunchCommand tells which kind the open menu serves: 420 for the pictures here and 410 for the
  // sounds below.
  EXPECT_EQ(Window->MediaMenu->LaunchCommand, 420);

  MoveTo(ButtonPoint(Kind::SoundKind));
  const HWND sounds = Menu();
  EXPECT_FALSE(IsWindow(pictures));
  ASSERT_NE(sounds, 0u);
  EXPECT_EQ(Window->MediaMenu->LaunchCommand, 410);
  EXPECT_EQ(ScreenRect(sounds).left, ButtonRect(Kind::SoundKind).left) << "over its button";

  // An enter command of another kind while a menu is open replaces it at once.
  ::SendMessage(*Window, WM_COMMAND, 422, 0);
  // SendMessage returns after the command has been handled, so the old menu must be gone already,
  // without pumping any messages.
  EXPECT_FALSE(IsWindow(sounds));
  ASSERT_EQ(Menus().size(), 1u);
  EXPECT_EQ(Window->MediaMenu->LaunchCommand, 420);
}

// The screen too low for the menu below the button: it opens above, over the article.
class MenuOverTheArticle : public MediaLaunching {
 protected:
  // The order matters. The screen is lowered before the article is shown, the picture of the
  // screen is taken while no menu is open, and the menu's rectangle is read while it is.
  void SetUp() override {
    MediaLaunching::SetUp();
    win::SetScreenSize(800, 440);
    Show("name=Volcanoes");
    Before = win::Screen();
    MoveTo(ButtonPoint(Kind::TimelineKind));
    Covered = ScreenRect(Menu());
  }
  // The pixels of what the menu covered that differ from before it opened.
  int Changed() const {
    // Counts over the rectangle remembered in SetUp, so it works after the menu has closed. Zero
    // means the screen there is exactly as it was before.
    int changed = 0;
    for (int y = Covered.top; y < Covered.bottom; ++y) {
      for (int x = Covered.left; x < Covered.right; ++x)
        changed += PixelAt(x, y) != Before.Get(x, y);
    }
    return changed;
  }

  Surface Before;
  TRect Covered;
};

TEST_F(MenuOverTheArticle, LeavingTheButtonOntoItsMenuKeepsItAndOntoTheTextClosesIt) {
  ASSERT_EQ(Covered.bottom, ButtonRect(Kind::TimelineKind).top) << "on the button's top";
  ASSERT_LT(Covered.top, ScreenRect(*Window->MainArticle).bottom) << "over the article";
  // Without this the final check for 0 would prove little: it shows that the comparison does
  // notice an open menu.
  ASSERT_GT(Changed(), 0);
  const HWND menu = Menu();
  MoveTo(LinePoint(1));
  EXPECT_EQ(Menu(), menu) << "the pointer went onto the menu";
  EXPECT_EQ(Window->Selection, (*Window->EventList)[1]->Reference);
  MoveTo(ButtonPoint(Kind::TimelineKind));
  EXPECT_EQ(Menu(), menu) << "and back onto its button";

  // The button's leave alone closes it; the pointer reports would too.
  win::ReportPointerTo(kMediaMenuClass, 0);
  MoveTo(kOnTheText);
  EXPECT_EQ(Menus(), std::vector<HWND>{});
  EXPECT_EQ(Changed(), 0) << "what the menu covered is painted again";
}

TEST_F(MenuOverTheArticle, ThePointerOffTheMenuAndItsButtonClosesItAndOnTheButtonNot) {
  const HWND menu = Menu();
  // Worked out while the menu is open, since LinePoint needs it. The same pixel is then read with
  // the pointer on the line and off it.
  const TPoint lineEnd(Covered.right - 12, LinePoint(0).y);
  MoveTo(LinePoint(0));
  EXPECT_EQ(PixelAt(lineEnd), 0u) << "the line under the pointer, inverted";
  MoveTo(ButtonPoint(Kind::TimelineKind));
  EXPECT_EQ(PixelAt(lineEnd), Rgb(MxMediaMenu::WindowColor)) << "no line under the pointer";
  MoveTo(LinePoint(2));
  EXPECT_EQ(Menu(), menu);
  MoveTo(kOnTheText);
  EXPECT_EQ(Menus(), std::vector<HWND>{});
  EXPECT_EQ(Changed(), 0) << "what the menu covered is painted again";
}

TEST_F(MediaLaunching, AThousandMenusOpenedAndClosedLeaveNoWindowBehind) {
  Show("name=Volcanoes");
  // Both counts are taken before the first menu opens. Children left in the window and top-level
  // windows left elsewhere would each raise one of them.
  const std::size_t children = Window->GetChildren().size();
  const std::size_t windows = Descendants(0).size();
  for (int i = 0; i < 1000; ++i) {
    // Even rounds open the sound menu and odd ones the picture menu, so each menu is of another
    // kind than the one before.
    MoveTo(ButtonPoint(i % 2 ? Kind::PictureKind : Kind::SoundKind));
    ASSERT_NE(Menu(), 0u) << "menu " << i;
    // Leaving for the text closes the menu, so the next round starts without one and does not
    // merely replace it.
    MoveTo(kOnTheText);
  }
  EXPECT_EQ(Menus(), std::vector<HWND>{});
  EXPECT_EQ(Window->GetChildren().size(), children);
  EXPECT_EQ(Descendants(0).size(), windows);
}

TEST_F(MediaLaunching, AnotherArticleComesInBesideTheMediaShownAndTheSameArticleNot) {
  Show("name=Launching");
  // A video is put on show so that there is a frame and a viewer which the change of article must
  // leave alone. The Danube has no video of its own, which makes the difference between the media
  // and the new lists visible.
  Click(ButtonPoint(Kind::VideoKind));
  const HWND frame = Window->MediaFrame->GetHandle();
  const HWND viewer = Window->ViewerWindow;
  const HWND oldMain = Window->MainArticle->GetHandle();
  Trace.clear();

  Window->Selection = "tag=ENCY seqnum=1";  // the Danube
  Window->LaunchArticle();
  Pump();
  EXPECT_FALSE(IsWindow(oldMain));
  ASSERT_NE(Window->MainArticle.Get(), nullptr);
  const HWND control = FindByClass(*Window->MainArticle, "ZArticleChildWindow");
  EXPECT_EQ(Lines("article "), std::vector<std::string>{"article " + Str(control) +
                                                        " load name=\"tag=ENCY seqnum=1\""});
  EXPECT_EQ(Window->CurrentCommand, "tag=ENCY seqnum=1");
  // The video on show belongs to the article before and has no place in the new lists, so both
  // indices are -1 until another item is chosen.
  EXPECT_EQ(Window->CurrentIndex, -1);
  EXPECT_EQ(Window->ShownIndex, -1);
  EXPECT_EQ(Window->MediaFrame->GetHandle(), frame) << "the video stays on show";
  EXPECT_EQ(Window->ViewerWindow, viewer);
  EXPECT_EQ(Window->MediaType, "VID");
  EXPECT_EQ(Window->VideoList->GetItemsInContainer(), 0u) << "the Danube's lists";
  EXPECT_EQ(Window->SoundList->GetItemsInContainer(), 1u);
  EXPECT_NE(FindByClass(*Window->MainArticle, "MxAnimButton"), 0u) << "its own buttons";

  // Read after the change, to prove that the two calls below leave this article's window in place.
  const HWND main = Window->MainArticle->GetHandle();
  Trace.clear();
  // Selection still names the article on show, so this call has nothing to change. The next one
  // finds an empty Selection and does nothing either.
  Window->LaunchArticle();
  Window->Selection.clear();
  Window->LaunchArticle();
  Pump();
  EXPECT_EQ(Window->MainArticle->GetHandle(), main) << "the article shown, or none: nothing";
  EXPECT_TRUE(Lines("article ").empty());

  // A click on the sound button starts from the Danube's first sound.
  Click(ButtonPoint(Kind::SoundKind));
  EXPECT_EQ(ViewersCalled(),
            std::vector<std::string>{"viewer waveaudio cmd=\"id=danube-water md=AUD viewer=5\""});
}

TEST_F(MediaLaunching, CentroidGoesOnToTheViewer) {
  Show("name=Volcanoes");
  ::SendMessage(*Window, WM_COMMAND, CM_CENTROID, 0);
  // The viewer gets 1002 as a direct send, and no second command follows it.
  EXPECT_EQ(CommandsTo(Window->ViewerWindow),
            std::vector<std::string>{"viewer-cmd " + Str(Window->ViewerWindow) + " 1002 send"});
}

// Commands that no button sends for an article without the kind: nothing happens.
TEST_F(MediaLaunching, CommandsOfKindsWithoutItemsDoNothing) {
  Show("name=Flags");  // pictures only
  const HWND frame = Window->MediaFrame->GetHandle();
  // These ids belong to kinds that this article lacks. The picture commands, such as 420 and 422,
  // are left out because they would have something to act on.
  for (const int id : {401, 402, 411, 412, 431, 432, 441, 442, 451, 452}) {
    ::SendMessage(*Window, WM_COMMAND, id, 0);
    Pump();
    // The whole trace is compared, not just the lines with one prefix, so a message of whatever
    // sort fails the test. As it stays empty, it needs no clearing between the ids.
    EXPECT_EQ(Trace, std::vector<std::string>{}) << id;
    EXPECT_EQ(Window->MediaFrame->GetHandle(), frame) << id;
    EXPECT_EQ(Window->CurrentCommand, "id=flag-austria md=FLAG viewer=5") << id;
    EXPECT_EQ(Window->CurrentIndex, 0) << id;
  }
}

TEST_F(MediaLaunching, AVideoOfNoKnownFormatShowsNothingWhereTheOldFrameWas) {
  Show("name=<Odd video>");
  // The frame and its centre are taken before the click, because there is no frame left to measure
  // afterwards.
  const HWND frame = Window->MediaFrame->GetHandle();
  const TPoint inFrame = Centre(frame);
  Click(ButtonPoint(Kind::VideoKind));
  EXPECT_FALSE(IsWindow(frame));
  EXPECT_TRUE(FramesMade().empty());
  EXPECT_TRUE(ViewersCalled().empty());
  // The old frame is given up although no new one takes its place, so MediaFrame and ViewerWindow
  // are both empty while MediaType already says "VID".
  EXPECT_EQ(Window->MediaFrame.Get(), nullptr);
  EXPECT_EQ(Window->ViewerWindow, 0u);
  EXPECT_EQ(Window->MediaType, "VID");
  EXPECT_EQ(PixelAt(inFrame), Rgb(TestHostWindow::kBackground)) << "the host shows through";

  Trace.clear();
  // Starting from no frame at all, the picture button must still work. The shown kind is now
  // video, so it begins with the first picture.
  Click(ButtonPoint(Kind::PictureKind));
  EXPECT_EQ(ViewersCalled(), std::vector<std::string>{PictureViewer(kSkyline)});
}

}  // namespace
