/*
 * Drives animated push buttons with simulated pointer input and checks them from outside, by the
 * pixels on the screen and by the trace of sounds and commands. Each test places a button at (100,
 * 50) on the host, presses, moves and releases, and lets idle rounds advance the press animation.
 * The trace is cleared before the input whose lines are compared. Page scroll buttons go through
 * the same click check at the end.
 */
#include <string>
#include <vector>

#include "controls/anim_button.h"
#include "controls/lb_scroll_button.h"
#include "platform/frame/frame_fixture.h"
#include "toolkit/gadget_window_font.h"

namespace {

using Lines_t = std::vector<std::string>;

constexpr TColor kFace{RGB(200, 160, 80)};
constexpr TColor kClassicFace{RGB(160, 160, 160)};

// Host at the screen's origin, so client and screen coordinates agree.
class ButtonsTest : public FrameHostTest {
 protected:
  void SetUp() override {
    FrameHostTest::SetUp();
    WriteBitmap("ok.bmp", 40, 20, frame_test::Solid(kFace));
    WriteBitmap("classic/ok.bmp", 48, 24, frame_test::Solid(kClassicFace));
    ASSERT_TRUE(Host->Create());
  }

  // Needs a created host, and pumps messages before returning so that pixels can be read at once.
  // Every button gets the same position and command id 7, so a test that makes several deletes
  // each before making the next.
  MxAnimButton* MakeButton(int frames = 3, int step = 1, const char* bitmap = "ok.bmp") {
    auto* button = new MxAnimButton(bitmap, 100, 50, Host.get(), 7, nullptr, frames, step,
                                    new TGadgetWindowFont(10, false, false), nullptr);
    EXPECT_TRUE(button->Create());
    Pump();
    return button;
  }
};

TEST_F(ButtonsTest, ButtonsAreSizedByTheBitmapOfTheProfilesButtonSet) {
  const struct {
    const char* Set;
    TSize Size;
    TColor Face;
  } cases[] = {
      {"", {40, 20}, kFace},
      {"classic", {48, 24}, kClassicFace},
      {"large", {40, 20}, kFace},  // a set without the bitmap: the main folder's
  };
  for (const auto& c : cases) {
    SetButtonSet(c.Set);
    MxAnimButton* button = MakeButton();
    EXPECT_EQ(button->GetWindowRect(), TRect(TPoint(100, 50), c.Size)) << c.Set;
    // The point lies 10 pixels into the button, inside even the smallest size tested here, 23 x
    // 22.
    EXPECT_EQ(PixelAt(110, 60), Rgb(c.Face)) << c.Set;
    delete button;
  }
  // Without its bitmap a button keeps the gadget's default size and looks like a plain button.
  MxAnimButton* plain = MakeButton(3, 1, "missing.bmp");
  EXPECT_EQ(plain->GetWindowRect().Size(), TSize(23, 22));
  EXPECT_EQ(PixelAt(110, 60), Rgb(TColor::LtGray));
}

TEST_F(ButtonsTest, UpDownAndDisabledLooksDifferVisibly) {
  // With a single frame there is nothing to animate, so the full pressed look is there right after
  // the press, without idle rounds.
  MxAnimButton* button = MakeButton(1, 1);
  const Surface::Pixel up = PixelAt(120, 60);
  EXPECT_EQ(up, Rgb(kFace));
  // The corner shows the plain face while the button is up, which is what makes the dark edge
  // after the press a real change.
  EXPECT_EQ(PixelAt(100, 50), Rgb(kFace));

  Press(120, 60);
  EXPECT_EQ(PixelAt(100, 50), 0x404040u) << "the pressed look's dark top-left edge";
  const Surface::Pixel down = PixelAt(120, 60);
  // The low byte of a pixel is its blue part; comparing that one channel is enough to show the
  // shading.
  EXPECT_LT(down & 0xFF, up & 0xFF) << "the pressed face is shaded";
  MoveTo(300, 300);
  EXPECT_EQ(PixelAt(120, 60), up) << "dragged off, the button looks up again";
  // Ends the press off the button, so that the disabled look is tested from a button at rest.
  Release(300, 300);

  button->EnableWindow(false);
  Pump();
  const Surface::Pixel disabled = PixelAt(120, 60);
  const int red = (disabled >> 16) & 0xFF;
  // Equal red, green and blue mean grey, whatever the exact shade.
  EXPECT_EQ(red, static_cast<int>((disabled >> 8) & 0xFF)) << "disabled is grey";
  EXPECT_EQ(red, static_cast<int>(disabled & 0xFF)) << "disabled is grey";
  EXPECT_GT(red, 160) << "and light";
  Trace.clear();
  Click(120, 60);
  EXPECT_TRUE(Lines({"command", "sound"}).empty()) << "a disabled button takes no clicks";
}

// The button covers x 100 to 139 and y 50 to 69. Its right edge is exclusive, so a release at x
// 140 counts as outside. Only a press that both starts and ends inside sends anything; where the
// pointer went in between does not matter.
TEST_F(ButtonsTest, AClickPlaysTheClickSoundThenSendsTheCommand) {
  MakeButton();
  const struct {
    const char* What;
    std::vector<TPoint> Path;  // pressed at the first point, released at the last
    Lines_t Expected;
  } cases[] = {
      {"release inside", {{110, 60}, {130, 65}}, {SoundLine(), "command 7"}},
      {"release outside", {{110, 60}, {200, 60}}, {}},
      {"out and back in", {{110, 60}, {200, 60}, {105, 55}}, {SoundLine(), "command 7"}},
      {"release on the right edge", {{110, 60}, {140, 60}}, {}},
      {"pressed elsewhere, released inside", {{90, 60}, {110, 60}}, {}},
  };
  for (const auto& c : cases) {
    Trace.clear();
    Press(c.Path.front().x, c.Path.front().y);
    // The path starts again with the pressed point, a move that changes nothing, and ends on the
    // release point, so the pointer is already there when the button comes up.
    for (const TPoint& p : c.Path) MoveTo(p.x, p.y);
    Release(c.Path.back().x, c.Path.back().y);
    EXPECT_EQ(Lines({"command", "sound"}), c.Expected) << c.What;
  }
}

TEST_F(ButtonsTest, ThePressAnimationHasTheGivenFramesAndStep) {
  // Idle rounds after the press until the face stops darkening: (frames - 1) / step, rounded up.
  const struct {
    int Frames;
    // For 6 frames with step 2, (6 - 1) / 2 is 2.5, so three rounds are needed; a single frame
    // needs none.
    int Step;
    int Rounds;
  } cases[] = {{3, 1, 2}, {6, 1, 5}, {6, 2, 3}, {1, 1, 0}};
  for (const auto& c : cases) {
    MxAnimButton* button = MakeButton(c.Frames, c.Step);
    Press(120, 60);
    std::vector<Surface::Pixel> shades = {PixelAt(120, 60)};
    // Two rounds more than needed are run to see that the shade settles. With 3 rounds that gives
    // 6 shades: 1 to 3 each darker than the one before, 4 and 5 equal to 3.
    for (int round = 0; round < c.Rounds + 2; ++round) {
      Idle(1);
      shades.push_back(PixelAt(120, 60));
    }
    const std::string what = std::to_string(c.Frames) + " frames, step " + std::to_string(c.Step);
    for (int i = 1; i <= c.Rounds; ++i) {
      EXPECT_LT(shades[i] & 0xFF, shades[i - 1] & 0xFF) << what << ", round " << i;
    }
    EXPECT_EQ(shades[c.Rounds + 1], shades[c.Rounds]) << what << ": done after " << c.Rounds;
    EXPECT_EQ(shades.back(), shades[c.Rounds]) << what;
    Release(120, 60);
    EXPECT_EQ(PixelAt(120, 60), Rgb(kFace)) << what << ": released, up again";
    // The next case puts its button in the same place and reads the same pixel.
    delete button;
  }
}

TEST_F(ButtonsTest, AButtonDeletedByItsOwnCommandIsGoneCleanly) {
  class Closer : public HostWindow {
   public:
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override {
      // The pointer is cleared before the button is destroyed, so a further command arriving
      // meanwhile finds null and cannot delete it twice.
      if (msg == WM_COMMAND && Button) delete std::exchange(Button, nullptr);
      return HostWindow::WindowProc(msg, wParam, lParam);
    }
    MxAnimButton* Button = nullptr;
  };
  // Takes the place of the host made in SetUp, so it has to be created again, and before
  // MakeButton, which uses Host as the parent.
  Host = std::make_unique<Closer>();
  ASSERT_TRUE(Host->Create());
  auto* closer = static_cast<Closer*>(Host.get());
  closer->Button = MakeButton();
  Press(120, 60);
  // Three frames with step 1 take two rounds, so after one round the animation still has one to go
  // when the button is deleted.
  Idle(1);  // the press animation is running
  Release(120, 60);
  EXPECT_EQ(closer->Button, nullptr);
  // Idle rounds after the deletion must no longer reach the button, and the host must have dropped
  // it from its children.
  Idle(3);
  EXPECT_TRUE(Host->GetChildren().empty());
}

TEST_F(ButtonsTest, PageButtonsKeepTheirDirectionAndAreButtons) {
  const struct {
    MxLBScrollButton::tPageDir Direction;
    int Value;
    int Id;
  } cases[] = {{MxLBScrollButton::PageUp, 15000, 400}, {MxLBScrollButton::PageDown, 15001, 401}};
  for (const auto& c : cases) {
    // The first argument is the list box, null here, so a click has nothing to scroll and must
    // still give the sound and then the button's own command.
    auto* page =
        new MxLBScrollButton(nullptr, c.Direction, "ok.bmp", 100, 50, Host.get(), c.Id, nullptr, 3,
                             1, new TGadgetWindowFont(10, false, false), nullptr);
    ASSERT_TRUE(page->Create());
    Pump();
    EXPECT_EQ(page->GetPageDir(), c.Value);
    EXPECT_EQ(page->GetListBox(), nullptr);
    Trace.clear();
    Click(110, 60);
    EXPECT_EQ(Lines({"command", "sound"}),
              (Lines_t{SoundLine(), "command " + std::to_string(c.Id)}));
    delete page;
  }
}

}  // namespace
