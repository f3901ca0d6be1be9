/*
 * Checks how a gadget window lays out its gadgets, tracks the pointer over them and turns clicks
 * into commands. The fixture puts a bar at (10, 20) in a CommandParent; a test inserts gadgets,
 * calls Show and then moves or clicks in screen coordinates. Commands reach the parent, which
 * writes them to Log, and HookGadget writes pointer events to the same log.
 */
#include "toolkit/gadgets.h"

#include "toolkit_fixture.h"

namespace {

using Events = std::vector<std::string>;

// Logs the pointer hooks a gadget window calls.
class HookGadget : public TButtonGadget {
 public:
  HookGadget(int id, Events& log) : TButtonGadget(id, Command), Log(log) {}
  void MouseEnter(uint, const TPoint& p) override { Note("enter", p); }
  void MouseLeave(uint, const TPoint& p) override { Note("leave", p); }

 private:
  // Only the event and the gadget's id are logged; the position is ignored.
  void Note(const char* what, const TPoint&) {
    Log.push_back(std::string(what) + " " + std::to_string(GetId()));
  }
  Events& Log;
};

class GadgetTest : public ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    Parent = std::make_unique<CommandParent>(Log);
    // The parent owns the bar and deletes it in TearDown. Only a position is set, as the size
    // comes from the gadgets.
    Bar = new TGadgetWindow(Parent.get());
    Bar->Attr.X = 10;
    Bar->Attr.Y = 20;
  }
  void TearDown() override {
    Parent.reset();
    ToolkitTest::TearDown();
  }
  void Show() {
    ASSERT_TRUE(Parent->Create());
    Pump();
  }
  TButtonGadget* Button(int id) const {
    // Gives null when no gadget has the id or when it is not a button.
    return dynamic_cast<TButtonGadget*>(Bar->GadgetWithId(id));
  }
  // Clicks the middle of a gadget (screen coordinates: the bar sits at (10, 20)).
  void ClickGadget(int id) {
    const TRect b = Bar->GadgetWithId(id)->GetBounds();
    // Bounds are relative to the bar, so its position is added. A first button of 23 by 22 is
    // clicked at (21, 31).
    Click(10 + (b.left + b.right) / 2, 20 + (b.top + b.bottom) / 2);
  }
  std::string States() const {
    std::string s;
    for (TGadget* g : Bar->GetGadgets()) {
      if (auto* b = dynamic_cast<TButtonGadget*>(g))
        s += b->GetButtonState() == TButtonGadget::Down ? 'D' : 'u';
    }
    return s;
  }

  Events Log;
  std::unique_ptr<CommandParent> Parent;
  TGadgetWindow* Bar = nullptr;
};

TEST_F(GadgetTest, InsertLaysGadgetsOutLeftToRightAndTheWindowFitsThem) {
  auto* a = new TButtonGadget(1);
  auto* b = new TButtonGadget(2);
  auto* c = new TButtonGadget(3);
  auto* d = new TButtonGadget(4);
  // The list grows as b, then a b, then a b d, and c goes in before d, which gives a b c d.
  Bar->Insert(*b);
  Bar->Insert(*a, Before);
  Bar->Insert(*d);
  Bar->Insert(*c, Before, d);
  c->SetSize({40, 30});
  Show();

  std::vector<int> order;
  for (TGadget* g : Bar->GetGadgets()) order.push_back(g->GetId());
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(a->GetBounds(), TRect(0, 0, 23, 22));
  // Two default buttons of 23 put c at 46, and its own width of 40 ends it at 86.
  EXPECT_EQ(c->GetBounds(), TRect(46, 0, 86, 30));
  EXPECT_EQ(d->GetBounds(), TRect(86, 0, 109, 22));
  // The widths add up to 109, so the bar ends at 119. The tallest gadget, 30 high, sets the
  // height.
  EXPECT_EQ(Bar->GetWindowRect(), TRect(10, 20, 119, 50));
  EXPECT_EQ(Bar->GadgetWithId(3), c);
  EXPECT_EQ(Bar->GadgetWithId(9), nullptr);

  EXPECT_EQ(Bar->Remove(*b), b);
  // Remove hands the gadget back to the caller, who must delete it.
  delete b;
  EXPECT_EQ(a->GetBounds(), TRect(0, 0, 23, 22));
  EXPECT_EQ(c->GetBounds(), TRect(23, 0, 63, 30));
  EXPECT_EQ(Bar->GetWindowRect(), TRect(10, 20, 96, 50));
}

