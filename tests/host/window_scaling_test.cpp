// The reader's window resized on a larger display: the screen scaled to fit, by a whole number
// where one fits (each pixel a sharp block), smoothly otherwise with black bars beside it, and
// the pointer mapped through the scale; its size and place kept for the next start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop_close.h"
#include "platform/gdi/png.h"
#include "screen_fit.h"
#include "window_session.h"

namespace fs = std::filesystem;

namespace {

using x_session::FindProgram;

constexpr int kScreenW = 800;
constexpr int kScreenH = 600;

TEST(ScreenFit, AWholeScaleWhereOneFitsAndASmoothOneElseCentredInTheDrawableArea) {
  const struct {
    const char* Case;
    TSize Drawable;
    TRect Shown;
    bool Sharp;
  } cases[] = {
      {"the screen's own size", {800, 600}, {0, 0, 800, 600}, true},
      {"twice the size", {1600, 1200}, {0, 0, 1600, 1200}, true},
      {"twice, wider: bars at the sides", {1700, 1200}, {50, 0, 1650, 1200}, true},
      {"a little over twice", {1650, 1250}, {25, 25, 1625, 1225}, true},
      {"between the two", {1000, 700}, {33, 0, 966, 700}, false},
      {"a full HD screen", {1920, 1080}, {240, 0, 1680, 1080}, false},
      {"smaller than the screen", {400, 400}, {0, 50, 400, 350}, false},
  };
  for (const auto& c : cases) {
    const ScreenFit fit = FitScreen({kScreenW, kScreenH}, c.Drawable);
    EXPECT_EQ(fit.Shown, c.Shown) << c.Case;
    EXPECT_EQ(fit.Sharp, c.Sharp) << c.Case;
  }
  // The pointer through the scale: onto the screen pixel under it, the bars beside it off it.
  const ScreenFit fit = FitScreen({kScreenW, kScreenH}, {1000, 700});
  bool on = false;
  EXPECT_EQ(ScreenPointAt(fit, {kScreenW, kScreenH}, {33, 0}, on), TPoint(0, 0));
  EXPECT_TRUE(on);
  EXPECT_EQ(ScreenPointAt(fit, {kScreenW, kScreenH}, {965, 699}, on), TPoint(799, 599));
  EXPECT_TRUE(on);
  EXPECT_EQ(ScreenPointAt(fit, {kScreenW, kScreenH}, {10, 350}, on), TPoint(0, 300));
  EXPECT_FALSE(on);
}

class ScaledWindow : public WindowSession {
 protected:
  std::string DisplaySize() const override { return "1600x1200x24"; }

  void SetUp() override {
    WindowSession::SetUp();
    if (IsSkipped()) return;
    Xdotool = FindProgram("xdotool");
    Xwd = FindProgram("xwd");
    if (!Xdotool || !Xwd)
      GTEST_SKIP() << "xdotool and xwd are needed (apt-get install xdotool x11-apps)";
  }

  // The host on Volcanoes, its screen written to screen.png once it stands.
  void Start(std::vector<std::string> more = {}) {
    std::vector<std::string> args = Arguments(RealModule().string(),
                                              "call article \"name=Volcanoes\"\n"
                                              "shot screen.png\n"
                                              "echo ready\n",
                                              100000);
    args.insert(args.end(), more.begin(), more.end());
    Host.emplace(args, Environment(), -1, Folder / "out.txt", Folder / "errors.txt");
    ASSERT_TRUE(Host->Started());
    ASSERT_FALSE(AwaitLine("ready").empty());
    ASSERT_TRUE(ReadPng((Folder / "screen.png").string(), Screen));
  }
  // The window made `w` x `h` at the display's top left corner, the pointer left at `pointer`.
  void Resize(int w, int h, TPoint pointer) {
    Pointer(*Xdotool, "search --sync --name \"Article media host\" windowmove 0 0 windowsize " +
                          std::to_string(w) + " " + std::to_string(h));
    Pointer(*Xdotool, "mousemove " + std::to_string(pointer.x) + " " + std::to_string(pointer.y));
  }

