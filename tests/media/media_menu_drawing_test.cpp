// What a media menu shows: the frame with its rounded corners over what lay beneath, a line per
// item with its icon and title, the line under the pointer inverted and the line of the item
// shown now in the highlight colours; and how little is drawn again when the pointer moves.
#include <algorithm>
#include <array>

#include "media_menu_fixture.h"

namespace {

// Opens real menus and compares single screen pixels with the expected colours, written as
// 0xRRGGBB. The fixture's helpers turn a line number into a screen point, and moving the pointer
// there is what marks the line. Where a test must know what was drawn again or what lay beneath,
// it puts its own pixels on the screen, or reads them, before the menu acts. The colour arithmetic
// is also checked directly, without a menu.
constexpr Surface::Pixel kWhite = 0xFFFFFF;
constexpr Surface::Pixel kBlack = 0x000000;
constexpr Surface::Pixel kNavy = 0x000080;
constexpr Surface::Pixel kYellow = 0xFFFF00;

bool Holds(const std::vector<Surface::Pixel>& pixels, Surface::Pixel p) {
  return std::find(pixels.begin(), pixels.end(), p) != pixels.end();
}

TEST_F(MediaMenuTest, ThePointerLineIsInvertedAndTheShownItemsLineHighlighted) {
  Owner->CurrentIndex = 1;
  OpenMenu(Videos(3));
  const struct {
    const char* What;
    int PointerLine;  // -1: the pointer stays off the menu
    std::array<Surface::Pixel, 3> Backgrounds;
    std::array<Surface::Pixel, 3> Texts;
  } cases[] = {
      {"no line under the pointer", -1, {kWhite, kNavy, kWhite}, {kBlack, kWhite, kBlack}},
      {"the pointer on a plain line", 0, {kBlack, kNavy, kWhite}, {0xFFFFFB, kWhite, kBlack}},
      {"the pointer on the shown item", 1, {kWhite, kYellow, kWhite}, {kBlack, 0x000004, kBlack}},
  };
  // The cases build on each other: the first needs a pointer that has not yet touched the menu,
  // and later ones also show that the line just left gets its plain colours back. The yellow is
  // navy inverted by component: (0, 0, 128) gives (255, 255, 0).
  for (const auto& c : cases) {
    if (c.PointerLine >= 0) MoveTo(OnLine(c.PointerLine));
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(LineBackground(i), c.Backgrounds[i]) << c.What << ", line " << i;
      // One pixel of the exact text colour is enough, so blended pixels at the edges of letters do
      // no harm.
      EXPECT_TRUE(Holds(InkOfLine(i, c.Backgrounds[i]), c.Texts[i]))
          << c.What << ": line " << i << " has its title in " << std::hex << c.Texts[i];
    }
  }
  ShowShot("pointer-on-the-shown-item");
}

TEST_F(MediaMenuTest, ContrastColoursInvertComponentsFarFromTheMiddleAndShiftTheOthers) {
  const struct {
    int Component;
    int Expected;
  } components[] = {{0, 255}, {63, 192}, {64, 192}, {128, 0}, {192, 64}, {193, 62}, {255, 0}};
  // From 64 to 192 a component moves by 128, so 64 gives 192 and 192 gives 64; outside that range
  // it becomes 255 minus itself, so 63 gives 192 and 193 gives 62. Plain inversion would turn 128
  // into 127, which could hardly be told apart.
  for (const auto& c : components) {
    EXPECT_EQ(MxMediaMenu::ContrastComponent(c.Component), c.Expected) << c.Component;
  }
  const struct {
    TColor Background;
    COLORREF Expected;
  } texts[] = {
      {TColor(0, 0, 0), 0x02FBFFFF},
      {TColor(128, 128, 127), 0x02FBFFFF},
      {TColor(128, 128, 128), 0x02040000},
      {TColor(255, 255, 0), 0x02040000},
  };
  for (const auto& c : texts) {
    // A COLORREF holds blue above green above red, so 0x02FBFFFF is red 255, green 255, blue 251,
    // seen on the screen as 0xFFFFFB. The backgrounds with blue 127 and 128 show that a single
    // step switches between light and dark text.
    EXPECT_EQ(COLORREF(MxMediaMenu::ContrastTextColor(c.Background)), c.Expected)
        << std::hex << COLORREF(c.Background);
  }
}