TEST_F(GadgetTest, ClicksSetTheStatesOfEachTypeAndSendTheCommand) {
  Bar->Insert(*new TButtonGadget(1, TButtonGadget::Exclusive, true, TButtonGadget::Down));
  Bar->Insert(*new TButtonGadget(2, TButtonGadget::Exclusive));
  Bar->Insert(*new TButtonGadget(3, TButtonGadget::Exclusive));
  Bar->Insert(*new TButtonGadget(4, TButtonGadget::NonExclusive));
  Bar->Insert(*new TButtonGadget(5, TButtonGadget::Command));
  Show();
  ASSERT_EQ(States(), "Duuuu");
  struct Step {
    int Clicked;
    const char* States;  // D down, u up, in gadget order
  };
  // Each step starts from the states the previous one left, so the order of the rows matters.
  const Step steps[] = {
      {2, "uDuuu"}, {2, "uDuuu"},  // an exclusive gadget stays down when clicked again
      {3, "uuDuu"}, {4, "uuDDu"},  // the non-exclusive one leaves the exclusive ones alone
      {4, "uuDuu"}, {5, "uuDuu"},  // a command gadget keeps no state
      {4, "uuDDu"}, {1, "DuuDu"},
  };
  for (const Step& step : steps) {
    Log.clear();
    ClickGadget(step.Clicked);
    EXPECT_EQ(States(), step.States) << "after clicking " << step.Clicked;
    // Every click sends exactly one command, even a click on an exclusive gadget that is already
    // down.
    EXPECT_EQ(Log, Events{"command " + std::to_string(step.Clicked)});
  }
  // A down gadget looks sunken, an up one raised (the bevel's top-left pixel).
  EXPECT_EQ(PixelAt(10, 20), Rgb(TColor::Black));
  // The second gadget begins 23 pixels to the right of the first.
  EXPECT_EQ(PixelAt(10 + 23, 20), Rgb(TColor::White));
  SaveShot("gadgets", {0, 10, 150, 50});
}

TEST_F(GadgetTest, CommandGadgetSendsItsCommandOnAReleaseOverItOnly) {
  Bar->Insert(*new TButtonGadget(5));
  Bar->Insert(*new TButtonGadget(6));
  Show();
  Press(20, 30);
  EXPECT_TRUE(Button(5)->IsPressed());
  EXPECT_EQ(PixelAt(10, 20), Rgb(TColor::Black));  // pressed look while held
  // Dragging off the gadget ends the pressed look, and the release out there sends nothing.
  MoveTo(200, 100);
  EXPECT_FALSE(Button(5)->IsPressed());
  Release(200, 100);
  // Released over the neighbour: neither is clicked.
  Press(20, 30);
  // The first button covers x from 10 to 32 and the second from 33 to 55, so this release falls on
  // the neighbour.
  Release(40, 30);
  EXPECT_EQ(Log, Events{});
  Click(20, 30);
  EXPECT_EQ(Log, Events{"command 5"});
  EXPECT_EQ(Button(5)->GetButtonState(), TButtonGadget::Up);
}

TEST_F(GadgetTest, PointerEntersAndLeavesGadgets) {
  Bar->Insert(*new HookGadget(1, Log));
  Bar->Insert(*new HookGadget(2, Log));
  Show();
  MoveTo(15, 30);
  // A move within the same gadget logs nothing new.
  MoveTo(18, 30);
  // Crossing to the neighbour reports the leave before the enter.
  MoveTo(40, 30);
  MoveTo(200, 150);
  EXPECT_EQ(Log, (Events{"enter 1", "leave 1", "enter 2", "leave 2"}));
}

TEST(GadgetWindowFont, IsTheGadgetFaceAtItsPointSize) {
  struct Case {
    int PointSize;
    bool Bold, Italic;
    int Height, Weight, ItalicFlag;
  };
  // At 96 pixels per inch: 10 points are 13.3 pixels, 8 points 10.7, 12 points 16.
  const Case cases[] = {
      {10, false, false, -13, FW_NORMAL, 0},
      {0, false, false, -11, FW_NORMAL, 0},
      {12, true, true, -16, FW_BOLD, 1},
  };
  for (const Case& c : cases) {
    const TGadgetWindowFont font(c.PointSize, c.Bold, c.Italic);
    const LOGFONT& lf = font.GetObject();
    EXPECT_EQ(lf.lfHeight, c.Height) << c.PointSize;
    EXPECT_EQ(lf.lfWeight, c.Weight) << c.PointSize;
    EXPECT_EQ(lf.lfItalic, c.ItalicFlag) << c.PointSize;
    EXPECT_STREQ(lf.lfFaceName, "MS Sans Serif");
    EXPECT_GT(font.GetHeight(), 10) << c.PointSize;
  }
}

}  // namespace
