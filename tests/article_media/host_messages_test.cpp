// The host's messages to the article-media window, as the host sends them: the copy and print
// dialogs asked for, zoom, the enlarged media frame and back, what the window can do and how it
// is laid out, bookmarks of it, and input and the media switched off and on.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "article/main_article.h"
#include "article_media/entry_points.h"
#include "article_media_fixture.h"
#include "media/media_frame.h"
#include "platform/frame/messages.h"

namespace {

// The media frame's two layouts in the window, and the viewer filling the frame in each.
const TRect kNormalFrame(248, 20, 586, 348);
// Both rectangles are left, top, right, bottom in the window's own coordinates. The normal frame
// is 338 by 328 and starts at x 248, to the right of the article; the enlarged one is 586 by 330
// and starts at x 0, so it lies over the article as well. The two share the top edge at 20.
const TRect kEnlargedFrame(0, 20, 586, 350);

class HostMessages : public ArticleMediaWorkTest {
 protected:
  // A profile of the test's own, which the cases may change.
  void SetUp() override {
    ArticleMediaWorkTest::SetUp();
    // With no articles and no catalogue given, this still copies profile.ini into the scratch
    // folder. The cases below write dialog actions into the profile, and without the copy they
    // would write into the sample's own.
    UseSampleWith({});
  }

  // The window that an entry point made, with what it posted delivered and the trace cleared.
  MxArticleMedia* Open(MxViewerEntryPoint entry, const char* command) {
    const HWND hwnd = entry(*Host, command);
    // Posted messages must be delivered before the trace is cleared. In the other order, the lines
    // they leave would turn up in the first Lines() call of a test and upset its exact
    // comparisons.
    Pump();
    Trace.clear();
    MxArticleMedia* window = ArticleMediaOf(hwnd);
    // This check does not end the test and the method still returns null, so callers assert on the
    // result before they use it.
    EXPECT_NE(window, nullptr) << command;
    return window;
  }
  // A window as its constructor leaves it: an empty frame and no viewer.
  MxArticleMedia* OpenEmpty() {
    // The host owns the window as its parent and deletes it, so no test deletes what this returns.
    auto* window = new MxArticleMedia(Host, "name=Volcanoes");
    EXPECT_TRUE(window->Create());
    Pump();
    Trace.clear();
    return window;
  }
  // The lParam is always 0 here. Messages that carry a bookmark's address in lParam therefore go
  // through ::SendMessage directly.
  static LRESULT Send(HWND hwnd, UINT msg, WPARAM wParam = 0) {
    return ::SendMessage(hwnd, msg, wParam, 0);
  }
  // A line reads "viewer-cmd", the viewer's handle, the command number, then "send" or "post". A
  // sent command is in the trace as soon as the message returns; a posted one appears after the
  // next Pump().
  std::vector<std::string> ViewerCommands() const { return Lines("viewer-cmd "); }
  // Whether the pointer at `point` is over `window` or a window inside it.
  static bool PointsInto(TPoint point, HWND window) {
    // The hit test gives the window on top at that point, which may be a child deep inside the
    // viewer, so the loop climbs the parents until it meets `window` or runs out. A window covered
    // by another is not hit, which is how the tests tell what stands over what.
    for (HWND hit = WindowFromPoint(point); hit; hit = GetParent(hit)) {
      if (hit == window) return true;
    }
    return false;
  }
};

TEST_F(HostMessages, CopyAndPrintAskTheHostForTheirDialogNamingTheWindow) {
  struct Case {
    UINT Msg;
    const char* Section;
  };
  MxArticleMedia* window = Open(article, "name=Volcanoes");
  ASSERT_NE(window, nullptr);
  const std::string handle = Str(*window);
  // The action is written after the window was made, so the window has to read it from the profile
  // when the message comes, not keep a value from its start.
  for (const Case c : {Case{WMU_COPY, "Copydlg"}, Case{WMU_PRINT, "Printdlg"}}) {
    ZProfile().SetWithoutTrace(c.Section, "Action", "ask-for dialog=<the one>");
    Trace.clear();
    EXPECT_EQ(Send(*window, c.Msg), 0);
    EXPECT_EQ(Lines("dispatch "), std::vector<std::string>{"dispatch \"ask-for dialog=<the one> "
                                                           "ArticleMedia=" +
                                                           handle + "\""})
        << c.Section;

    // The same window gets an empty action next. It must then send no dispatch at all, not one
    // holding just the window's handle.
    ZProfile().SetWithoutTrace(c.Section, "Action", "");
    Trace.clear();
    EXPECT_EQ(Send(*window, c.Msg), 0);
    EXPECT_TRUE(Lines("dispatch ").empty()) << c.Section << ": nothing without an action";
  }
}

TEST_F(HostMessages, CapabilityZeroIsTheOnlyOneTheWindowHas) {
  MxArticleMedia* window = OpenEmpty();
  // The window is empty here, so the answer depends neither on a viewer nor on a loaded item.
  for (const WPARAM capability : {0, 1, 2, 1000}) {
    EXPECT_EQ(Send(*window, WMU_CAPABILITY, capability), capability == 0 ? 1 : 0) << capability;
  }
}

TEST_F(HostMessages, ZoomPostsInOrOutToTheViewerAndNothingWithoutOne) {
  MxArticleMedia* map = Open(atlas, "id=danube-map md=ATLS viewer=5");
  ASSERT_NE(map, nullptr);
  const std::string viewer = Str(map->ViewerWindow);
  struct Case {
    WPARAM WParam;
    const char* Command;
  };
  // The wParam is a flag and not an amount: 0 gives 7558, while 1 and 7 both give 7559.
  for (const Case c : {Case{1, "7559"}, Case{0, "7558"}, Case{7, "7559"}}) {
    EXPECT_EQ(Send(*map, WMU_ZOOM, c.WParam), 0);
    EXPECT_TRUE(ViewerCommands().empty()) << "posted, not sent";
    Pump();
    EXPECT_EQ(ViewerCommands(),
              std::vector<std::string>{"viewer-cmd " + viewer + " " + c.Command + " post"})
        << c.WParam;
    Trace.clear();
  }

  MxArticleMedia* empty = OpenEmpty();
  EXPECT_EQ(Send(*empty, WMU_ZOOM, 1), 0);
  // OpenEmpty() has already pumped, so a message found in the queue at this point could come from
  // the zoom alone. The check has to stand before Pump(), which would empty the queue.
  EXPECT_TRUE(win::QueueEmpty()) << "nothing posted without a viewer";
  Pump();
  EXPECT_TRUE(ViewerCommands().empty());
}

// A window as an entry point makes it for an item.
struct EntryCase {
  const char* Name;
  MxViewerEntryPoint Entry;
  const char* Command;
};
// GoogleTest finds this by the argument's namespace and prints the case's name with it; otherwise
// a failure would show the raw bytes of the struct.
void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.Name; }

