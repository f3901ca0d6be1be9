// The eight entry points that make an article-media window, as the host calls them: what each
// shows first in the media frame, through which viewer, and which article beside it.
#include "article_media/entry_points.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "article/main_article.h"
#include "article_media_fixture.h"
#include "media/media_frame.h"

namespace {

// A sound that its catalogue gives no article, and an article of one item of each kind first.
constexpr const char* kLoneSound =
    "[lone-bells]\ntype: AUD\nfile: sounds/vienna-bells.wav\ncaption: Bells alone.\n";

// Common ground for the tests of the entry points: Call makes a window the way the host does, and
// the helpers then read from the trace what that window did. Trace lines name their target by
// handle, which lets MainArticleLoads and PlaysPosted pick out one control or one viewer.
class EntryPoints : public ArticleMediaWorkTest {
 protected:
  void SetUp() override {
    ArticleMediaWorkTest::SetUp();
    // Adds no article, only the sound that no article claims; the case without an article beside
    // its item needs it.
    UseSampleWith({}, kLoneSound);
  }

  // Calls an entry point as the host does and pumps what it posted.
  MxArticleMedia* Call(MxViewerEntryPoint entry, const char* command) {
    // Cleared for each call, so that the frames, viewers and host messages read afterwards come
    // from this window alone.
    Trace.clear();
    const HWND hwnd = entry(*Host, command);
    // The play command is posted to the viewer, not sent, so the window is looked at only after
    // the queue has run.
    Pump();
    MxArticleMedia* window = ArticleMediaOf(hwnd);
    EXPECT_NE(window, nullptr) << command;
    return window;
  }
  // What the main article's text control loaded.
  std::vector<std::string> MainArticleLoads(MxArticleMedia& window) const {
    // Looks the control up inside the main article, which therefore has to exist even when no
    // article was loaded into it.
    const HWND control = FindByClass(*window.MainArticle, "ZArticleChildWindow");
    return Lines("article " + Str(control) + " load ");
  }
  int PlaysPosted(HWND viewer) const {
    return static_cast<int>(Lines("viewer-cmd " + Str(viewer) + " 1207 post").size());
  }
};

// One article and what opening it must show. MediaType is the group that the item falls into, not
// its own md code: a FLAG shows as PIC, SLDS as VID and MIDI as AUD.
struct ArticleCase {
  const char* Name;
  const char* Article;
  const char* MediaType;
  const char* Frame;                 // the frame of the first item, as the window system made it
  std::vector<std::string> Viewers;  // the viewers called, in order
  int Plays;                         // the plays posted to the viewer
};
void PrintTo(const ArticleCase& c, std::ostream* os) { *os << c.Name; }

class ArticleEntry : public EntryPoints, public ::testing::WithParamInterface<ArticleCase> {};

// Opens an article by name and checks that its first media item is shown without further action,
// with the window's command, indices, frame and viewer all speaking of that same item.
TEST_P(ArticleEntry, ShowsTheArticleBesideItsFirstMediaItem) {
  const ArticleCase& c = GetParam();
  MxArticleMedia* window = Call(article, c.Article);
  ASSERT_NE(window, nullptr);
  const std::vector<std::string> loads = MainArticleLoads(*window);
  ASSERT_EQ(loads.size(), 1u);
  EXPECT_NE(loads.front().find(std::string("load name=\"") + c.Article + "\""), std::string::npos);
  EXPECT_EQ(window->MediaType, c.MediaType);
  const std::string first = window->MediaItems[0].Reference;
  // The comparison needs a std::string on one side, as two char pointers would compare addresses
  // and not text.
  EXPECT_EQ(window->CurrentCommand, c.MediaType == std::string("EVNT") ? c.Article : first)
      << "the timeline keeps the article's own command";
  EXPECT_EQ(window->CurrentIndex, 0);
  EXPECT_EQ(window->ShownIndex, 0);
  EXPECT_EQ(FramesMade(), (std::vector<std::string>{"\"MediaWindow\" 248 20 338 328", c.Frame}))
      << "the constructor's empty frame, then the item's";
  ASSERT_NE(window->MediaFrame.Get(), nullptr);
  EXPECT_EQ(ViewersCalled(), c.Viewers);
  // Holds for the event as well: its case expects no viewer line in the trace, yet the timeline
  // still fills ViewerWindow.
  ASSERT_NE(window->ViewerWindow, 0u);
  EXPECT_EQ(GetParent(window->ViewerWindow), window->MediaFrame->GetHandle());
  EXPECT_EQ(PlaysPosted(window->ViewerWindow), c.Plays);
  EXPECT_FALSE(GetChildWindows(*window).empty());
}

// The fact's frame starts 16 higher and is 16 taller than the others, so both end at the same
// bottom edge: 4 + 344 and 20 + 328 are 348. A fact also calls the picture viewer, for the picture
// that goes with it.
INSTANTIATE_TEST_SUITE_P(
    ArticleMedia, ArticleEntry,
    ::testing::Values(
        ArticleCase{"AFlagFirst",
                    "name=Vienna",
                    "PIC",
                    "\"MediaWindow\" 248 20 338 328",
                    {"viewer picture cmd=\"id=flag-austria md=FLAG viewer=5\""},
                    0},
        ArticleCase{"ASlideShowFirst",
                    "name=Telescope",
                    "VID",
                    "\"VideoWindow\" 248 20 338 328",
                    {"viewer video cmd=\"id=telescope-sky md=SLDS viewer=5\" rect=11,46,331,246"},
                    0},
        ArticleCase{"MidiMusicFirst",
                    "name=Haydn",
                    "AUD",
                    "\"AudioWindow\" 248 20 338 328",
                    {"viewer midiaudio cmd=\"id=haydn-minuet md=MIDI viewer=5\""},
                    1},
        ArticleCase{"AnAtlasMapFirst",
                    "name=Krakatoa",
                    "ATLS",
                    "\"MediaWindow\" 248 20 338 328",
                    {"viewer atlas cmd=\"id=volcano-map md=ATLS viewer=5\""},
                    0},
        ArticleCase{"AFactFirst",
                    "name=Pompeii",
                    "FACT",
                    "\"MediaWindow\" 248 4 338 344",
                    {"viewer picture cmd=\"id=volcano-crater md=PIC viewer=5\""},
                    0},
        ArticleCase{"AnEventFirst", "name=Rome", "EVNT", "\"MediaWindow\" 248 20 338 328", {}, 0}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(EntryPoints, AnArticleWithoutMediaKeepsTheEmptyFrame) {
  MxArticleMedia* window = Call(article, "name=<World timeline>");
  ASSERT_NE(window, nullptr);
  // The type stays "xxxx" as long as no item has been shown, while the index is 0 and not -1; the
  // test with empty command strings relies on this pairing.
  EXPECT_EQ(window->MediaType, "xxxx");
  EXPECT_EQ(window->ViewerWindow, 0u);
  EXPECT_EQ(FramesMade(), std::vector<std::string>{"\"MediaWindow\" 248 20 338 328"});
  EXPECT_NE(window->MediaFrame.Get(), nullptr);
  EXPECT_TRUE(ViewersCalled().empty());
  EXPECT_EQ(window->CurrentIndex, 0);

  MxArticleMedia* second = Call(article, "name=<World timeline>");
  // The first window is still open here, so two different addresses do mean two windows.
  EXPECT_NE(second, window) << "each call makes a window of its own";
}

// One item opened directly by its own entry point. The article beside it is not in the command;
// the window has to find it from the item.
struct MediaCase {
  const char* Name;
  MxViewerEntryPoint Entry;
  const char* Command;
  const char* Frame;
  const char* Viewer;   // the viewer called (null for a fact or a timeline)
  const char* Article;  // the article loaded beside the item; null for none
  // Counts within the item's kind and not over the whole article: the video and the sound of
  // article 2 both have index 0. It is -1 when no article is loaded beside the item.
  int Index;            // both indices afterwards
  int Plays;
  std::vector<std::string> HostMessages;  // after the constructor's five
};
void PrintTo(const MediaCase& c, std::ostream* os) { *os << c.Name; }

class MediaEntry : public EntryPoints, public ::testing::WithParamInterface<MediaCase> {};

// The opposite direction to ArticleEntry: the item comes first, and the article and its button bar
// follow from it. Without an article there must be neither a load nor a media button.
TEST_P(MediaEntry, ShowsTheItemAndBesideItTheArticleItsViewerNames) {
  const MediaCase& c = GetParam();
  MxArticleMedia* window = Call(c.Entry, c.Command);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->CommandString, c.Command);
  EXPECT_EQ(window->CurrentCommand, c.Command);
  const std::vector<std::string> frames = FramesMade();
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames.back(), c.Frame);
  std::vector<std::string> viewers = ViewersCalled();
  // Only the event has no viewer to compare; the fact names the picture viewer. Just the first
  // call is checked, so later ones do not matter here.
  if (c.Viewer) {
    ASSERT_FALSE(viewers.empty());
    EXPECT_EQ(viewers.front(), c.Viewer);
  }
  const std::vector<std::string> loads = MainArticleLoads(*window);
  if (c.Article) {
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_NE(loads.front().find(std::string("load name=\"") + c.Article + "\""), std::string::npos)
        << loads.front();
    EXPECT_NE(FindByClass(*window, "MxAnimMenuButton"), 0u) << "the article's media buttons";
  } else {
    EXPECT_TRUE(loads.empty()) << "no article beside the item";
    EXPECT_EQ(FindByClass(*window, "MxAnimMenuButton"), 0u);
  }
  EXPECT_EQ(window->CurrentIndex, c.Index);
  EXPECT_EQ(window->ShownIndex, c.Index);
  EXPECT_EQ(PlaysPosted(window->ViewerWindow), c.Plays);
  std::vector<std::string> host = Lines("host ");
  // Drops the messages for buttons 500 to 504 that the constructor sends in every case, which
  // leaves those caused by showing the item.
  host.erase(host.begin(), host.begin() + 5);
  EXPECT_EQ(host, c.HostMessages);
}

// The constructor's empty frame is replaced by the item's, and as it goes it turns off these three
// buttons. Each case that shows an item therefore starts with them.
const std::vector<std::string> kEmptyFrameGoes = {"host 1546 502 0", "host 1546 503 0",
                                                  "host 1546 504 0"};
// Takes the first list by value, so the shared kEmptyFrameGoes stays as it is. With one more
// message for button 504 the result has four lines, the frame's three and then the viewer's one.
std::vector<std::string> Then(std::vector<std::string> first,
                              const std::vector<std::string>& more) {
  first.insert(first.end(), more.begin(), more.end());
  return first;
}

// The last number before the messages is the count of plays: a sound with an article beside it is
// played once, and the lone sound is not played at all. The picture viewer reports on button 504
// alone, with 0 or 1 by the picture's size, while the atlas turns on 502, 503 and 504.
INSTANTIATE_TEST_SUITE_P(
    ArticleMedia, MediaEntry,
    ::testing::Values(
        MediaCase{"TheThirdPictureOfItsArticle", picture, "id=flag-france md=FLAG viewer=5",
                  "\"MediaWindow\" 248 20 338 328",
                  "viewer picture cmd=\"id=flag-france md=FLAG viewer=5\"",
                  "tag=ENCY seqnum=5 viewer=4", 2, 0, Then(kEmptyFrameGoes, {"host 1546 504 0"})},
        // The picture viewer says whether the host's enlarge button applies.
        MediaCase{"APictureLargerThanItsFrame", picture, "id=volcano-pic md=PIC viewer=5",
                  "\"MediaWindow\" 248 20 338 328",
                  "viewer picture cmd=\"id=volcano-pic md=PIC viewer=5\"",
                  "tag=ENCY seqnum=4 viewer=4", 0, 0, Then(kEmptyFrameGoes, {"host 1546 504 1"})},
        MediaCase{"AVideo", video, "id=vienna-tram md=VID viewer=5",
                  "\"VideoWindow\" 248 20 338 328",
                  "viewer video cmd=\"id=vienna-tram md=VID viewer=5\" rect=93,61,253,181",
                  "tag=ENCY seqnum=2 viewer=4", 0, 0, kEmptyFrameGoes},
        MediaCase{"ASoundWithAnArticle", waveaudio, "id=vienna-bells md=AUD viewer=5",
                  "\"AudioWindow\" 248 20 338 328",
                  "viewer waveaudio cmd=\"id=vienna-bells md=AUD viewer=5\"",
                  "tag=ENCY seqnum=2 viewer=4", 0, 1, kEmptyFrameGoes},
        MediaCase{"ASoundWithoutAnArticle", waveaudio, "id=lone-bells md=AUD viewer=5",
                  "\"AudioWindow\" 248 20 338 328",
                  "viewer waveaudio cmd=\"id=lone-bells md=AUD viewer=5\"", nullptr, -1, 0,
                  kEmptyFrameGoes},
        MediaCase{"MidiMusic", midiaudio, "id=haydn-minuet md=MIDI viewer=5",
                  "\"AudioWindow\" 248 20 338 328",
                  "viewer midiaudio cmd=\"id=haydn-minuet md=MIDI viewer=5\"",
                  "tag=BIOG seqnum=1 viewer=4", 0, 1, kEmptyFrameGoes},
        MediaCase{"AnAtlasMap", atlas, "id=volcano-map md=ATLS viewer=5",
                  "\"MediaWindow\" 248 20 338 328",
                  "viewer atlas cmd=\"id=volcano-map md=ATLS viewer=5\"",
                  "tag=ENCY seqnum=4 viewer=4", 0, 0,
                  Then(kEmptyFrameGoes, {"host 1546 502 1", "host 1546 503 1", "host 1546 504 1"})},
        MediaCase{"AFact", fact, "tag=ALMA seqnum=1 viewer=4", "\"MediaWindow\" 248 4 338 344",
                  "viewer picture cmd=\"id=danube-source md=PIC viewer=5\"",
                  "tag=ENCY seqnum=1 viewer=4", 0, 0, kEmptyFrameGoes},
        MediaCase{"AnEvent", timeline,
                  "id=ev-congress md=EVNT tag=WORLDTIME stringref=<Congress of Vienna> viewer=5",
                  "\"MediaWindow\" 248 20 338 328", nullptr, nullptr, -1, 0, kEmptyFrameGoes}),
    [](const auto& info) { return std::string(info.param.Name); });

// The kind is settled before the code is looked at, so MediaType is already VID when no frame can
// be made for VIDX. The empty frame is gone by then, and CanClose has to cope with a window that
// has none.
TEST_F(EntryPoints, AVideoOfAnUnknownKindShowsNoFrameAndCallsNoViewer) {
  MxArticleMedia* window = Call(video, "id=vienna-tram md=VIDX viewer=5");
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->MediaFrame.Get(), nullptr);
  EXPECT_EQ(window->ViewerWindow, 0u);
  EXPECT_EQ(FramesMade().size(), 1u) << "only the constructor's, which is gone";
  EXPECT_TRUE(ViewersCalled().empty());
  EXPECT_EQ(window->MediaType, "VID");
  EXPECT_EQ(window->CurrentIndex, -1);
  EXPECT_TRUE(window->CanClose());
}

