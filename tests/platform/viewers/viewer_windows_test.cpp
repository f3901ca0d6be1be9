/*
 * Drives five viewer-making functions through one table and checks the window each makes, the
 * article string it hands back and the trace lines it leaves. Each table entry puts its function
 * behind one call signature, so the parameterised tests can run without knowing which viewer they
 * have. The fixture clears the trace once its own windows stand, so the lines found come from the
 * test's own calls. The remaining tests call the functions directly, for placing outside a media
 * frame, a host without a width, and the tracing of commands.
 */
#include <functional>

#include "viewers_fixture.h"

namespace {

struct ViewerCase {
  const char* Name;  // the viewer's name in the trace
  const char* Command;
  std::function<HWND(HWND parent, const char* command, std::string& article)> Call;
  // The fixture's frame is 338 by 328, so 10,10,328,318 leaves 10 pixels on all four sides; the
  // two audio cases end at 278, 40 pixels higher.
  TRect Place;  // in a media frame
  const char* Article;
};

// Must stand before kViewers, which copies it as the video case's Place: namespace-scope objects
// in one file are initialised in order of definition.
TRect gVideoRect(93, 61, 253, 181);

const ViewerCase kViewers[] = {
    {"picture",
     "id=volcano-pic md=PIC viewer=5",
     [](HWND p, const char* c, std::string& a) {
       // The shared signature has no room for this argument, so it begins and ends here.
       int enlarge = -1;
       return mxpicture(p, c, a, enlarge);
     },
     {10, 10, 328, 318},
     "tag=ENCY seqnum=4 viewer=4"},
    {"video", "id=vienna-tram md=VID viewer=5",
     [](HWND p, const char* c, std::string& a) { return mxvideo(p, c, gVideoRect, a); }, gVideoRect,
     "tag=ENCY seqnum=2 viewer=4"},
    {"waveaudio",
     "id=volcano-rumble md=AUD viewer=5",
     mxwaveaudio,
     {10, 10, 328, 278},
     "tag=ENCY seqnum=4 viewer=4"},
    {"midiaudio",
     "id=haydn-minuet md=MIDI viewer=5",
     mxmidiaudio,
     {10, 10, 328, 278},
     "tag=BIOG seqnum=1 viewer=4"},
    {"atlas",
     "id=volcano-map md=ATLS viewer=5",
     mxatlas,
     {10, 10, 328, 318},
     "tag=ENCY seqnum=4 viewer=4"},
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the struct's
// raw bytes.
void PrintTo(const ViewerCase& c, std::ostream* os) { *os << c.Name; }

class EachViewer : public ViewerTest, public ::testing::WithParamInterface<ViewerCase> {};

TEST_P(EachViewer, MakesAChildOfTheFrameKeepingClearOfItsBorder) {
  // Filled beforehand, so a viewer that leaves the string untouched fails the comparison below.
  std::string article = "stale";
  const HWND viewer = GetParam().Call(Frame->GetHandle(), GetParam().Command, article);
  ASSERT_NE(viewer, 0u);
  EXPECT_EQ(GetParent(viewer), Frame->GetHandle());
  EXPECT_TRUE(IsWindowVisible(viewer));
  EXPECT_EQ(PlaceOf(viewer), GetParam().Place);
  EXPECT_EQ(article, GetParam().Article);

  std::string expected = "viewer " + std::string(GetParam().Name) + " " + std::to_string(viewer) +
                         " parent=" + std::to_string(Frame->GetHandle()) + " cmd=\"" +
                         GetParam().Command + "\"";
  if (std::string(GetParam().Name) == "video") expected += " rect=93,61,253,181";
  EXPECT_EQ(Lines("viewer "), std::vector<std::string>{expected});
  // The space at the end keeps handle 12 from also matching 120.
  const auto created = Lines("created " + std::to_string(viewer) + " ");
  ASSERT_EQ(created.size(), 1u);
  EXPECT_LT(std::find(Trace.begin(), Trace.end(), created.front()),
            std::find(Trace.begin(), Trace.end(), expected))
      << "the viewer line follows the window's making";
}

TEST_P(EachViewer, UnknownItemShowsAnEmptyViewerWithoutArticle) {
  std::string article = "stale";
  const HWND viewer = GetParam().Call(Frame->GetHandle(), "id=no-such-item viewer=5", article);
  ASSERT_NE(viewer, 0u);
  EXPECT_EQ(article, "");
  win::PumpMessages();
  // Every id goes to every viewer, and Command pumps after each, so queued work has run before the
  // window is checked.
  for (UINT id : {1002u, 1202u, 1207u, 1209u, 7558u, 7559u, 7102u, 7103u, 7211u}) {
    Command(viewer, id);
  }
  EXPECT_TRUE(IsWindow(viewer));
  EXPECT_TRUE(Lines("sound").empty());
}

TEST_P(EachViewer, GivesNoWindowForAParentThatIsNone) {
  std::string article = "stale";
  EXPECT_EQ(GetParam().Call(0, GetParam().Command, article), 0u);
  EXPECT_EQ(GetParam().Call(987654, GetParam().Command, article), 0u);
  EXPECT_EQ(article, "");
  EXPECT_TRUE(Lines("viewer").empty());
}

// The names become parts of test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Viewers, EachViewer, ::testing::ValuesIn(kViewers),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ViewerTest, ViewerOutsideAMediaFrameFillsItsParent) {
  std::string article;
  int enlarge = 0;
  const HWND picture = mxpicture(Panel->GetHandle(), "id=flag-austria", article, enlarge);
  // The panel is 200 by 150 and not of the media frame's class, so the place is 0,0,200,150 with
  // no border.
  EXPECT_EQ(PlaceOf(picture), TRect(0, 0, kPanelRect.Width(), kPanelRect.Height()));
  const HWND atlas = mxatlas(Panel->GetHandle(), "id=danube-map", article);
  EXPECT_EQ(PlaceOf(atlas), TRect(0, 0, kPanelRect.Width(), kPanelRect.Height()));
}

TEST_F(ViewerTest, PictureHostWithoutAWidthIsWidenedAcrossTheFrame) {
  auto* host = new TWindow(Frame);
  host->Attr.H = 100;
  host->Create();
  std::string article;
  int enlarge = 0;
  const HWND viewer = mxpicture(host->GetHandle(), "id=danube-source", article, enlarge);
  // The frame is 338 wide: the host goes from 10 to 328, which is 318 across, and keeps its height
  // of 100.
  EXPECT_EQ(PlaceOf(host->GetHandle()), TRect(10, 0, 328, 100));
  EXPECT_EQ(PlaceOf(viewer), TRect(0, 0, 318, 100));
}

TEST_F(ViewerTest, CommandsAreTracedAsSentOrPosted) {
  std::string article;
  const HWND viewer = mxatlas(Frame->GetHandle(), "id=volcano-map", article);
  const std::string h = std::to_string(viewer);
  SendMessage(viewer, WM_COMMAND, CM_CENTROID, 0);
  PostMessage(viewer, WM_COMMAND, CM_ZOOM_IN, 0);
  win::PumpMessages();

  // A queued command that a parent swallows never arrives; the next sent one is still "send".
  Frame->SwallowedCommand = CM_ZOOM_OUT;
  PostMessage(viewer, WM_COMMAND, CM_ZOOM_OUT, 0);
  win::PumpMessages();
  SendMessage(viewer, WM_COMMAND, CM_ZOOM_OUT, 0);

  // Four commands give three lines, since the swallowed one leaves none.
  EXPECT_EQ(Lines("viewer-cmd"), (std::vector<std::string>{"viewer-cmd " + h + " 1002 send",
                                                           "viewer-cmd " + h + " 7559 post",
                                                           "viewer-cmd " + h + " 7558 send"}));
}

}  // namespace