// Each kind of viewer goes with its frame to the enlarged layout, filling it, and back.
class Resize : public HostMessages, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(Resize, TwoResizesEnlargeTheFrameOverTheArticleAndBringItBack) {
  MxArticleMedia* window = Open(GetParam().Entry, GetParam().Command);
  ASSERT_NE(window, nullptr);
  ASSERT_NE(window->MediaFrame.Get(), nullptr);
  const HWND frame = *window->MediaFrame;
  const HWND viewer = window->ViewerWindow;
  ASSERT_NE(viewer, 0u);
  // With the window's corner at 28, 36 in the screen, this is 120, 150 inside the window. That is
  // left of the normal frame's edge at 248 but within the enlarged frame, so the same point tells
  // the two layouts apart.
  const TPoint overTheArticle(28 + 120, 36 + 150);
  ASSERT_FALSE(PointsInto(overTheArticle, viewer));

  // The message carries no direction: it switches from the present layout to the other. The frame
  // and viewer handles taken above are used after both resizes, so the windows must be moved and
  // not made anew.
  EXPECT_EQ(Send(*window, WMU_RESIZE), 0);
  Pump();
  EXPECT_EQ(RectIn(frame, *window), kEnlargedFrame);
  // The size follows from the enlarged frame: 586 - 0 wide and 350 - 20 = 330 high. Back in the
  // normal layout it is 586 - 248 = 338 by 348 - 20 = 328.
  EXPECT_EQ(RectIn(viewer, frame), TRect(0, 0, 586, 330)) << "the viewer fills the frame";
  EXPECT_TRUE(PointsInto(overTheArticle, viewer)) << "the frame stands over the article";
  EXPECT_EQ(Send(*window, WMU_GETDISPLAYSTATE), 1);
  EXPECT_EQ(Send(frame, WMU_GETDISPLAYSTATE), 1) << "the frame answers for the window";