TEST_F(EntryPoints, AnEmptyOrMissingCommandStringGivesAWindowThatShowsNothing) {
  for (const MxViewerEntryPoint entry :
       {article, picture, video, midiaudio, waveaudio, fact, timeline, atlas}) {
    // The cast gives both elements one type; a bare nullptr beside the literal would leave the
    // list's type undeducible.
    for (const char* command : {"", static_cast<const char*>(nullptr)}) {
      MxArticleMedia* window = Call(entry, command);
      ASSERT_NE(window, nullptr);
      EXPECT_EQ(window->CommandString, "");
      // Covers both outcomes in one line: a window still at "xxxx" has index 0, as for an article
      // without media, and one whose type was set has -1.
      EXPECT_EQ(window->CurrentIndex, window->MediaType == "xxxx" ? 0 : -1);
      EXPECT_EQ(FindByClass(*window, "MxAnimMenuButton"), 0u);
      ::SendMessage(*window, WM_CLOSE, 0, 0);
    }
  }
  Pump();
}

// The launchers open items through the same worker: the old frame's area is repainted at once,
// and the timeline comes at (248, 2).
TEST_F(EntryPoints, OpeningFromALauncherRepaintsWhatTheOldFrameCovered) {
  MxArticleMedia* window = Call(article, "name=Volcanoes");
  ASSERT_NE(window, nullptr);
  // In window coordinates this is (400, 340), moved to the screen by 28 and 36. The picture's
  // frame covers y from 20 to 348 and the timeline's from 2 to 330, so the point lies under the
  // old frame only.
  const TPoint belowTheTimeline(28 + 400, 36 + 340);
  ASSERT_NE(PixelAt(belowTheTimeline), Rgb(TestHostWindow::kBackground)) << "the picture's frame";
  Trace.clear();
  // Copied out as a string, so that it serves both calls below whatever happens to the list.
  const std::string event = (*window->EventList)[0]->Reference;
  window->OpenInFrame(MxArticleMedia::TimelineKind, event, "", MxArticleMedia::OpenedBy::Launcher);
  EXPECT_EQ(FramesMade(), std::vector<std::string>{"\"MediaWindow\" 248 2 338 328"});
  EXPECT_EQ(window->MediaType, "EVNT");
  EXPECT_EQ(PixelAt(belowTheTimeline), Rgb(TestHostWindow::kBackground))
      << "repainted before the timeline was made, without a pump";

  // The event code does not fit the video kind, so the old timeline is taken away and nothing
  // replaces it.
  window->OpenInFrame(MxArticleMedia::VideoKind, event, "EVNT", MxArticleMedia::OpenedBy::Launcher);
  EXPECT_EQ(window->MediaFrame.Get(), nullptr) << "no video frame for that code";
  EXPECT_EQ(window->ViewerWindow, 0u);
  // At y = 10 the point was covered by the timeline, which starts at 2; a frame starting at 20
  // would have missed it.
  EXPECT_EQ(PixelAt(28 + 400, 36 + 10), Rgb(TestHostWindow::kBackground));
}

