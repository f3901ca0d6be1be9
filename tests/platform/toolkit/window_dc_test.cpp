/*
 * Checks where drawing through client, window, screen and paint DCs ends up, by reading screen
 * pixels afterwards. The fixture's white window covers x 50 to 89 and y 60 to 89 of the screen.
 */
#include "toolkit/window_dc.h"

#include "toolkit_fixture.h"

namespace {

class WindowDCTest : public ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    Window.Attr.Style = WS_POPUP | WS_VISIBLE;
    Window.Attr.X = 50;
    Window.Attr.Y = 60;
    Window.Attr.W = 40;
    Window.Attr.H = 30;
    Window.SetBkgndColor(TColor::White);
    ASSERT_TRUE(Window.Create());
    Pump();
  }
  void TearDown() override {
    // Window is a member and outlives TearDown, so its native window must be destroyed before the
    // base cleans up.
    Window.Destroy();
    ToolkitTest::TearDown();
  }

  TWindow Window{nullptr, "w"};
};

TEST_F(WindowDCTest, ClientAndWindowDCsDrawInTheClientAreaOnly) {
  for (const bool client : {true, false}) {
    // Repaints the window white so that red from the previous round cannot satisfy the checks.
    Window.Invalidate();
    Pump();
    {
      std::unique_ptr<TDC> dc;
      if (client) {
        dc = std::make_unique<TClientDC>(Window.HWindow);
      } else {
        dc = std::make_unique<TWindowDC>(Window.HWindow);
      }
      // Starts ten pixels outside the origin on purpose. Only client pixels 0 to 4 may turn red,
      // which are 50 to 54 across and 60 to 64 down on the screen.
      dc->FillRect({-10, -10, 5, 5}, TBrush(TColor::LtRed));
    }
    const char* kind = client ? "client" : "window";
    EXPECT_EQ(PixelAt(50, 60), Rgb(TColor::LtRed)) << kind;
    EXPECT_EQ(PixelAt(54, 64), Rgb(TColor::LtRed)) << kind;
    EXPECT_EQ(PixelAt(55, 64), Rgb(TColor::White)) << kind;
    EXPECT_NE(PixelAt(49, 60), Rgb(TColor::LtRed)) << kind;
    EXPECT_NE(PixelAt(50, 59), Rgb(TColor::LtRed)) << kind;
  }
}

TEST_F(WindowDCTest, ScreenDCDrawsInScreenCoordinates) {
  {
    TScreenDC dc;
    dc.FillRect({50, 60, 52, 62}, TBrush(TColor::LtBlue));
  }
  EXPECT_EQ(PixelAt(51, 61), Rgb(TColor::LtBlue));
  EXPECT_EQ(PixelAt(52, 61), Rgb(TColor::White));
}

// Paints the pixels it is asked to, and nothing else.
class MarkingWindow : public TWindow {
 public:
  MarkingWindow() : TWindow(nullptr, "marking") {
    Attr.Style = WS_POPUP | WS_VISIBLE;
    Attr.W = 40;
    Attr.H = 30;
    SetBkgndColor(TColor::Transparent);
  }
  void Paint(TDC& dc, bool, TRect&) override {
    // Fills the whole client area and ignores the rectangle passed in, so that only the DC's
    // clipping can limit the result.
    dc.FillRect({0, 0, 40, 30}, TBrush(TColor::LtGreen));
  }
};

TEST_F(WindowDCTest, PaintDCIsClippedToTheUpdateArea) {
  MarkingWindow marking;
  ASSERT_TRUE(marking.Create());
  Pump();
  {
    TClientDC dc(marking.HWindow);
    // Blackens everything past Paint, so any pixel painted later stands out.
    dc.FillRect({0, 0, 40, 30}, TBrush(TColor::Black));
  }
  marking.InvalidateRect({10, 10, 20, 20}, false);
  Pump();
  EXPECT_EQ(PixelAt(15, 15), Rgb(TColor::LtGreen));
  EXPECT_EQ(PixelAt(5, 5), Rgb(TColor::Black));
  // The update area's right and bottom edges are exclusive, so (20, 20) stays black.
  EXPECT_EQ(PixelAt(20, 20), Rgb(TColor::Black));
  marking.Destroy();
}

}  // namespace
