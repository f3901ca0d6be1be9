// Where a media menu opens and how big it is: a line per item inside a ten-pixel frame, as wide
// as the widest title and icon, under its button unless it does not fit there.
#include <algorithm>

#include "media_menu_fixture.h"

namespace {

// The button on the screen: the owner at (28, 36), the button at (0, 312) in it.
constexpr int kButtonLeft = 28;
constexpr int kButtonTop = 36 + 312;

TEST_F(MediaMenuTest, IsOneLinePerItemHighAndAsWideAsTheWidestTitleAndIconInsideTheFrame) {
  for (const int count : {1, 3, 5}) {
    const std::vector<MediaRecord> items = Videos(count);
    OpenMenu(items);
    int widest = 0;
    for (const MediaRecord& item : items) widest = std::max(widest, int(TextSize(item.Title).cx));
    const TRect menu = MenuRect();
    EXPECT_EQ(menu.Height(), count * LineHeight() + 20) << count << " items";
    EXPECT_EQ(menu.Width(), widest + kIcon + 29) << count << " items";
    EXPECT_EQ(menu.TopLeft(), TPoint(kButtonLeft, ScreenRect(Owner->Button->HWindow).bottom))
        << "under the button, its left edges in line";
    Owner->DestroyMediaMenu();
    Pump();
  }
}

TEST_F(MediaMenuTest, IsASaveBitsPopupOfItsOwnClassOwnedByTheWindowThatOpenedIt) {
  OpenMenu(Videos(2));
  const HWND menu = MenuWindow();
  ASSERT_NE(menu, 0u);
  EXPECT_EQ(GetParent(menu), Owner->HWindow);
  EXPECT_TRUE(GetWindowStyle(menu) & WS_POPUP);
  EXPECT_FALSE(GetWindowStyle(menu) & WS_CHILD);
  EXPECT_EQ(GetWindowTextOf(menu), "");
  WNDCLASS wc;
  ASSERT_TRUE(GetClassInfo("MxMediaMenuWindowClass", &wc));
  EXPECT_TRUE(wc.style & CS_SAVEBITS);
}

TEST_F(MediaMenuTest, OpensAboveTheButtonOnlyWhenItDoesNotFitBelowIt) {
  const int height = 3 * LineHeight() + 20;
  const int buttonBottom = kButtonTop + 44;
  const struct {
    const char* What;
    int ScreenHeight;
    int ExpectedTop;
  } cases[] = {
      {"room to spare", 600, buttonBottom},
      {"exactly the room below", buttonBottom + height, buttonBottom},
      {"one pixel short", buttonBottom + height - 1, kButtonTop - height},
  };
  for (const auto& c : cases) {
    win::SetScreenSize(800, c.ScreenHeight);
    OpenMenu(Videos(3));
    EXPECT_EQ(MenuRect().top, c.ExpectedTop) << c.What;
    EXPECT_EQ(MenuRect().Height(), height) << c.What;
    Owner->DestroyMediaMenu();
    Pump();
  }
}

TEST_F(MediaMenuTest, IsCutToTheRoomOnTheRightAndClipsTitlesAtTheFrame) {
  const int room = 120;
  win::SetScreenSize(kButtonLeft + room, 600);
  OpenMenu({{"PIC", "A title far too long for the room that is left on the right", "id=P1"},
            {"PIC", "Another title that will not fit either", "id=P2"}});
  const TRect menu = MenuRect();
  EXPECT_EQ(menu.Width(), room);
  EXPECT_EQ(menu.right, GetSystemMetrics(SM_CXSCREEN));
  ShowShot("cut-to-the-room");

  // The right frame's innermost band and its outermost are untouched by the titles.
  for (int y = kFrame; y < menu.Height() - kFrame; ++y) {
    EXPECT_EQ(PixelAt(InMenu(room - kFrame, y)), 0xF4F4F4u) << "inner band, row " << y;
    EXPECT_EQ(PixelAt(InMenu(room - 1, y)), kBandOuter) << "outer band, row " << y;
  }
  EXPECT_FALSE(InkOfLine(0, 0xFFFFFF).empty()) << "the title shows up to the frame";
}

}  // namespace