TEST_F(MediaMenuTest, AMarkedLinePaintsTheIconsBackgroundInItsOwnColour) {
  OpenMenu({{"PIC", "Crater", "id=P1"}, {"FLAG", "Flag of Iceland", "id=P2"}});
  MoveTo(OnLine(1));
  for (int line = 0; line < 2; ++line) {
    const ZIcon* icon = GetIcon(line == 0 ? "PIC" : "FLAG", nullptr);
    const Surface::Pixel background = LineBackground(line);
    const int top = kFrame + line * LineHeight() + (LineHeight() - kIcon) / 2;
    // Counted, so that a wrong icon gives one failure and not up to 256.
    int mismatches = 0;
    for (int y = 0; y < kIcon; ++y) {
      for (int x = 0; x < kIcon; ++x) {
        const bool own = icon->Mask.GetSurface().Get(x, y) == kWhite;
        const Surface::Pixel image = Surface::FromColor(icon->Image.GetPixelColor(x, y));
        const Surface::Pixel expected = own || line == 0 ? image : background;
        if (PixelAt(InMenu(kFrame + 1 + x, top + y)) != expected) ++mismatches;
      }
    }
    EXPECT_EQ(mismatches, 0) << "icon of line " << line;
  }
}

TEST_F(MediaMenuTest, MovingToAnotherLineRedrawsOnlyTheTwoLinesConcerned) {
  OpenMenu(Videos(3));
  MoveTo(OnLine(0));
  // The last column inside the frame, where a redraw of the line has to cover the mark.
  const int right = MenuRect().Width() - kFrame - 1;
  // Draws straight on the screen, behind the menu's back, so a magenta pixel lasts until something
  // paints over it.
  const auto scribble = [](TPoint p) {
    TScreenDC screen;
    screen.SetPixel(p, TColor(255, 0, 255));
  };
  const auto scribbled = [](TPoint p) { return PixelAt(p) == 0xFF00FFu; };
  const TPoint marks[] = {OnLine(0, right), OnLine(1, right), OnLine(2, right), InMenu(40, 4)};
  for (const TPoint& p : marks) scribble(p);

  MoveTo(OnLine(1));
  EXPECT_FALSE(scribbled(marks[0])) << "the line the pointer left";
  EXPECT_FALSE(scribbled(marks[1])) << "the line the pointer entered";
  EXPECT_TRUE(scribbled(marks[2])) << "another line";
  EXPECT_TRUE(scribbled(marks[3])) << "the frame";
  EXPECT_EQ(Owner->Selection, "id=V2");

  // The move above painted over this mark, so it has to be set again.
  scribble(marks[1]);
  Owner->Selection = "unchanged";
  MoveTo(OnLine(1, 60) + TPoint(0, 1));
  EXPECT_TRUE(scribbled(marks[1])) << "a move within the line draws nothing";
  EXPECT_EQ(Owner->Selection, "unchanged") << "and writes no selection";
}

TEST_F(MediaMenuTest, RoundedCornersShowWhatTheScreenShowedBeneathTheMenuBeforeItOpened) {
  auto* beneath = new Stripes(Host, TRect(0, 392, 400, 600));
  ASSERT_TRUE(beneath->Create());
  Pump();
  // Opened only to learn where the menu will lie; the same items give the same rectangle at the
  // second opening.
  OpenMenu(Videos(3));
  const TRect menu = MenuRect();
  Owner->DestroyMediaMenu();
  Pump();

  const TPoint corners[] = {menu.TopLeft(),
                            {menu.right - kFrame, menu.top},
                            {menu.left, menu.bottom - kFrame},
                            {menu.right - kFrame, menu.bottom - kFrame}};
  // Offsets for the upper left corner: three pixels of the top row and two more of the left
  // column. The loop below mirrors them, so (2, 0) becomes (7, 0) in the upper right corner and
  // (7, 9) in the lower right.
  const TPoint cutOut[] = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {0, 2}};
  struct Probe {
    TPoint At;
    Surface::Pixel Before;
  };
  std::vector<Probe> probes;
  for (int c = 0; c < 4; ++c) {
    const bool right = c % 2 == 1;
    const bool bottom = c >= 2;
    for (const TPoint& p : cutOut) {
      const TPoint at =
          corners[c] + TPoint(right ? kFrame - 1 - p.x : p.x, bottom ? kFrame - 1 - p.y : p.y);
      // Read while no menu is open, because the second opening covers these points.
      probes.push_back({at, PixelAt(at)});
    }
  }

  OpenMenu(Videos(3));
  ShowShot("corners-over-stripes");
  for (const Probe& p : probes) {
    // If the ground beneath were white, a corner wrongly filled with the menu's white would pass
    // unnoticed.
    EXPECT_NE(p.Before, kWhite);
    EXPECT_EQ(PixelAt(p.At), p.Before) << "cut-out pixel (" << p.At.x << "," << p.At.y << ")";
  }
  // These two pixels border the cut-out, so it is shown to be no larger than the listed offsets
  // there.
  EXPECT_EQ(PixelAt(InMenu(3, 0)), kBandOuter) << "the outline itself";
  EXPECT_EQ(PixelAt(InMenu(1, 1)), kBandOuter) << "the outline itself";

  Owner->DestroyMediaMenu();
  Pump();
  for (const Probe& p : probes) EXPECT_EQ(PixelAt(p.At), p.Before) << "after closing";
}

}  // namespace
