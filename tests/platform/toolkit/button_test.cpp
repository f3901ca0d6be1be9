#include "toolkit/button.h"

#include "toolkit_fixture.h"

namespace {

using Events = std::vector<std::string>;

class ButtonTest : public ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    Parent = std::make_unique<CommandParent>(Log);
    Button = new TButton(Parent.get(), 7, "Centroid", 20, 30, 64, 30);
    ASSERT_TRUE(Parent->Create());
    Pump();
  }
  void TearDown() override {
    Parent.reset();
    ToolkitTest::TearDown();
  }

  Events Log;
  std::unique_ptr<CommandParent> Parent;
  TButton* Button = nullptr;
};

TEST_F(ButtonTest, SendsItsCommandOnAReleaseOverItOnly) {
  struct Case {
    const char* What;
    std::vector<TPoint> Path;  // pressed at the first point, released at the last
    Events Expected;
  };
  const Case cases[] = {
      {"release inside", {{50, 45}, {52, 47}}, {"command 7"}},
      {"release outside", {{50, 45}, {150, 45}}, {}},
      {"out and back in", {{50, 45}, {150, 45}, {60, 40}}, {"command 7"}},
      {"release on the right edge", {{50, 45}, {84, 45}}, {}},
  };
  for (const Case& c : cases) {
    Log.clear();
    Press(c.Path.front().x, c.Path.front().y);
    for (const TPoint& p : c.Path) MoveTo(p.x, p.y);
    Release(c.Path.back().x, c.Path.back().y);
    EXPECT_EQ(Log, c.Expected) << c.What;
    EXPECT_FALSE(Button->IsPressed()) << c.What;
  }
  // A press that starts elsewhere is no click of the button.
  Log.clear();
  Press(150, 45);
  Release(50, 45);
  EXPECT_EQ(Log, Events{});
}

TEST_F(ButtonTest, LooksPressedWhileHeldOverIt) {
  // The bevel's top-left corner: light at rest, dark while pressed.
  const auto corner = [] { return PixelAt(20, 30); };
  EXPECT_EQ(corner(), Rgb(TColor::White));
  Press(50, 45);
  EXPECT_TRUE(Button->IsPressed());
  EXPECT_EQ(corner(), Rgb(TColor::Black));
  SaveShot("button_pressed", {10, 20, 100, 70});
  MoveTo(150, 45);
  EXPECT_FALSE(Button->IsPressed());
  EXPECT_EQ(corner(), Rgb(TColor::White));
  Release(150, 45);
  SaveShot("button", {10, 20, 100, 70});
}

TEST_F(ButtonTest, CaptionIsDrawnCentredOnTheFace) {
  // Dark ink inside the face, in both halves around the centre, and none near the edges.
  int left = 0;
  int right = 0;
  for (int y = 33; y < 57; ++y) {
    for (int x = 23; x < 81; ++x) {
      if ((PixelAt(x, y) & 0xFF) < 0x60) (x < 52 ? left : right)++;
    }
  }
  EXPECT_GT(left, 10);
  EXPECT_GT(right, 10);
  EXPECT_EQ(PixelAt(24, 34), Rgb(TColor::LtGray));
}

// A dialog whose OK button closes and deletes it while the button is still on the stack.
class ClosingDialog : public TWindow {
 public:
  explicit ClosingDialog(Events& log) : TWindow(nullptr, "dialog"), Log(log) {
    Attr.Style = WS_POPUP | WS_VISIBLE;
    Attr.W = 200;
    Attr.H = 100;
    new TButton(this, 1, "OK", 10, 10, 60, 24, true);
  }
  ~ClosingDialog() override { Log.push_back("dialog deleted"); }
  void CmOk() { delete this; }

 private:
  Events& Log;
  DECLARE_RESPONSE_TABLE(ClosingDialog);
};
// clang-format off
DEFINE_RESPONSE_TABLE1(ClosingDialog, TWindow)
  EV_COMMAND(1, CmOk),
END_RESPONSE_TABLE;
// clang-format on

TEST_F(ButtonTest, ButtonWhoseCommandDeletesTheDialogIsSafe) {
  auto* dialog = new ClosingDialog(Log);
  ASSERT_TRUE(dialog->Create());
  Pump();
  Click(40, 20);
  EXPECT_EQ(Log, Events{"dialog deleted"});
}

}  // namespace
