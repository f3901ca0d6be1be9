/*
 * Checks three separate services of the frame library: idle calls to registered windows,
 * conversion of screen rectangles to client ones, and the shared fonts and palette. The idle test
 * drives the rounds by hand through win::RunIdle and reads the outcome from a vector that outlives
 * the window.
 */
#include <memory>
#include <vector>

#include "frame/app_fonts.h"
#include "frame/app_palette.h"
#include "frame/idle.h"
#include "frame/screen_to_client.h"
#include "frame_fixture.h"

namespace {

using ServicesTest = FrameTest;

class IdleWindow : public TWindow {
 public:
  explicit IdleWindow(std::vector<long>& counts) : TWindow(nullptr, "idle"), Counts(counts) {}
  bool IdleAction(long idleCount) override {
    // The round is recorded before the answer, so counts shows each call; the answer is true for
    // round 0 and false from round 1 on.
    Counts.push_back(idleCount);
    return idleCount < 1;
  }

 private:
  std::vector<long>& Counts;
};

TEST_F(ServicesTest, RegisteredWindowsGetIdleTimeUntilTheyLeaveOrAreDeleted) {
  std::vector<long> counts;
  auto window = std::make_unique<IdleWindow>(counts);
  RegisterIdle(window.get(), 1);
  RegisterIdle(window.get(), 1);  // once is enough
  EXPECT_TRUE(win::RunIdle(0));   // the window wants more after round 0
  EXPECT_FALSE(win::RunIdle(1));
  EXPECT_EQ(counts, (std::vector<long>{0, 1}));

  // A second argument of 0 takes the window off the list, so round 2 adds nothing to the two
  // counts.
  RegisterIdle(window.get(), 0);
  win::RunIdle(2);
  EXPECT_EQ(counts.size(), 2u);

  RegisterIdle(window.get(), 1);
  window.reset();  // deleted while registered: never called again
  EXPECT_FALSE(win::RunIdle(3));
  EXPECT_FALSE(win::RunIdle(4));
  EXPECT_EQ(counts.size(), 2u);
}

TEST_F(ServicesTest, ScreenRectanglesBecomeClientRectanglesOfTheWindow) {
  HostWindow host({100, 50, 740, 530});
  auto* child = new TWindow(&host, "child");
  child->Attr.X = 28;
  child->Attr.Y = 36;
  child->Attr.W = 640;
  child->Attr.H = 360;
  ASSERT_TRUE(host.Create());

  TRect onScreen = child->GetWindowRect();
  // The host's client area starts at (100, 50) and the child at (128, 86) on the screen, so the
  // left edge becomes 128 - 100 = 28 and the right one 768 - 100 = 668. A null window leaves the
  // rectangle in screen coordinates.
  EXPECT_EQ(MxScreenToClient(onScreen, &host), TRect(28, 36, 668, 396));
  EXPECT_EQ(MxScreenToClient(onScreen, child), TRect(0, 0, 640, 360));
  EXPECT_EQ(onScreen, TRect(128, 86, 768, 446));  // the argument stays as it was
  EXPECT_EQ(MxScreenToClient(onScreen, nullptr), onScreen);
}

TEST_F(ServicesTest, TheLibraryKeepsItsFontsAndPalette) {
  TFont* menu = GetAppFont(APP_FONT_MEDIA_MENU);
  TFont* year = GetAppFont(5);
  ASSERT_NE(menu, nullptr);
  ASSERT_NE(year, nullptr);
  EXPECT_EQ(GetAppFont(4), menu);
  EXPECT_NE(menu, year);
  // An unknown id gives null rather than a default font, so callers have to check.
  for (const int unknown : {0, 7, 8, 100, -1}) EXPECT_EQ(GetAppFont(unknown), nullptr) << unknown;
  EXPECT_GT(menu->GetHeight(), 10);

  // Equal addresses show that each call hands out the same palette object, not a new one.
  EXPECT_EQ(&GetAppPalette(), &GetAppPalette());
  const TPalette& palette = GetAppPalette();
  EXPECT_EQ(palette.GetNumEntries(), 256);
  EXPECT_EQ(palette.GetColor(0), TColor::Black);
  EXPECT_EQ(palette.GetColor(215), TColor::White);  // the cube's last corner
  EXPECT_EQ(palette.GetColor(255), TColor::White);  // the grey ramp's end
}

}  // namespace
