/*
 * Checks buttons that stay down or up, alone, grouped by a holder, or as gadgets in a bar.
 * Exclusive buttons depend on the holder they are inserted into: pressing one releases the others
 * there, and this is finished before the parent gets the command. Non-exclusive ones flip by
 * themselves. The tests click at fixed points on the host and read the states back, together with
 * the traced sound and command.
 */
#include <string>
#include <vector>

#include "controls/multiple_select_bar.h"
#include "controls/selection_button_holder.h"
#include "controls/two_state_button.h"
#include "frame/selection_gadget.h"
#include "platform/frame/frame_fixture.h"
#include "toolkit/gadget_window_font.h"

namespace {

using Lines_t = std::vector<std::string>;

// The go-to-year dialog's era buttons, the print dialog's non-exclusive choices and the copy
// dialog's choice bar, on a host at the screen's origin. Every bitmap is 50 x 30.
class TwoStateTest : public FrameHostTest {
 protected:
  void SetUp() override {
    FrameHostTest::SetUp();
    for (const char* name : {"04i17.bmp", "04i18.bmp", "00i16.bmp", "00i17.bmp"})
      WriteBitmap(name, 50, 30, frame_test::Solid(TColor::LtGreen));
    Positive = Make("04i17.bmp", 82, 141, 1234, TButtonGadget::Down, TButtonGadget::Exclusive);
    Negative = Make("04i18.bmp", 73, 190, 1235, TButtonGadget::Up, TButtonGadget::Exclusive);
    // Only the two era buttons join the holder; Article and Media stay outside it, so clicks on
    // them never affect the group.
    Holder = new MxSelectionButtonHolder(Host.get(), 0, 0, 0, 0);
    Holder->InsertButton(Positive);
    Holder->InsertButton(Negative);
    Article = Make("00i16.bmp", 300, 118, 1345, TButtonGadget::Down, TButtonGadget::NonExclusive);
    Media = Make("00i17.bmp", 380, 118, 1346, TButtonGadget::Up, TButtonGadget::NonExclusive);
    ASSERT_TRUE(Host->Create());
    Pump();
  }

  // Only constructs the button. It gets its window when the host is created, or by its own Create
  // call if the host already exists.
  MxTwoStateButton* Make(const char* bitmap, int x, int y, int id, TButtonGadget::TState state,
                         TButtonGadget::TType type) {
    return new MxTwoStateButton(bitmap, x, y, Host.get(), id, state, type, nullptr,
                                new TGadgetWindowFont(10, false, false), nullptr);
  }
  // "positive negative article media", 1 for down.
  std::string States() const {
    std::string states;
    for (const MxTwoStateButton* b : {Positive, Negative, Article, Media})
      states += std::to_string(b->GetButtonState());
    return states;
  }

