/*
 * Drives a real atlas viewer window with commands, mouse drags and idle calls, and checks the
 * outcome by comparing blocks of pixels taken before and after, or by reading the printed files
 * and the clipboard. The fixture opens a fresh viewer on the same map for each test, so a test
 * starts at the first zoom with the map unmoved.
 */
#include "artctl/clipboard.h"
#include "content/media_item.h"
#include "viewers_fixture.h"

namespace {

class AtlasViewer : public ViewerTest {
 protected:
  void SetUp() override {
    ViewerTest::SetUp();
    std::string article;
    Viewer = mxatlas(Frame->GetHandle(), "id=volcano-map md=ATLS viewer=5", article);
    win::PumpMessages();
  }
  // The map above the status strip.
  std::vector<Surface::Pixel> Map() const { return Pixels(Viewer, TRect(0, 0, 318, 280)); }
  // Around the centre, where the marker pulses.
  std::vector<Surface::Pixel> Marker() const { return Pixels(Viewer, TRect(139, 134, 179, 174)); }

  HWND Viewer = 0;
};

TEST_F(AtlasViewer, ZoomsInStepsAndBackOut) {
  const auto whole = Map();
  Command(Viewer, CM_ZOOM_IN);
  const auto twice = Map();
  EXPECT_NE(twice, whole);
  Command(Viewer, CM_ZOOM_IN);
  const auto fourTimes = Map();
  EXPECT_NE(fourTimes, twice);
  Command(Viewer, CM_ZOOM_IN);
  EXPECT_EQ(Map(), fourTimes) << "zoomed in beyond the last step";

  // One step out must already show the second view: the refused third zoom in may not be counted,
  // or this would still show the last step.
  Command(Viewer, CM_ZOOM_OUT);
  EXPECT_EQ(Map(), twice);
  Command(Viewer, CM_ZOOM_OUT);
  Command(Viewer, CM_ZOOM_OUT);
  EXPECT_EQ(Map(), whole);
}

TEST_F(AtlasViewer, MarkerPulsesWithTheIdleTimeItIsGiven) {
  const auto still = Marker();
  win::RunIdle(0);
  win::PumpMessages();
  EXPECT_EQ(Marker(), still) << "the atlas took idle time nobody gave it";

  TWindow* atlas = GetWindowPtr(Viewer);
  ASSERT_NE(atlas, nullptr);
  // Calling the window's idle action directly gives it the time that the idle run above did not.
  EXPECT_TRUE(atlas->IdleAction(0));
  win::PumpMessages();
  EXPECT_NE(Marker(), still);
}

TEST_F(AtlasViewer, CentroidCommandTurnsTheCrossOnAndOff) {
  const auto plain = Map();
  Command(Viewer, CM_CENTROID);
  EXPECT_NE(Map(), plain);
  Command(Viewer, CM_CENTROID);
  EXPECT_EQ(Map(), plain);
}

TEST_F(AtlasViewer, DraggingMovesAZoomedInMapNoFurtherThanItsEdges) {
  RECT r;
  GetWindowRect(Viewer, &r);
  const TPoint centre(r.left + 159, r.top + 140);
  const auto drag = [&centre](int dx, int dy) {
    Press(centre);
    MoveTo(centre.x + dx / 2, centre.y + dy / 2);
    Release(centre.x + dx, centre.y + dy);
  };
  const auto whole = Map();
  drag(-40, -30);
  EXPECT_EQ(Map(), whole) << "the fitted map moved";

  Command(Viewer, CM_ZOOM_IN);
  const auto part = Pixels(Viewer, TRect(60, 50, 260, 200));
  drag(-40, -30);
  // The block that began at (60, 50) is looked for 40 to the left and 30 up, at (20, 20), with its
  // size of 200 x 150 kept.
  EXPECT_EQ(Pixels(Viewer, TRect(20, 20, 220, 170)), part) << "the map did not follow the pointer";

  drag(1000, 1000);
  const auto edge = Pixels(Viewer, TRect(0, 0, 1, 280));
  EXPECT_EQ(std::count(edge.begin(), edge.end(), Rgb(TColor(176, 206, 232))), 0)
      << "the map was dragged off the window's left edge";
  // The drag left the enlarged map shifted; zooming out has to drop that shift.
  Command(Viewer, CM_ZOOM_OUT);
  EXPECT_EQ(Map(), whole) << "the whole map is not back in place at the first zoom";
}

TEST_F(AtlasViewer, PrintWritesTheMapsDescriptionAndZoom) {
  const auto item = content::FindMediaItem("id=volcano-map");
  const std::string description =
      "A volcanic island\n" + item->Caption + "\n" + item->Credit + "\n";
  Command(Viewer, CM_ZOOM_IN);
  Command(Viewer, CM_ATLAS_PRINT);
  EXPECT_EQ(Text(Scratch / "atlas-1.txt"), description + "Zoom: 2x\n");
  // The second print gets the next number instead of replacing the first file.
  Command(Viewer, CM_MEDIA_PRINT);
  EXPECT_TRUE(std::filesystem::exists(Scratch / "atlas-2.txt"));
  EXPECT_EQ(Lines("print-job").size(), 2u);

  // The viewer is still at 2x, yet the copied text carries no zoom line.
  Command(Viewer, CM_MEDIA_COPY);
  EXPECT_EQ(clipboard::Text(), description);
}

}  // namespace