  std::optional<fs::path> Xdotool, Xwd;
  std::optional<x_session::Child> Host;
  Surface Screen;
};

// At twice the size each screen pixel is a block of two by two, the same colour: the display
// is the screen scaled, pixel for pixel (the pointer's cursor left in the bottom right corner).
TEST_F(ScaledWindow, AtTwiceTheSizeEachScreenPixelIsASharpBlock) {
  Start();
  Resize(1600, 1200, {1599, 1199});
  int differences = -1;
  std::string first;
  const Surface shown = CaptureWhen(*Xwd, [&](const Surface& capture) {
    differences = 0;
    for (int y = 0; y < 2 * kScreenH; ++y) {
      for (int x = 0; x < 2 * kScreenW; ++x) {
        const bool underCursor = x >= 2 * kScreenW - 2 && y >= 2 * kScreenH - 2;
        if (underCursor || capture.Get(x, y) == Screen.Get(x / 2, y / 2)) continue;
        if (differences++ == 0) first = std::to_string(x) + ", " + std::to_string(y);
      }
    }
    return differences == 0;
  });
  const fs::path kept = fs::path(MX_BIN_DIR).parent_path() / "test-shots";
  fs::create_directories(kept);
  WritePng(shown, shown.Bounds(), (kept / "window-at-twice-the-size.png").string());
  EXPECT_EQ(differences, 0) << "the display is not the screen at twice its size, first at "
                            << first;
}

// Between whole scales the screen is scaled smoothly, with black bars at the sides; a click at
// the scaled place of the Bookmark button bookmarks the article, and the next start opens the
// window at the size and place it had.
TEST_F(ScaledWindow, BetweenWholeScalesTheScreenIsLetterboxedAndAClickHitsTheScaledButton) {
  Start();
  Resize(1000, 700, {5, 5});
  const ScreenFit fit = FitScreen({kScreenW, kScreenH}, {1000, 700});
  ASSERT_EQ(fit.Shown, TRect(33, 0, 966, 700));
  const Surface shown = CaptureWhen(*Xwd, [&](const Surface& capture) {
    return capture.Get(10, 350) == 0 && capture.Get(990, 350) == 0 &&
           capture.Get(500, 10) == 0x000080;  // the title strip, scaled
  });
  const fs::path kept = fs::path(MX_BIN_DIR).parent_path() / "test-shots";
  fs::create_directories(kept);
  WritePng(shown, TRect(0, 0, 1000, 700), (kept / "window-letterboxed.png").string());
  EXPECT_EQ(shown.Get(10, 350), 0u) << "the bar on the left";
  EXPECT_EQ(shown.Get(990, 350), 0u) << "the bar on the right";
  EXPECT_EQ(shown.Get(500, 10), 0x000080u) << "the title strip, scaled";

  // The Bookmark button's middle, (730, 320) on the screen.
  const double scale = fit.Shown.Width() / static_cast<double>(kScreenW);
  const int x = fit.Shown.left + static_cast<int>(730 * scale);
  const int y = fit.Shown.top + static_cast<int>(320 * scale);
  Pointer(*Xdotool, "mousemove " + std::to_string(x) + " " + std::to_string(y) + " click 1");
  EXPECT_FALSE(AwaitLine(R"(status "Bookmarked: Volcanoes")").empty());
  // Moved before it is asked to close: the host hears of the move first.
  Pointer(*Xdotool, "search --name \"Article media host\" windowmove --sync 120 80");
  ASSERT_TRUE(AskWindowToClose(Display->Display(), "Article media host"));
  EXPECT_EQ(Host->Wait(), 0) << ReadFile(Folder / "errors.txt");

  // The next start: the window where it stood, at its size.
  Host.emplace(std::vector<std::string>{HostProgram().string(), "--module", RealModule().string(),
                                        "--seconds", "30"},
               Environment(), -1, Folder / "out.txt", Folder / "errors.txt");
  const std::string geometry = "DISPLAY=" + Display->Display() + " " + Xdotool->string() +
                               " search --sync --name \"Article media host\" getwindowgeometry > " +
                               (Folder / "geometry.txt").string();
  ASSERT_EQ(std::system(geometry.c_str()), 0);
  const std::string said = ReadFile(Folder / "geometry.txt");
  EXPECT_NE(said.find("Position: 120,80"), std::string::npos) << said;
  EXPECT_NE(said.find("Geometry: 1000x700"), std::string::npos) << said;
}

}  // namespace
