/*
 * Builds a bar of two exclusive selection gadgets and one non-exclusive one inside the host
 * window, then checks its layout, the states that clicks leave behind and the pressed look. The
 * bitmaps are written before the gadgets that name them are made, and creating the host creates
 * the bar as its child. The host sits at the screen's origin, so the bar's position (61, 106) is
 * also its place on the screen, and the clicks and pixel reads add a gadget's offset to 61.
 */
#include <string>
#include <vector>

#include "frame/control_bar.h"
#include "frame/selection_gadget.h"
#include "frame_fixture.h"

namespace {

constexpr TColor kArticle{RGB(220, 200, 40)};
constexpr TColor kMedia{RGB(40, 200, 220)};
constexpr TColor kExtra{RGB(200, 40, 220)};

class SelectionBarTest : public FrameHostTest {
 protected:
  void SetUp() override {
    FrameHostTest::SetUp();
    WriteBitmap("article.bmp", 60, 30, frame_test::Solid(kArticle));
    WriteBitmap("media.bmp", 50, 30, frame_test::Solid(kMedia));
    WriteBitmap("extra.bmp", 40, 30, frame_test::Solid(kExtra));
    Bar = new ZMultipleSelectBar(Host.get());
    Bar->Attr.X = 61;
    Bar->Attr.Y = 106;
    Article = new ZSelectionGadget("article.bmp", 3345, TButtonGadget::Exclusive,
                                   TButtonGadget::Down, nullptr);
    Media = new ZSelectionGadget("media.bmp", 3346, TButtonGadget::Exclusive, TButtonGadget::Up,
                                 nullptr);
    Extra = new ZSelectionGadget("extra.bmp", 3347, TButtonGadget::NonExclusive, TButtonGadget::Up,
                                 nullptr);
    Bar->Insert(*Article, After, nullptr);
    Bar->Insert(*Media, After, nullptr);
    Bar->Insert(*Extra, After, nullptr);
    ASSERT_TRUE(Host->Create());
    Pump();
  }

  // The states by id, "D" down and "U" up, in the bar's order.
  std::string States() const {
    std::string states;
    for (const int id : {3345, 3346, 3347}) {
      // A missing id, or a gadget that is no button, also reads as 'U'.
      const auto* gadget = dynamic_cast<const TButtonGadget*>(Bar->GadgetWithId(id));
      states += gadget && gadget->GetButtonState() == TButtonGadget::Down ? 'D' : 'U';
    }
    return states;
  }

  ZMultipleSelectBar* Bar = nullptr;
  ZSelectionGadget* Article = nullptr;
  ZSelectionGadget* Media = nullptr;
  ZSelectionGadget* Extra = nullptr;
};

TEST_F(SelectionBarTest, GadgetsSitSideBySideSizedByTheirBitmaps) {
  // The size is 60 + 50 + 40 = 150 by 30, with no gap or border between or around the gadgets.
  EXPECT_EQ(Bar->GetWindowRect(), TRect(61, 106, 61 + 150, 136));
  EXPECT_EQ(Article->GetBounds(), TRect(0, 0, 60, 30));
  EXPECT_EQ(Media->GetBounds(), TRect(60, 0, 110, 30));
  EXPECT_EQ(Extra->GetBounds(), TRect(110, 0, 150, 30));
}

TEST_F(SelectionBarTest, ClickingChangesWhichGadgetsAreDown) {
  const struct {
    const char* What;
    int X;  // clicked at (X, 120) on the screen
    const char* States;
  } steps[] = {
      {"media", 61 + 80, "UDU"},
      {"media again", 61 + 80, "UDU"},
      {"article", 61 + 10, "DUU"},
      {"non-exclusive", 61 + 130, "DUD"},
      {"non-exclusive again", 61 + 130, "DUU"},
  };
  EXPECT_EQ(States(), "DUU");
  // The steps build on each other, as the states carry over from one click to the next. The
  // offsets 10, 80 and 130 fall in the spans 0-60, 60-110 and 110-150 of the three gadgets.
  for (const auto& step : steps) {
    Trace.clear();
    Click(step.X, 120);
    EXPECT_EQ(States(), std::string(step.States)) << step.What;
    // One command is sent even when the click on a down exclusive gadget changes nothing.
    EXPECT_EQ(Lines({"command"}).size(), 1u) << step.What;
    EXPECT_TRUE(Lines({"sound"}).empty()) << step.What;  // choices make no click sound
  }
}

TEST_F(SelectionBarTest, DownGadgetsLookPressedIn) {
  // The article gadget starts down: a dark edge at its top-left, its face shaded and moved.
  EXPECT_EQ(PixelAt(61, 106), 0x404040u);
  const Surface::Pixel downFace = PixelAt(61 + 30, 120);
  const Surface::Pixel upFace = PixelAt(61 + 80, 120);
  EXPECT_EQ(upFace, Rgb(kMedia));
  EXPECT_NE(downFace, Rgb(kArticle));
  // The mask keeps just the top colour byte, which shading has to lower.
  EXPECT_LT(downFace & 0xFF0000, Rgb(kArticle) & 0xFF0000);
  Click(61 + 80, 120);
  EXPECT_EQ(PixelAt(61 + 30, 120), Rgb(kArticle)) << "the article gadget went up";
  EXPECT_NE(PixelAt(61 + 80, 120), Rgb(kMedia)) << "the media gadget went down";
}

}  // namespace
