// The frame bitmaps that every media menu shares: loaded from the module's resources by the
// first menu, with the menu colours, and again after ReleaseBitmaps; a missing one fails the
// menu's precondition of that bitmap, in the order the bitmaps are loaded.
#include <array>
#include <set>

#include "entry/module_instance.h"
#include "entry/module_resources.h"
#include "media_menu_fixture.h"
#include "platform/frame/messages.h"
#include "platform/gdi/bitmap_resources.h"
#include "platform/toolkit/exceptions.h"

namespace {

// Checks the life of the eight static frame bitmaps: when they load, that menus share them, and
// what fails without them. Slots() reads the static pointers in the order of these names, so two
// snapshots can be compared whole. ResourcesWithout swaps the module's registered bitmaps for a
// smaller set while it lives and restores them on destruction. Because the bitmaps outlive a menu,
// a test that needs a fresh load calls ReleaseBitmaps first, and the fixture releases them again
// in TearDown.
constexpr std::array<const char*, 8> kFrameNames = {
    "UpperLeftCorner",  "LowerLeftCorner",   "UpperRightCorner",    "LowerRightCorner",
    "LeftVerticalEdge", "RightVerticalEdge", "UpperHorizontalEdge", "LowerHorizontalEdge"};

std::array<TBitmap*, 8> Slots() {
  return {MxMediaMenu::pUpperLeftCorner.get(),     MxMediaMenu::pLowerLeftCorner.get(),
          MxMediaMenu::pUpperRightCorner.get(),    MxMediaMenu::pLowerRightCorner.get(),
          MxMediaMenu::pLeftVerticalEdge.get(),    MxMediaMenu::pRightVerticalEdge.get(),
          MxMediaMenu::pUpperHorizontalEdge.get(), MxMediaMenu::pLowerHorizontalEdge.get()};
}

// The module's resources without some of the frame bitmaps, for as long as it lives.
class ResourcesWithout {
 public:
  explicit ResourcesWithout(const std::set<std::string>& missing) {
    // The kept bytes are gathered before the module's registrations are dropped and then
    // registered anew. Each name that is not in the missing set must be registered at this point,
    // since its resource is dereferenced.
    const HINSTANCE module = ModuleInstance();
    std::vector<std::pair<std::string, std::vector<unsigned char>>> kept;
    for (const char* name : kFrameNames) {
      if (!missing.count(name)) kept.emplace_back(name, *FindBitmapResource(module, name));
    }
    UnregisterBitmapResources(module);
    for (auto& [name, bytes] : kept) RegisterBitmapResource(module, name, std::move(bytes));
  }
  ~ResourcesWithout() { RegisterModuleResources(ModuleInstance()); }
  // A copy would put the full resources back when the first of the two objects ended, while the
  // other still counted on the gap.
  ResourcesWithout(const ResourcesWithout&) = delete;
  ResourcesWithout& operator=(const ResourcesWithout&) = delete;
};

TEST_F(MediaMenuTest, TheFirstMenuLoadsTheFrameAndColoursWhichStayUntilReleased) {
  MxMediaMenu::ReleaseBitmaps();
  for (TBitmap* slot : Slots()) EXPECT_EQ(slot, nullptr);
  OpenMenu(Videos(2));
  // These are raw addresses, so the later comparison shows that the second menu uses the very same
  // objects, not equal ones loaded again.
  const std::array<TBitmap*, 8> loaded = Slots();
  for (TBitmap* slot : loaded) {
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(TSize(slot->Width(), slot->Height()), TSize(kFrame, kFrame));
  }
  Owner->DestroyMediaMenu();

  // The colours are read with the bitmaps, not for each menu or each paint.
  MxMediaMenu::WindowColor = TColor(250, 240, 200);
  OpenMenu(Videos(2));
  EXPECT_EQ(Slots(), loaded) << "the next menu shares them";
  // 250, 240, 200 is FA F0 C8: the colour set by hand survives, because this menu found the
  // bitmaps loaded and read no colours.
  EXPECT_EQ(LineBackground(0), 0xFAF0C8u);
  Owner->DestroyMediaMenu();

  MxMediaMenu::ReleaseBitmaps();
  for (TBitmap* slot : Slots()) EXPECT_EQ(slot, nullptr);
  OpenMenu(Videos(2));
  for (TBitmap* slot : Slots()) EXPECT_NE(slot, nullptr);
  EXPECT_EQ(LineBackground(0), 0xFFFFFFu) << "the colours read again";
}

TEST_F(MediaMenuTest, AMissingFrameBitmapFailsItsPreconditionAndNoMenuIsMade) {
  const struct {
    std::set<std::string> Missing;
    // The last case lacks two bitmaps. The set sorts LowerHorizontalEdge first, yet
    // UpperRightCorner is expected, which shows that the load order decides and not the order of
    // the set.
    const char* Expected;
  } cases[] = {
      {{"UpperLeftCorner"}, "pUpperLeftCorner != NULL"},
      {{"LowerLeftCorner"}, "pLowerLeftCorner != NULL"},
      {{"UpperRightCorner"}, "pUpperRightCorner != NULL"},
      {{"LowerRightCorner"}, "pLowerRightCorner != NULL"},
      {{"LeftVerticalEdge"}, "pLeftVerticalEdge != NULL"},
      {{"RightVerticalEdge"}, "pRightVerticalEdge != NULL"},
      {{"UpperHorizontalEdge"}, "pUpperHorizontalEdge != NULL"},
      {{"LowerHorizontalEdge"}, "pLowerHorizontalEdge != NULL"},
      {{"LowerHorizontalEdge", "UpperRightCorner"}, "pUpperRightCorner != NULL"},
  };
  for (const auto& c : cases) {
    // With the slots still filled from an earlier menu, Open would have nothing to load and could
    // not miss a resource.
    MxMediaMenu::ReleaseBitmaps();
    // Counted before the attempt, to show that the failed menu does not stay behind as a child of
    // its owner.
    const std::size_t children = Owner->GetChildren().size();
    {
      const ResourcesWithout resources(c.Missing);
      try {
        Owner->Open(Items(Videos(2)));
        ADD_FAILURE() << c.Expected << ": no precondition failed";
      } catch (const precondition& failure) {
        EXPECT_EQ(failure.Expression(), c.Expected);
        EXPECT_EQ(failure.Source(), "medmenu");
        EXPECT_NE(failure.why().find("Precondition"), std::string::npos) << failure.why();
      }
    }
    Pump();
    EXPECT_EQ(MenuWindow(), 0u) << c.Expected;
    EXPECT_EQ(Owner->GetChildren().size(), children) << c.Expected;
  }
  MxMediaMenu::ReleaseBitmaps();
  OpenMenu(Videos(2));
  EXPECT_NE(MenuWindow(), 0u) << "with the resources back, menus open again";
}

TEST_F(MediaMenuTest, PaintingOrPointingWithoutTheFrameFailsInTheHandlerOnly) {
  OpenMenu(Videos(2));
  MoveTo(OnLine(0));
  ASSERT_EQ(LineBackground(0), 0u);
  // The menu is still open here, so its next paint and its next pointer move both meet empty
  // slots.
  MxMediaMenu::ReleaseBitmaps();
  Trace.clear();
  InvalidateRect(MenuWindow(), nullptr, true);
  Pump();
  MoveTo(OnLine(1));
  const std::vector<std::string> failures = Lines("exception");
  ASSERT_EQ(failures.size(), 2u);
  EXPECT_NE(failures[0].find("pUpperLeftCorner != NULL, file medmenu"), std::string::npos)
      << failures[0];
  EXPECT_NE(failures[0].find("msg=15"), std::string::npos) << failures[0];
  EXPECT_NE(failures[1].find("pUpperHorizontalEdge != NULL, file medmenu"), std::string::npos)
      << failures[1];
  EXPECT_NE(failures[1].find("msg=512"), std::string::npos) << failures[1];
  EXPECT_EQ(Owner->Selection, "id=V1") << "the failed move chose nothing";
  EXPECT_NE(MenuWindow(), 0u) << "the menu stays until its owner closes it";

  // A pointer report still takes the highlight off: its line is drawn without the frame.
  const TPoint onButton = ScreenRect(Owner->Button->HWindow).TopLeft();
  // The position is given in screen coordinates and lies on the owner's button, outside the menu's
  // lines.
  SendMessage(MenuWindow(), WMU_MOUSEPOSITION, 0, MAKELPARAM(onButton.x, onButton.y));
  Pump();
  EXPECT_EQ(Lines("exception").size(), 2u);
  EXPECT_EQ(LineBackground(0), 0xFFFFFFu);
  EXPECT_NE(MenuWindow(), 0u);
}

}  // namespace