  EXPECT_EQ(Send(*window, WMU_RESIZE), 0);
  Pump();
  EXPECT_EQ(RectIn(frame, *window), kNormalFrame);
  EXPECT_EQ(RectIn(viewer, frame), TRect(0, 0, 338, 328));
  EXPECT_FALSE(PointsInto(overTheArticle, viewer));
  EXPECT_EQ(Send(*window, WMU_GETDISPLAYSTATE), 0);
  EXPECT_EQ(Send(frame, WMU_GETDISPLAYSTATE), 0);
}

// The name becomes part of the test's name, so it has to be unique in the list and made of letters
// and digits.
INSTANTIATE_TEST_SUITE_P(
    ArticleMedia, Resize,
    ::testing::Values(EntryCase{"Picture", article, "name=Volcanoes"},
                      EntryCase{"Video", video, "id=vienna-tram md=VID viewer=5"},
                      EntryCase{"VideoFile", video, "id=vienna-bells-video md=VID viewer=5"},
                      EntryCase{"Sound", waveaudio, "id=vienna-bells md=AUD viewer=5"},
                      EntryCase{"Atlas", atlas, "id=danube-map md=ATLS viewer=5"},
                      EntryCase{"Fact", fact, "tag=ALMA seqnum=2 viewer=4"},
                      EntryCase{"Timeline", timeline,
                                "id=ev-congress md=EVNT tag=WORLDTIME "
                                "stringref=<Congress of Vienna> viewer=5"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(HostMessages, TheEnlargedMapCoversTheArticleAndWhatItCoveredIsRepaintedAfter) {
  // Krakatoa has three media buttons, so that the host shows beside them under the frame.
  MxArticleMedia* window = Open(article, "name=Krakatoa");
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->MediaType, "ATLS");
  // Inside the window this is 200, 330: below the article, which ends at 20 + 292 = 312, and left
  // of the normal frame, yet above the enlarged frame's bottom at 350. The host shows through here
  // in the normal layout and is covered in the enlarged one.
  const TPoint besideTheButtons(28 + 200, 36 + 330);
  const TRect articleArea(28, 56, 28 + 248, 56 + 292);
  // Every third pixel in both directions is enough to notice a change and keeps the comparison
  // small: 83 columns by 98 rows for the article's area.
  const auto pixels = [](const TRect& area) {
    std::vector<Surface::Pixel> out;
    for (int y = area.top; y < area.bottom; y += 3) {
      for (int x = area.left; x < area.right; x += 3) out.push_back(PixelAt(x, y));
    }
    return out;
  };
  // From here on `article` means these pixels and hides the entry point of that name, which was
  // used above to open the window.
  const std::vector<Surface::Pixel> article = pixels(articleArea);
  ASSERT_EQ(PixelAt(besideTheButtons), Rgb(TestHostWindow::kBackground));

  Send(*window, WMU_RESIZE);
  Pump();
  SaveShotTo("MX_ARTICLE_MEDIA_SHOTS", "enlarged-map", TRect(0, 0, 800, 600));
  EXPECT_NE(PixelAt(besideTheButtons), Rgb(TestHostWindow::kBackground)) << "under the map";
  EXPECT_NE(pixels(articleArea), article) << "the map is drawn over the article";

  Send(*window, WMU_RESIZE);
  Pump();
  // Shrinking the frame uncovers this spot, which belongs to the host and not to the window's
  // children. Unless the host is told to repaint there, pixels of the map would stay behind.
  EXPECT_EQ(PixelAt(besideTheButtons), Rgb(TestHostWindow::kBackground))
      << "the host is repainted where the enlarged map stood";
  EXPECT_EQ(pixels(articleArea), article) << "the article shows again as it was";
}

TEST_F(HostMessages, ResizeWithoutAFrameOrAViewerChangesNothing) {
  MxArticleMedia* empty = OpenEmpty();
  ASSERT_NE(empty->MediaFrame.Get(), nullptr);
  // The two windows lack different things: the empty one has a frame but no viewer, and this one,
  // made with md=VIDX, has no frame at all. A resize must cope with both and leave the display
  // state at 0.
  MxArticleMedia* frameless = Open(video, "id=vienna-tram md=VIDX viewer=5");
  ASSERT_NE(frameless, nullptr);
  ASSERT_EQ(frameless->MediaFrame.Get(), nullptr);
  for (MxArticleMedia* window : {empty, frameless}) {
    EXPECT_EQ(Send(*window, WMU_RESIZE), 0);
    Pump();
    EXPECT_EQ(Send(*window, WMU_GETDISPLAYSTATE), 0);
  }
  EXPECT_EQ(RectIn(*empty->MediaFrame, *empty), kNormalFrame);
}

TEST_F(HostMessages, ABookmarkCreatedAfterTheUserLaunchedOtherItemsHoldsTheFirstCommand) {
  MxArticleMedia* window = Open(article, "name=Volcanoes");
  ASSERT_NE(window, nullptr);
  // The picture comes last so that the window ends on type PIC again, as it began. A check of the
  // type alone would not show that anything was launched, hence the check of CurrentCommand below.
  for (const MxArticleMedia::MediaKind kind :
       {MxArticleMedia::VideoKind, MxArticleMedia::AtlasKind, MxArticleMedia::PictureKind}) {
    const HWND button = *window->Buttons[window->ButtonIndices[kind]];
    MoveTo(Centre(button));
    Click(Centre(button));
    // This point lies outside the window, so the pointer leaves the button and its menu before it
    // enters the next button.
    MoveTo(740, 560);
  }
  ASSERT_EQ(window->MediaType, "PIC");
  ASSERT_NE(window->CurrentCommand, "name=Volcanoes") << "other items were launched";
  // The message returns the new bookmark's address as its result and the sender owns it, so the
  // pointer is taken over at once and freed at the end of the test.
  const std::unique_ptr<ZBookmark> made(
      reinterpret_cast<ZBookmark*>(Send(*window, WMU_CREATEBOOKMARK)));
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->Reference, "name=Volcanoes");
}

TEST_F(HostMessages, CreatedBookmarksHoldTheCommandStringTheWindowWasMadeWith) {
  struct Case {
    MxViewerEntryPoint Entry;
    const char* Command;
    const char* EntryName;
  };
  for (const Case c : {Case{article, "name=Volcanoes", "article"},
                       Case{picture, "id=flag-france md=FLAG viewer=5", "picture"}}) {
    MxArticleMedia* window = Open(c.Entry, c.Command);
    ASSERT_NE(window, nullptr);
    const std::unique_ptr<ZBookmark> made(
        reinterpret_cast<ZBookmark*>(Send(*window, WMU_CREATEBOOKMARK)));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Reference, c.Command);
    EXPECT_EQ(made->GetEntryName(), c.EntryName);
    const std::unique_ptr<ZBookmark> again(
        reinterpret_cast<ZBookmark*>(Send(*window, WMU_CREATEBOOKMARK)));
    // The first bookmark is still alive while the second is made, so different addresses prove two
    // objects and not one piece of memory used again.
    EXPECT_NE(again.get(), made.get()) << "a new one each time, for the sender to keep";
    EXPECT_EQ(again->Reference, c.Command);
  }
}

