/*
 * Checks a button that reports the pointer entering, leaving and clicking it as three separate
 * commands to its parent. The fixture puts one button on the host and parks the pointer away from
 * it; the tests then replay pointer steps and compare the commands traced, in order. Further tests
 * cover a parent that deletes the button while handling its enter command, and the sound that goes
 * with a click.
 */
#include <string>
#include <vector>

#include "controls/anim_menu_button.h"
#include "platform/frame/frame_fixture.h"
#include "toolkit/gadget_window_font.h"

namespace {

using Lines_t = std::vector<std::string>;

// A media button as the article-media window makes one: video, enter 402, leave 460, click 401,
// at (0, 312) of a host at the screen's origin; its bitmap is 60 x 40.
class MenuButtonTest : public FrameHostTest {
 protected:
  void SetUp() override {
    FrameHostTest::SetUp();
    WriteBitmap("04i01.bmp", 60, 40, frame_test::Solid(TColor::LtYellow));
    Button = new MxAnimMenuButton("04i01.bmp", 0, 312, Host.get(), 402, 460, 401, nullptr, 6, 1,
                                  new TGadgetWindowFont(10, false, false), nullptr);
    ASSERT_TRUE(Host->Create());
    // Parks the pointer outside the button and then clears the trace, so a test starts with no
    // enter command behind it and none recorded.
    MoveTo(300, 100);
    Trace.clear();
  }

  Lines_t Commands() const { return Lines({"command"}); }

  MxAnimMenuButton* Button = nullptr;
};

// One pointer event in screen coordinates, which are also the host's own, as the host sits at the
// origin.
struct Step {
  enum Kind { Move, Down, Up } What;
  int X;
  int Y;
};

TEST_F(MenuButtonTest, RealPointerMovesGiveOneEnterLeaveOrClickCommandPerEvent) {
  // The button covers x 0 to 59 and y 312 to 351, so (59, 351) is its last pixel and still inside.
  // Dragging off while pressed sends the leave command and coming back sends enter again; the
  // click command needs both press and release on the button and comes before the leave that
  // follows it.
  const struct {
    const char* What;
    std::vector<Step> Steps;
    Lines_t Expected;
  } cases[] = {
      {"across the button",
       {{Step::Move, 10, 320}, {Step::Move, 30, 330}, {Step::Move, 59, 351}, {Step::Move, 80, 330}},
       {"command 402", "command 460"}},
      {"onto the button from below and off to the left",
       {{Step::Move, 20, 400}, {Step::Move, 20, 340}, {Step::Move, -5, 340}},
       {"command 402", "command 460"}},
      {"a click inside",
       {{Step::Move, 20, 330}, {Step::Down, 20, 330}, {Step::Up, 25, 335}, {Step::Move, 200, 200}},
       {"command 402", "command 401", "command 460"}},
      {"pressed, dragged off and released outside",
       {{Step::Move, 20, 330},
        {Step::Down, 20, 330},
        {Step::Move, 100, 330},
        {Step::Up, 100, 330},
        {Step::Move, 120, 330}},
       {"command 402", "command 460"}},
      {"pressed, dragged off and back, released inside",
       {{Step::Move, 20, 330},
        {Step::Down, 20, 330},
        {Step::Move, 100, 330},
        {Step::Move, 30, 330},
        {Step::Up, 30, 330}},
       {"command 402", "command 460", "command 402", "command 401"}},
      {"pressed elsewhere and released on the button",
       {{Step::Move, 100, 330}, {Step::Down, 100, 330}, {Step::Move, 20, 330}, {Step::Up, 20, 330}},
       {"command 402"}},
  };
  for (const auto& c : cases) {
    // A case may end with the pointer still on the button. Moving off first draws out the leave
    // command it owes, and clearing afterwards keeps that out of the next case.
    MoveTo(300, 100);
    Trace.clear();
    for (const Step& step : c.Steps) {
      if (step.What == Step::Move) {
        MoveTo(step.X, step.Y);
      } else if (step.What == Step::Down) {
        Press(step.X, step.Y);
      } else {
        Release(step.X, step.Y);
      }
    }
    EXPECT_EQ(Commands(), c.Expected) << c.What;
  }
}

TEST_F(MenuButtonTest, TheParentMayCloseTheButtonOnItsEnterCommand) {
  class Replacer : public HostWindow {
   public:
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override {
      // The low word of wParam is the command id, so the button goes on enter alone. Clearing the
      // pointer first keeps a later command from deleting it again, and the base class still gets
      // the message and traces it.
      if (msg == WM_COMMAND && LOWORD(wParam) == 402 && Button)
        delete std::exchange(Button, nullptr);
      return HostWindow::WindowProc(msg, wParam, lParam);
    }
    MxAnimMenuButton* Button = nullptr;
  };
  Host = std::make_unique<Replacer>();
  auto* replacer = static_cast<Replacer*>(Host.get());
  // The fixture's own Button belonged to the host just replaced, so this test works only with the
  // one held by the new host.
  replacer->Button = new MxAnimMenuButton("04i01.bmp", 0, 312, Host.get(), 402, 460, 401, nullptr,
                                          6, 1, new TGadgetWindowFont(10, false, false), nullptr);
  ASSERT_TRUE(Host->Create());
  MoveTo(20, 330);
  // A second move over the place where the button was must bring neither a leave nor another enter
  // command.
  MoveTo(30, 330);
  EXPECT_EQ(replacer->Button, nullptr);
  EXPECT_EQ(Commands(), Lines_t{"command 402"});
}

TEST_F(MenuButtonTest, ThePressSoundPlaysOnAClick) {
  Click(20, 330);
  // Asking for "command 401" and not just "command" leaves out an enter command caused by the
  // pointer arriving.
  EXPECT_EQ(Lines({"sound", "command 401"}), (Lines_t{SoundLine(), "command 401"}));
  // Of the three ids, the gadget carries the one for the click.
  EXPECT_EQ(Button->Gadget->GetId(), 401);
}

}  // namespace
