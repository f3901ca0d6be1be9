// A media menu under the user's hands: the pointer picks a line and writes its reference into
// the owner's selection, a release asks the owner to close the menu and launch, a pointer
// report off the media button asks it to close, and the focus never stays on the menu.
#include "media_menu_fixture.h"
#include "platform/frame/messages.h"

namespace {

TEST_F(MediaMenuTest, OpeningSelectsTheFirstItemBeforeThePointerComes) {
  // The sentinel differs from every reference in the list, so a selection left untouched would
  // show up as "before".
  Owner->Selection = "before";
  Items(Videos(3));
  // The menu is built directly and checked at once, so its constructor alone must write the first
  // reference, with no window opened and no pointer moved.
  MxMediaMenu menu(Owner, kLaunchVideo, kCloseCommand, List.get(), &Owner->Selection,
                   &Owner->CurrentIndex, Owner->ButtonRect(), Owner->Button);
  EXPECT_EQ(Owner->Selection, "id=V1");

  Owner->Selection = "before";
  MxBookmarkArray none;
  MxMediaMenu empty(Owner, kLaunchVideo, kCloseCommand, &none, &Owner->Selection,
                    &Owner->CurrentIndex, Owner->ButtonRect(), Owner->Button);
  EXPECT_EQ(Owner->Selection, "before") << "an empty menu selects nothing";
}

TEST_F(MediaMenuTest, ThePointerHighlightsTheLineAtItsHeightButNotOverTheTopOrBottomBand) {
  OpenMenu(Videos(3));
  const int width = MenuRect().Width();
  const int height = MenuRect().Height();
  // This sets the state the first two cases must leave alone. All cases share one menu and run in
  // order: the bands keep "id=V2" from here, then the third case moves on to "id=V1".
  MoveTo(OnLine(1));
  const struct {
    const char* What;
    TPoint At;
    const char* Selected;
    int BlackLine;
  } cases[] = {
      {"the top band", InMenu(40, kFrame - 1), "id=V2", 1},
      {"the bottom band", InMenu(40, height - kFrame), "id=V2", 1},
      {"the left band at the first line", InMenu(2, kFrame), "id=V1", 0},
      {"the right band at the last line", InMenu(width - 2, height - kFrame - 1), "id=V3", 2},
  };
  for (const auto& c : cases) {
    MoveTo(c.At);
    EXPECT_EQ(Owner->Selection, c.Selected) << c.What;
    // A black background (0) marks the highlighted line, so the highlight is checked along with
    // the selection.
    EXPECT_EQ(LineBackground(c.BlackLine), 0u) << c.What;
  }
}

TEST_F(MediaMenuTest, ReleasingPlaysTheClickAndPostsCloseThenLaunchWithTheLineUnderThePointer) {
  const struct {
    const char* What;
    int Line;  // -1: released over the top band, no line highlighted
    int ExpectedIndex;
    const char* ExpectedSelection;
  } cases[] = {
      {"on the third line", 2, 2, "id=V3"},
      {"without a highlight", -1, -1, "id=V1"},
  };
  for (const auto& c : cases) {
    // Starting from 0 makes the -1 of the second case a value that the release must have written.
    Owner->CurrentIndex = 0;
    OpenMenu(Videos(3));
    // Cleared after opening, so that the lines compared below come from the click alone.
    Trace.clear();
    const TPoint at = c.Line >= 0 ? OnLine(c.Line) : InMenu(40, 3);
    Click(at);
    // A release over the top band writes index -1, yet the selection remains "id=V1", which
    // opening the menu had set.
    EXPECT_EQ(Owner->CurrentIndex, c.ExpectedIndex) << c.What;
    EXPECT_EQ(Owner->Selection, c.ExpectedSelection) << c.What;
    EXPECT_EQ(
        Lines({"sound", "command 470", "command 400"}),
        (std::vector<std::string>{"sound \"sounds/click.wav\"", "command 470", "command 400"}))
        << c.What;
    EXPECT_EQ(MenuWindow(), 0u) << c.What << ": the owner closed it";
  }
}

TEST_F(MediaMenuTest, APointerReportOffTheButtonClosesTheMenuAndOneOnItOnlyClearsTheHighlight) {
  const TRect button = ScreenRect(Owner->Button->HWindow);
  const struct {
    const char* What;
    TPoint At;
    bool Closes;
  } cases[] = {
      {"the button's top-left pixel", button.TopLeft(), false},
      {"the button's bottom-right pixel", button.BottomRight() - TPoint(1, 1), false},
      {"the button's right edge", {button.right, button.top}, true},
      {"the button's bottom edge", {button.left, button.bottom}, true},
  };
  // Right and bottom edges lie outside the button: the pixel at BottomRight minus (1, 1) still
  // counts as on it, while one at x = right or y = bottom closes the menu.
  for (const auto& c : cases) {
    OpenMenu(Videos(2));
    MoveTo(OnLine(0));
    ASSERT_EQ(LineBackground(0), 0u);
    Trace.clear();
    // The position travels in lParam in screen coordinates, like the rectangle the cases are taken
    // from.
    SendMessage(MenuWindow(), WMU_MOUSEPOSITION, 0, MAKELPARAM(c.At.x, c.At.y));
    Pump();
    EXPECT_EQ(Lines("command 470").size(), c.Closes ? 1u : 0u) << c.What;
    EXPECT_EQ(MenuWindow() == 0, c.Closes) << c.What;
    // Only a menu that stayed open has to be destroyed here, before the next case opens its own.
    if (!c.Closes) {
      EXPECT_EQ(LineBackground(0), 0xFFFFFFu) << c.What << ": no line highlighted";
      EXPECT_EQ(Owner->Selection, "id=V1") << c.What;
      Owner->DestroyMediaMenu();
      Pump();
    }
  }
}

TEST_F(MediaMenuTest, FocusGivenToTheMenuGoesStraightBack) {
  OpenMenu(Videos(2));
  Owner->SetFocus();
  ASSERT_EQ(GetFocus(), Owner->HWindow);
  SetFocus(MenuWindow());
  EXPECT_EQ(GetFocus(), Owner->HWindow);
  // Pressing a line must not move the focus either, just as a direct SetFocus must not.
  Press(OnLine(1));
  EXPECT_EQ(GetFocus(), Owner->HWindow);
}

}  // namespace