// Bookmarks that the host hands the window to show, as the host keeps them: a reference with
// no type code, made by a window's WMU_CREATEBOOKMARK.
struct BookmarkCase {
  const char* Name;
  const char* Reference;  // null: no bookmark at all
  // 1 when the window showed the bookmark, 0 when it left it alone.
  LRESULT Result;
  const char* MediaType;  // after the message
  // This can be true with a result of 0: the music bookmark is of family 5 and becomes the
  // selection, but nothing is launched for it.
  bool Selected;          // the reference became the selection
  // Null does not mean that nothing new is shown: the event and the fact get a new frame without a
  // "viewer" line to look for.
  const char* Viewer;     // the sibling viewer that shows it in a new frame, if any
  bool NewFrame;          // a new frame was made for it
};
void PrintTo(const BookmarkCase& c, std::ostream* os) { *os << c.Name; }

class NewBookmark : public HostMessages, public ::testing::WithParamInterface<BookmarkCase> {};

TEST_P(NewBookmark, ShowsABookmarkOfTheWindowsViewersByItsEntryName) {
  const BookmarkCase& c = GetParam();
  MxArticleMedia* window = Open(article, "name=Volcanoes");
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->MediaType, "PIC");
  // The selection is set to an item that is neither shown nor named by a case, so a selection left
  // alone can be told from one that was replaced.
  const std::string selected = "id=volcano-eruption md=VID viewer=5";
  window->Selection = selected;
  const std::string shown = window->CurrentCommand;
  const HWND frameBefore = *window->MediaFrame;
  // The case without a bookmark sends an lParam of 0, which the window must answer with 0.
  const std::unique_ptr<ZBookmark> bookmark(c.Reference ? new ZBookmark(c.Reference) : nullptr);

  EXPECT_EQ(::SendMessage(*window, WMU_NEWBOOKMARK, 0, reinterpret_cast<LPARAM>(bookmark.get())),
            c.Result);
  Pump();
  const bool launched = c.Result == 1;
  EXPECT_EQ(window->MediaType, c.MediaType);
  EXPECT_EQ(window->Selection, c.Selected ? c.Reference : selected);
  // An article bookmark counts as launched too: it becomes the current command although the media
  // type stays PIC and the old frame remains.
  EXPECT_EQ(window->CurrentCommand, launched ? c.Reference : shown);
  ASSERT_NE(window->MediaFrame.Get(), nullptr);
  EXPECT_EQ(*window->MediaFrame != frameBefore, c.NewFrame);
  if (c.Viewer) {
    // The line is matched by its beginning, as more may follow the command. It ties the viewer to
    // the window's present ViewerWindow and to the new frame as its parent. Open() cleared the
    // trace, so the first picture's line is not counted.
    const std::string line = "viewer " + std::string(c.Viewer) + " " + Str(window->ViewerWindow) +
                             " parent=" + Str(*window->MediaFrame) + " cmd=\"" + c.Reference + "\"";
    const std::vector<std::string> viewers = Lines("viewer ");
    EXPECT_TRUE(viewers.size() == 1 && viewers[0].starts_with(line)) << line;
  }
  if (!launched) {
    EXPECT_TRUE(Lines("viewer ").empty()) << "no viewer called";
    EXPECT_TRUE(Lines("article ").empty()) << "no article loaded";
  }
}

