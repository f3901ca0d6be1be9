/*
 * Checks the picture viewer that mxpicture makes in the frame: how it draws, what it writes to the
 * enlarge flag, and what copy and print give out. Show makes a viewer and empties the message
 * queue, so that it is painted before pixels are read from the screen. Expected colours and texts
 * come from the content item, except the title, which is written out in the test.
 */
#include "artctl/clipboard.h"
#include "content/media_item.h"
#include "gdi/dib.h"
#include "viewers_fixture.h"

namespace {

class PictureViewer : public ViewerTest {
 protected:
  HWND Show(const char* command, int& enlarge) {
    std::string article;
    const HWND viewer = mxpicture(Frame->GetHandle(), command, article, enlarge);
    win::PumpMessages();
    return viewer;
  }
};

TEST_F(PictureViewer, PictureIsFittedIntoTheWindowKeepingItsProportions) {
  int enlarge = -1;
  const HWND viewer = Show("id=volcano-pic", enlarge);
  const auto item = content::FindMediaItem("id=volcano-pic");
  ASSERT_TRUE(item);
  const TDib picture(item->Files.front().c_str());
  ASSERT_TRUE(picture.IsOK());
  ASSERT_EQ(picture.Width(), 320) << "the sample picture changed size";

  // 320 x 240 fitted into 318 x 308: 318 x 238, centred with 35 rows above it.
  RECT r;
  GetWindowRect(viewer, &r);
  // Viewer pixels are mapped back at their centres by the ratio 320 / 318: x 315 gives 315.5 * 320
  // / 318 = 317.5, picture column 317.
  const struct {
    int ViewerX, ViewerY, PictureX, PictureY;
  } kSpots[] = {{159, 35 + 119, 160, 120}, {2, 35 + 2, 2, 2}, {315, 35 + 235, 317, 237}};
  for (const auto& spot : kSpots) {
    EXPECT_EQ(win::Screen().Get(r.left + spot.ViewerX, r.top + spot.ViewerY),
              Surface::FromColor(picture.GetPixelColor(spot.PictureX, spot.PictureY)))
        << "viewer pixel (" << spot.ViewerX << ", " << spot.ViewerY << ")";
  }
  // Row 10 lies in the upper band (rows 0 to 34), row 300 in the lower one, which starts at 35 +
  // 238 = 273.
  const Surface::Pixel band = win::Screen().Get(r.left + 159, r.top + 10);
  EXPECT_EQ(band, win::Screen().Get(r.left + 300, r.top + 300))
      << "the bands above and below the picture have one colour";
}

TEST_F(PictureViewer, EnlargeAppliesToPicturesLargerThanTheWindow) {
  const struct {
    const char* Command;
    int Enlarge;
  } kCases[] = {{"id=volcano-pic", 1}, {"id=flag-austria", 0}, {"id=no-such-item", 0}};
  for (const auto& c : kCases) {
    // -1 is neither answer, so a call that leaves the flag unwritten fails the comparison.
    int enlarge = -1;
    Show(c.Command, enlarge);
    EXPECT_EQ(enlarge, c.Enlarge) << c.Command;
  }
}

TEST_F(PictureViewer, CopyAndPrintGiveTheTitleCaptionAndCredit) {
  int enlarge = 0;
  const HWND viewer = Show("id=volcano-pic md=PIC viewer=5", enlarge);
  const std::string description = "A volcano\n" +
                                  content::FindMediaItem("id=volcano-pic")->Caption + "\n" +
                                  content::FindMediaItem("id=volcano-pic")->Credit + "\n";
  Command(viewer, CM_MEDIA_COPY);
  EXPECT_EQ(clipboard::Text(), description);
  Command(viewer, CM_MEDIA_PRINT);
  EXPECT_EQ(Text(Scratch / "picture-1.txt"), description);
  EXPECT_EQ(Lines("print-job"),
            std::vector<std::string>{
                "print-job \"" +
                std::filesystem::weakly_canonical(Scratch / "picture-1.txt").string() + "\""});
}

}  // namespace