// Tries four parents: no handle, the handle of a deleted window object, a number made up as a
// handle, and a live native window that no TWindow stands behind. Being a valid window is not
// enough; the entry points need the object.
TEST_F(EntryPoints, AParentThatIsNoWindowObjectOfThisProcessGivesNoWindow) {
  auto* gone = new TWindow(Host, "gone");
  ASSERT_TRUE(gone->Create());
  // The handle has to be read before the delete, as the object cannot be asked for it afterwards.
  const HWND dead = *gone;
  delete gone;
  WNDCLASS plain{};
  plain.lpszClassName = "PlainNativeWindow";
  ::RegisterClass(plain);
  const HWND native = ::CreateWindowEx(0, "PlainNativeWindow", "", WS_POPUP | WS_VISIBLE, 0, 0, 10,
                                       10, 0, 0, nullptr);
  // Without this a failed creation would turn the fourth parent into a second null handle and the
  // test would prove less.
  ASSERT_NE(native, 0u);
  // Leaves out what the setup above traced, so the empty lists at the end speak for the 32 calls
  // alone.
  Trace.clear();
  for (const HWND parent : {HWND(0), dead, HWND(987654), native}) {
    for (const MxViewerEntryPoint entry :
         {article, picture, video, midiaudio, waveaudio, fact, timeline, atlas}) {
      EXPECT_EQ(entry(parent, "name=Vienna"), 0u) << "parent " << parent;
    }
  }
  Pump();
  EXPECT_TRUE(Lines("host ").empty()) << "no parent object, so no one to tell of buttons";
  EXPECT_TRUE(Lines("viewer ").empty());
  ::DestroyWindow(native);
}

}  // namespace