INSTANTIATE_TEST_SUITE_P(
    ArticleMedia, NewBookmark,
    ::testing::Values(
        BookmarkCase{"Picture", "id=danube-delta md=PIC viewer=5", 1, "PIC", true, "picture", true},
        BookmarkCase{"Video", "id=vienna-tram md=VID viewer=5", 1, "VID", true, "video", true},
        BookmarkCase{"WaveSound", "id=vienna-bells md=AUD viewer=5", 1, "AUD", true, "waveaudio",
                     true},
        BookmarkCase{"Atlas", "id=danube-map md=ATLS viewer=5", 1, "ATLS", true, "atlas", true},
        BookmarkCase{"Event",
                     "id=ev-congress md=EVNT tag=WORLDTIME stringref=<Congress of Vienna> viewer=5",
                     1, "EVNT", true, nullptr, true},
        BookmarkCase{"Fact", "tag=ALMA seqnum=1 viewer=4", 1, "FACT", true, nullptr, true},
        BookmarkCase{"ArticleBesideTheMedia", "tag=ENCY seqnum=2 viewer=4", 1, "PIC", true, nullptr,
                     false},
        BookmarkCase{"AnotherViewerFamily", "id=danube-delta md=PIC viewer=3", 0, "PIC", false,
                     nullptr, false},
        BookmarkCase{"NoViewerFamily", "id=danube-delta md=PIC", 0, "PIC", false, nullptr, false},
        BookmarkCase{"EmptyViewerFamily", "id=danube-delta md=PIC viewer=", 0, "PIC", false,
                     nullptr, false},
        BookmarkCase{"MusicHasNoLauncherHere", "id=haydn-minuet md=MIDI viewer=5", 0, "PIC", true,
                     nullptr, false},
        BookmarkCase{"NoBookmark", nullptr, 0, "PIC", false, nullptr, false}),
    [](const auto& info) { return std::string(info.param.Name); });