  MxTwoStateButton* Positive = nullptr;
  MxTwoStateButton* Negative = nullptr;
  MxSelectionButtonHolder* Holder = nullptr;
  MxTwoStateButton* Article = nullptr;
  MxTwoStateButton* Media = nullptr;
};

TEST_F(TwoStateTest, ClicksSetTheStatesAndTheGroupKeepsOneDown) {
  // Each step starts from the states the one before left, so their order matters. Clicking the
  // exclusive button that is already down leaves it down yet still sends its command, while a
  // non-exclusive one flips each time: article goes from 1011 to 1001 and back to 1011.
  const struct {
    const char* What;
    TPoint At;
    const char* States;
    const char* Command;
  } steps[] = {
      {"negative era", {90, 200}, "0110", "command 1235"},
      {"negative era again", {90, 200}, "0110", "command 1235"},
      {"positive era", {100, 150}, "1010", "command 1234"},
      {"media choice", {400, 130}, "1011", "command 1346"},
      {"article choice", {320, 130}, "1001", "command 1345"},
      {"article choice again", {320, 130}, "1011", "command 1345"},
  };
  EXPECT_EQ(States(), "1010");
  for (const auto& step : steps) {
    Trace.clear();
    Click(step.At.x, step.At.y);
    EXPECT_EQ(States(), std::string(step.States)) << step.What;
    EXPECT_EQ(Lines({"command", "sound"}), (Lines_t{SoundLine(), step.Command})) << step.What;
  }
}

TEST_F(TwoStateTest, TheGroupIsSettledBeforeTheParentHearsTheCommand) {
  class Reader : public HostWindow {
   public:
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override {
      // Reads the state while the command is being handled, which is the moment a real parent
      // would ask. The null check covers commands that arrive before the pointer is set.
      if (msg == WM_COMMAND && Positive)
        trace::Line("positive is " + std::to_string(Positive->GetButtonState()));
      return HostWindow::WindowProc(msg, wParam, lParam);
    }
    MxTwoStateButton* Positive = nullptr;
  };
  Host = std::make_unique<Reader>();
  // The buttons and holder from SetUp hang on the old host, so new ones are made for this one
  // before it is created.
  Positive = Make("04i17.bmp", 82, 141, 1234, TButtonGadget::Down, TButtonGadget::Exclusive);
  Negative = Make("04i18.bmp", 73, 190, 1235, TButtonGadget::Up, TButtonGadget::Exclusive);
  Holder = new MxSelectionButtonHolder(Host.get());
  Holder->InsertButton(Positive);
  Holder->InsertButton(Negative);
  static_cast<Reader*>(Host.get())->Positive = Positive;
  ASSERT_TRUE(Host->Create());
  Click(90, 200);
  // The click was on the negative button, so a 0 here means the positive one had already been
  // released when the command came.
  EXPECT_EQ(Lines({"positive"}), Lines_t{"positive is 0"});
}

TEST_F(TwoStateTest, AButtonOrTheHolderMayGoFirst) {
  // With Negative gone the holder must have forgotten it, and the remaining exclusive button stays
  // down when clicked. States() cannot be used from here on, since it reads Negative.
  delete Negative;
  Click(100, 150);
  EXPECT_EQ(Positive->GetButtonState(), 1);
  // Now the holder goes before its button, which must still take clicks and keep its state without
  // a group.
  delete Holder;
  Click(100, 150);
  EXPECT_EQ(Positive->GetButtonState(), 1);
}

TEST_F(TwoStateTest, AButtonThatIsDownWhenInsertedReleasesTheOthers) {
  auto* third = Make("04i18.bmp", 200, 300, 1236, TButtonGadget::Down, TButtonGadget::Exclusive);
  // The host's window already exists, so this late button must be created explicitly.
  ASSERT_TRUE(third->Create());
  Holder->InsertButton(third);
  // Inserting a button that is down counts like pressing it: Positive, down until now, is
  // released, and the newcomer keeps its state.
  EXPECT_EQ(States().substr(0, 2), "00");
  EXPECT_EQ(third->GetButtonState(), 1);
}

TEST_F(TwoStateTest, TheChoiceBarLetsOneExclusiveChoiceBeDown) {
  auto* bar = new MxMultipleSelectBar(Host.get());
  // The position has to be set before Create, which makes the window from it.
  bar->Attr.X = 61;
  bar->Attr.Y = 306;
  bar->Insert(*new ZSelectionGadget("00i16.bmp", 3345, TButtonGadget::Exclusive,
                                    TButtonGadget::Down, nullptr),
              After, nullptr);
  bar->Insert(*new ZSelectionGadget("00i17.bmp", 3346, TButtonGadget::Exclusive, TButtonGadget::Up,
                                    nullptr),
              After, nullptr);
  ASSERT_TRUE(bar->Create());
  Pump();
  const auto down = [bar](int id) {
    // A missing gadget also reads as not down. That cannot hide a lost one, as each id is expected
    // to be down after one of the two clicks.
    const auto* gadget = dynamic_cast<const TButtonGadget*>(bar->GadgetWithId(id));
    return gadget && gadget->GetButtonState() == TButtonGadget::Down;
  };
  // Two gadgets of 50 x 30 side by side make the bar 100 x 30, so 61 + 100 = 161 and 306 + 30 =
  // 336. Hence x 130 falls on the second choice and x 70 on the first.
  EXPECT_EQ(bar->GetWindowRect(), TRect(61, 306, 161, 336));
  Click(130, 320);
  EXPECT_FALSE(down(3345));
  EXPECT_TRUE(down(3346));
  Click(70, 320);
  EXPECT_TRUE(down(3345));
  EXPECT_FALSE(down(3346));
}

}  // namespace