// The window's viewer families are 4 and 5, read as decimal numbers; a bookmark of any other
// family is left to the host.
TEST_F(HostMessages, ABookmarkIsShownOnlyForTheViewerFamiliesFourAndFive) {
  MxArticleMedia* window = Open(article, "name=Volcanoes");
  ASSERT_NE(window, nullptr);
  struct Family {
    const char* Viewer;
    LRESULT Result;
  };
  // One window takes all of these in turn. "05" is accepted like "5", so the family is compared as
  // a number and not as text.
  const Family families[] = {{"0", 0}, {"3", 0}, {"4", 1}, {"5", 1}, {"6", 0}, {"05", 1}};
  for (const Family& f : families) {
    Trace.clear();
    const std::string reference = "id=danube-delta md=PIC viewer=" + std::string(f.Viewer);
    const ZBookmark picture(reference);
    EXPECT_EQ(::SendMessage(*window, WMU_NEWBOOKMARK, 0, reinterpret_cast<LPARAM>(&picture)),
              f.Result)
        << "viewer=" << f.Viewer;
    Pump();
    const std::vector<std::string> viewers = Lines("viewer picture ");
    EXPECT_EQ(viewers.size(), f.Result == 1 ? 1u : 0u) << "viewer=" << f.Viewer;
    // The references differ in their viewer part, so equality shows that this very bookmark was
    // launched. After "5" is shown, "6" is refused and the current command still ends in viewer=5.
    EXPECT_EQ(window->CurrentCommand == reference, f.Result == 1) << "viewer=" << f.Viewer;
  }
}

TEST_F(HostMessages, AnArticleBookmarkShowsTheArticleBesideTheMediaWithItsButtons) {
  MxArticleMedia* window = Open(article, "name=Volcanoes");
  ASSERT_NE(window, nullptr);
  const ZBookmark vienna("tag=ENCY seqnum=2 viewer=4");
  ASSERT_EQ(::SendMessage(*window, WMU_NEWBOOKMARK, 0, reinterpret_cast<LPARAM>(&vienna)), 1);
  Pump();
  const HWND control = FindByClass(*window->MainArticle, "ZArticleChildWindow");
  EXPECT_EQ(Lines("article " + Str(control) + " load "),
            std::vector<std::string>{"article " + Str(control) +
                                     " load name=\"tag=ENCY seqnum=2 viewer=4\""});
  // The picture of the earlier article still stands, but it has no place in the new article's
  // media list. An index kept from the old list would point at an unrelated item, so both are -1.
  EXPECT_EQ(window->CurrentIndex, -1);
  EXPECT_EQ(window->ShownIndex, -1);
}

TEST_F(HostMessages, AFrameEnlargedStaysOverANewArticleAndANewItemComesAtItsNormalPlace) {
  MxArticleMedia* window = Open(article, "name=Krakatoa");
  ASSERT_NE(window, nullptr);
  const TPoint overTheArticle(28 + 120, 36 + 150);
  Send(*window, WMU_RESIZE);
  Pump();

  // An article bookmark leaves the media frame as it is, so the enlarged layout and its display
  // state of 1 have to survive it.
  const ZBookmark vienna("tag=ENCY seqnum=2 viewer=4");
  ::SendMessage(*window, WMU_NEWBOOKMARK, 0, reinterpret_cast<LPARAM>(&vienna));
  Pump();
  EXPECT_TRUE(PointsInto(overTheArticle, window->ViewerWindow))
      << "the enlarged map stands over the new article";
  EXPECT_EQ(Send(*window, WMU_GETDISPLAYSTATE), 1);

  const ZBookmark picture("id=danube-delta md=PIC viewer=5");
  ::SendMessage(*window, WMU_NEWBOOKMARK, 0, reinterpret_cast<LPARAM>(&picture));
  Pump();
  ASSERT_NE(window->MediaFrame.Get(), nullptr);
  EXPECT_EQ(RectIn(*window->MediaFrame, *window), kNormalFrame);
  // The new item gets a new frame at the normal place, and the state has to go back to 0 with it.
  // A state left at 1 would make the next resize ask for the normal layout, and the user would see
  // nothing happen.
  EXPECT_EQ(Send(*window, WMU_GETDISPLAYSTATE), 0) << "the state says what the frame shows";
  EXPECT_FALSE(PointsInto(overTheArticle, window->ViewerWindow));

  Send(*window, WMU_RESIZE);
  Pump();
  EXPECT_EQ(RectIn(*window->MediaFrame, *window), kEnlargedFrame) << "one resize enlarges it";
}

// Refusing input stops what plays; an atlas map only loses its idle time, until input is taken
// again.
class RefusingInput : public HostMessages, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(RefusingInput, StopsTheSoundOrMovingImageAtOnce) {
  MxArticleMedia* window = Open(GetParam().Entry, GetParam().Command);
  ASSERT_NE(window, nullptr);
  const std::string viewer = Str(window->ViewerWindow);
  EXPECT_EQ(Send(*window, WMU_ENABLEREGION2, 0), 0);
  // There is no Pump() before this check, so the stop command has to be sent directly. A posted
  // one would let the sound or film run on until the queue is served.
  EXPECT_EQ(ViewerCommands(), std::vector<std::string>{"viewer-cmd " + viewer + " 1209 send"});
  Trace.clear();
  EXPECT_EQ(Send(*window, WMU_ENABLEREGION2, 1), 0);
  // Pumping first makes the check cover posted commands as well as sent ones.
  Pump();
  EXPECT_TRUE(ViewerCommands().empty()) << "taking input again sends nothing";
}

INSTANTIATE_TEST_SUITE_P(
    ArticleMedia, RefusingInput,
    ::testing::Values(EntryCase{"WaveSound", waveaudio, "id=vienna-bells md=AUD viewer=5"},
                      EntryCase{"Music", midiaudio, "id=haydn-minuet md=MIDI viewer=5"},
                      EntryCase{"Video", video, "id=vienna-tram md=VID viewer=5"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(HostMessages, RefusingInputTakesIdleTimeFromTheMapAndTakingItGivesItBack) {
  MxArticleMedia* window = Open(atlas, "id=danube-map md=ATLS viewer=5");
  ASSERT_NE(window, nullptr);
  const HWND viewer = window->ViewerWindow;
  const TPoint marker = Centre(viewer);
  // One row of 25 pixels through the marker's centre, from 12 left of it to 12 right, is enough to
  // see the pulse change.
  const auto ring = [marker] {
    std::vector<Surface::Pixel> out;
    for (int x = marker.x - 12; x <= marker.x + 12; ++x) out.push_back(PixelAt(x, marker.y));
    return out;
  };
  ASSERT_TRUE(win::RunIdle(0)) << "the map takes idle time";
  // The round just run must be painted before the still picture is taken, or its late repaint
  // would look like a pulse during the refusal.
  Pump();

  EXPECT_EQ(Send(*window, WMU_ENABLEREGION2, 0), 0);
  EXPECT_TRUE(ViewerCommands().empty()) << "a map is not stopped";
  const std::vector<Surface::Pixel> still = ring();
  // The rounds go on counting from the 0 above and end before the 4 below. Three are tried, so
  // that a marker which merely pulses late would still be noticed.
  for (long round = 1; round < 4; ++round) {
    EXPECT_FALSE(win::RunIdle(round));
    Pump();
  }
  EXPECT_EQ(ring(), still) << "the marker stands still";

  EXPECT_EQ(Send(*window, WMU_ENABLEREGION2, 1), 0);
  EXPECT_TRUE(win::RunIdle(4));
  Pump();
  // A single round is enough to change the row once input is taken again, which also shows that
  // the three rounds before would have been seen if they had reached the map.
  EXPECT_NE(ring(), still) << "the marker pulses again";
  EXPECT_TRUE(ViewerCommands().empty());
}

}  // namespace
