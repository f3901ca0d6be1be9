// Pointer and keyboard input as a user gives it: which window hears of it, in which
// coordinates, and what capture, enabling, focus and cursors do to that.
#include <limits>

#include "win_fixture.h"

namespace {

// What the windows hear is logged as name, message, wParam and lParam, the last as client
// coordinates for button and move messages. Take hands over the log and empties it, so each check
// covers just the input since the Take before.
class InputTest : public WinTest {
 protected:
  // A top-level window at (100,100) with two children side by side: a at (10,10)-(50,50) and
  // b at (60,10)-(100,50) in its client area.
  void SetUp() override {
    WinTest::SetUp();
    // With this origin, a covers (110,110)-(150,150) on the screen and b (160,110)-(200,150).
    // Screen (115,115) is therefore a's (5,5), and (165,115) is b's (5,5); the tests below lean on
    // these two points.
    Top = Make("top", WS_POPUP | WS_VISIBLE, {100, 100, 300, 300});
    A = Make("a", WS_CHILD | WS_VISIBLE, {10, 10, 50, 50}, Top);
    B = Make("b", WS_CHILD | WS_VISIBLE, {60, 10, 100, 50}, Top);
    // Messages outside the watched set stay out of the log, so painting or sizing cannot upset the
    // exact comparisons.
    for (const HWND h : {Top, A, B}) Of(h).Watched = kInput;
  }

  static inline const std::set<UINT> kInput = {
      WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_RBUTTONDOWN, WM_RBUTTONUP, WM_MOUSELEAVE,
      WM_KEYDOWN,   WM_KEYUP,       WM_CHAR,      WM_SETFOCUS,    WM_KILLFOCUS};
  HWND Top = 0, A = 0, B = 0;
};

TEST_F(InputTest, PointerMessagesGoToTheWindowUnderThePointerWhichHearsWhenItLeaves) {
  MoveTo(115, 115);
  MoveTo(120, 125);
  MoveTo(165, 115);
  MoveTo(200, 200);
  MoveTo(500, 500);  // off every window
  // Each leave comes before the next window's first move. (200,200) lies beside both children, so
  // the top window itself hears it at (100,100).
  EXPECT_EQ(Take(), (Log{"a WM_MOUSEMOVE 0 (5,5)", "a WM_MOUSEMOVE 0 (10,15)",
                         "a WM_MOUSELEAVE 0 0", "b WM_MOUSEMOVE 0 (5,5)", "b WM_MOUSELEAVE 0 0",
                         "top WM_MOUSEMOVE 0 (100,100)", "top WM_MOUSELEAVE 0 0"}));

  // Button takes left or right first, then down or up. The wParam shows the buttons held once the
  // event has happened: 1 for left down, 3 with right added, 1 when right is up again, and 0 at
  // the end.
  MoveTo(115, 115);
  Button(true, true);
  Button(false, true);
  Button(false, false);
  Button(true, false);
  EXPECT_EQ(Take(),
            (Log{"a WM_MOUSEMOVE 0 (5,5)", "a WM_LBUTTONDOWN 1 (5,5)", "a WM_RBUTTONDOWN 3 (5,5)",
                 "a WM_RBUTTONUP 1 (5,5)", "a WM_LBUTTONUP 0 (5,5)"}));
  EXPECT_EQ(GetFocus(), 0u) << "a click gives no focus";
}

TEST_F(InputTest, TheCaptureWindowGetsThePointerUntilItReleasesIt) {
  // Returning nullopt lets the message go on to its normal handling; the hook only adds the
  // capture calls.
  Of(A).OnMessage = [this](UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (msg == WM_LBUTTONDOWN) SetCapture(A);
    if (msg == WM_LBUTTONUP) ReleaseCapture();
    return std::nullopt;
  };
  MoveTo(115, 115);
  Button(true, true);
  MoveTo(165, 115);  // over b, still a's
  // a's client origin is at screen (110,110), so (90,95) becomes (-20,-15).
  MoveTo(90, 95);    // off the top window: negative client coordinates
  EXPECT_EQ(GetCapture(), A);
  MoveTo(165, 115);
  // The release ends the capture inside a's handler. The pointer has not moved since, yet a gets
  // its leave and b a move, because b is now the window beneath it.
  Button(true, false);  // released over b: b hears of the pointer at once
  EXPECT_EQ(Take(),
            (Log{"a WM_MOUSEMOVE 0 (5,5)", "a WM_LBUTTONDOWN 1 (5,5)", "a WM_MOUSEMOVE 1 (55,5)",
                 "a WM_MOUSEMOVE 1 (-20,-15)", "a WM_MOUSEMOVE 1 (55,5)", "a WM_LBUTTONUP 0 (55,5)",
                 "a WM_MOUSELEAVE 0 0", "b WM_MOUSEMOVE 0 (5,5)"}));
  EXPECT_EQ(GetCapture(), 0u);

  SetCapture(A);
  DestroyWindow(A);
  EXPECT_EQ(GetCapture(), 0u) << "a destroyed window keeps no capture";
  // b is heard here only because the capture went with a; had it lasted, b would get nothing.
  MoveTo(166, 115);
  EXPECT_EQ(Take(), (Log{"b WM_MOUSEMOVE 0 (6,5)"}));
}

// However far off the pointer is sent, its position stays within the range of window positions,
// so the capture window's client coordinates can be worked out.
TEST_F(InputTest, PointerPositionsAreKeptWithinTheRangeOfWindowPositions) {
  // Taking a's origin of 110 from the smallest int would overflow, while -268435456 minus 110
  // still fits.
  constexpr int kLimit = 1 << 28;
  constexpr int kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
  MoveTo(115, 115);
  // With the capture held, a hears every move, so each case gives exactly one message though the
  // pointer is far outside it.
  SetCapture(A);
  const struct {
    int X, Y;
    POINT Kept;
  } cases[] = {{0, kMin, {0, -kLimit}}, {kMax, kMin, {kLimit, -kLimit}}, {kMin, 7, {-kLimit, 7}}};
  for (const auto& c : cases) {
    Take();
    MoveTo(c.X, c.Y);
    POINT at;
    ASSERT_TRUE(GetCursorPos(&at));
    EXPECT_EQ(at.x, c.Kept.x) << "moved to " << c.X << ", " << c.Y;
    EXPECT_EQ(at.y, c.Kept.y) << "moved to " << c.X << ", " << c.Y;
    const Log heard = Take();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_TRUE(heard[0].starts_with("a WM_MOUSEMOVE ")) << heard[0];
  }
}

TEST_F(InputTest, DisabledWindowsAndTheChildrenOfOneGetNoPointerInput) {
  struct Case {
    HWND Disabled;
    const char* What;
  };
  // a is clicked in both cases; the second disables only its parent, which must shut a out just
  // the same.
  for (const Case c : {Case{A, "the window"}, Case{Top, "its parent"}}) {
    EnableWindow(c.Disabled, false);
    // Drops whatever enabling or disabling itself sent, so the log holds the click alone.
    Take();
    Click(115, 115);
    EXPECT_EQ(Take(), Log{}) << c.What << " disabled";
    EXPECT_EQ(WindowFromPoint({115, 115}), A) << "hit testing still finds it";
    EXPECT_TRUE(EnableWindow(c.Disabled, true)) << "it was disabled before";
    // One pixel further than the first click, so (6,5) can come only from this one.
    Click(116, 115);
    EXPECT_EQ(Take(),
              (Log{"a WM_MOUSEMOVE 0 (6,5)", "a WM_LBUTTONDOWN 1 (6,5)", "a WM_LBUTTONUP 0 (6,5)"}))
        << c.What << " enabled again";
    // Moves the pointer off every window before the next case, and the Take drops the leave
    // message this causes.
    MoveTo(500, 500);
    Take();
  }
}

TEST_F(InputTest, FocusMovesWithKillAndSetFocusAndTakesTheKeys) {
  // SetFocus returns the window that had the focus before: none, then a, then b itself.
  EXPECT_EQ(SetFocus(A), 0u);
  EXPECT_EQ(SetFocus(B), A);
  EXPECT_EQ(SetFocus(B), B);  // no news
  win::InjectKey(VK_NEXT, true);
  win::InjectChar('x');
  win::InjectKey(VK_NEXT, false);
  Pump();
  // WM_KILLFOCUS names the window gaining the focus and WM_SETFOCUS the one losing it. A key's
  // lParam holds a repeat count of 1; on key up the two top bits are set too, and 0xC0000001 is
  // 3221225473.
  EXPECT_EQ(Take(), (Log{"a WM_SETFOCUS 0 0", "a WM_KILLFOCUS " + std::to_string(B) + " 0",
                         "b WM_SETFOCUS " + std::to_string(A) + " 0", "b WM_KEYDOWN 34 1",
                         "b WM_CHAR 120 1", "b WM_KEYUP 34 3221225473"}));

  // A window that gives the focus straight back to where it came from.
  Of(A).OnMessage = [](UINT msg, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
    if (msg == WM_SETFOCUS) SetFocus(static_cast<HWND>(wParam));
    return std::nullopt;
  };
  // a's handler calls SetFocus(B) while this call is still running. The inner call must win, so
  // the outer one may not set the focus to a again when it resumes.
  SetFocus(A);
  EXPECT_EQ(GetFocus(), B);
  Take();
}

TEST_F(InputTest, HidingOrDestroyingTheFocusWindowOrItsParentLeavesNoFocus) {
  const std::function<void()> actions[] = {
      [this] { ShowWindow(B, SW_HIDE); },
      [this] { ShowWindow(Top, SW_HIDE); },
      [this] { DestroyWindow(B); },
      [this] { DestroyWindow(Top); },
  };
  for (const auto& act : actions) {
    // Each action hides or destroys windows, so every round builds them anew. The actions capture
    // this and not the handles, and so read the A, B and Top of the current round.
    win::Reset();
    SetUp();
    SetFocus(B);
    Take();
    act();
    EXPECT_EQ(GetFocus(), 0u);
    // Only the first message is compared; wParam 0 says that no window takes the focus over.
    EXPECT_EQ(Take().front(), "b WM_KILLFOCUS 0 0");
    win::InjectChar('x');
    Pump();
    EXPECT_EQ(Take(), Log{}) << "keys with no focus go nowhere";
  }
}

TEST_F(InputTest, KeyStateFollowsButtonsAndKeysAndMouseMessagesCarryIt) {
  MoveTo(115, 115);
  // No window has the focus, so the keys leave no lines in the log, but their state is still kept.
  win::InjectKey(VK_SHIFT, true);
  win::InjectKey(VK_CONTROL, true);
  Button(true, true);
  // A key that is down sets the top bit of the state, which makes the value negative.
  EXPECT_LT(GetKeyState(VK_LBUTTON), 0);
  EXPECT_LT(GetKeyState(VK_SHIFT), 0);
  EXPECT_EQ(GetKeyState(VK_RBUTTON), 0);
  // Control goes up before the button does, so the button's release carries shift alone.
  win::InjectKey(VK_CONTROL, false);
  Button(true, false);
  EXPECT_EQ(GetKeyState(VK_LBUTTON), 0);
  EXPECT_EQ(GetKeyState(VK_CONTROL), 0);
  const WPARAM down = MK_LBUTTON | MK_SHIFT | MK_CONTROL;
  EXPECT_EQ(Take(),
            (Log{"a WM_MOUSEMOVE 0 (5,5)", "a WM_LBUTTONDOWN " + std::to_string(down) + " (5,5)",
                 "a WM_LBUTTONUP " + std::to_string(MK_SHIFT) + " (5,5)"}));
}

// A window class that asked for pointer reports (as the host asks for its popups') hears of
// each move that is not over one of its windows, after the move's own messages, with the key
// state and the screen position; a hidden window, and moves over the window or its children,
// give none.
TEST_F(InputTest, WindowsOfAReportedClassHearOfEveryMoveThatIsNotOverThem) {
  constexpr UINT kReport = WM_USER + 7;
  RegisterClassOnce("Reported", 0, kWhite);
  // The menu covers (400,100)-(500,200) on the screen and is owned by the top window; the item
  // inside it begins at (410,110). The second popup, at (600,100)-(700,200), has no owner.
  const HWND menu = Make("menu", WS_POPUP | WS_VISIBLE, {400, 100, 500, 200}, Top, {}, "Reported");
  const HWND item = Make("item", WS_CHILD | WS_VISIBLE, {10, 10, 50, 50}, menu);
  const HWND other = Make("other", WS_POPUP | WS_VISIBLE, {600, 100, 700, 200}, 0, {}, "Reported");
  std::set<UINT> watched = kInput;
  watched.insert(kReport);
  for (const HWND h : {menu, item, other}) Of(h).Watched = watched;
  // The recorder writes a message it has no name for as plain numbers, so the expected line packs
  // the screen position into one lParam value.
  const auto report = [](const char* name, WPARAM keys, int x, int y) {
    return std::string(name) + " " + std::to_string(kReport) + " " + std::to_string(keys) + " " +
           std::to_string(MAKELPARAM(x, y));
  };

  win::ReportPointerTo("Reported", kReport);
  MoveTo(115, 115);
  MoveTo(420, 120);  // over the menu's child
  MoveTo(450, 180);  // over the menu
  Button(true, true);
  MoveTo(700, 500);  // off every window, the button held
  // The release happens over no window and nobody captures the pointer, so it leaves no line;
  // reports follow moves, not buttons.
  Button(true, false);
  EXPECT_EQ(
      Take(),
      (Log{"a WM_MOUSEMOVE 0 (5,5)", report("menu", 0, 115, 115), report("other", 0, 115, 115),
           "a WM_MOUSELEAVE 0 0", "item WM_MOUSEMOVE 0 (10,10)", report("other", 0, 420, 120),
           "item WM_MOUSELEAVE 0 0", "menu WM_MOUSEMOVE 0 (50,80)", report("other", 0, 450, 180),
           "menu WM_LBUTTONDOWN 1 (50,80)", "menu WM_MOUSELEAVE 0 0",
           report("menu", MK_LBUTTON, 700, 500), report("other", MK_LBUTTON, 700, 500)}));

  ShowWindow(other, SW_HIDE);
  MoveTo(115, 115);
  EXPECT_EQ(Take(), (Log{"a WM_MOUSEMOVE 0 (5,5)", report("menu", 0, 115, 115)}));
  win::ReportPointerTo("Reported", 0);
  MoveTo(116, 115);
  EXPECT_EQ(Take(), (Log{"a WM_MOUSEMOVE 0 (6,5)"})) << "the reports have ended";
}

TEST_F(InputTest, TheCursorShownIsTheWindowsOwnElseItsClassesElseTheArrow) {
  // Only the address matters: it is the key under which the module's cursors are registered, found
  // and removed.
  static const int moduleTag = 0;
  win::Cursor book;
  book.Name = "HOTWORD_CUR";
  book.Pixels.assign(32 * 32, win::Cursor::Black);
  win::RegisterCursor(&moduleTag, "HOTWORD_CUR", book);
  const HCURSOR hotword = LoadCursor(&moduleTag, "hotword_cur");
  ASSERT_NE(hotword, nullptr) << "resource names compare without regard to case";
  EXPECT_EQ(LoadCursor(&moduleTag, "OTHER"), nullptr);

  const HCURSOR arrow = LoadCursor(nullptr, IDC_ARROW);
  const HCURSOR wait = LoadCursor(nullptr, IDC_WAIT);
  const HCURSOR beam = LoadCursor(nullptr, IDC_IBEAM);
  ASSERT_TRUE(arrow && wait && beam);
  EXPECT_NE(arrow, wait);
  EXPECT_NE(wait, beam);
  // An id that is no standard cursor gives null, not the arrow.
  EXPECT_EQ(LoadCursor(nullptr, 1), nullptr);

  WNDCLASS wc;
  wc.hCursor = beam;
  wc.lpszClassName = "Beam";
  RegisterClass(wc);
  Recorder& text = NewRecorder("text");
  const HWND edit =
      CreateWindowEx(0, "Beam", "", WS_CHILD | WS_VISIBLE, 10, 100, 50, 50, Top, 0, &text);
  SetWindowCursor(A, hotword);

  // The Beam window covers screen (110,200)-(160,250), so (120,210) is on it; (200,280) is on the
  // top window, clear of its children.
  const struct {
    POINT At;
    HCURSOR Expected;
    const char* What;
  } cases[] = {
      {{115, 115}, hotword, "a's own cursor"},
      {{120, 210}, beam, "the class cursor"},
      {{200, 280}, arrow, "the arrow"},
      {{700, 500}, arrow, "no window: the arrow"},
  };
  for (const auto& c : cases) {
    MoveTo(c.At.x, c.At.y);
    EXPECT_EQ(GetCursor(), c.Expected) << c.What;
  }
  // The last case left the arrow showing, and SetCursor returns the cursor it replaces.
  EXPECT_EQ(SetCursor(wait), arrow);
  EXPECT_EQ(GetCursor(), wait) << "until the pointer moves";
  MoveTo(115, 115);
  EXPECT_EQ(GetCursor(), hotword);

  // The pointer still rests on a, so the shown cursor must change without a move, and a's own
  // cursor setting is cleared too.
  win::UnregisterCursors(&moduleTag);
  EXPECT_EQ(GetCursor(), arrow) << "a cursor that went is no longer shown";
  EXPECT_EQ(GetWindowCursor(A), nullptr);
  EXPECT_EQ(LoadCursor(&moduleTag, "HOTWORD_CUR"), nullptr);
  DestroyWindow(edit);
}

TEST(StandardCursors, HaveTheirHotSpotOnTheDrawnPattern) {
  for (const int id : {IDC_ARROW, IDC_WAIT, IDC_IBEAM}) {
    const win::Cursor* c = LoadCursor(nullptr, id);
    ASSERT_NE(c, nullptr) << id;
    // Asserted before the pixels are read, so the lookups below stay inside the pattern.
    ASSERT_EQ(c->Pixels.size(), static_cast<std::size_t>(c->Width * c->Height)) << id;
    EXPECT_NE(c->At(c->HotSpot.x, c->HotSpot.y), win::Cursor::Clear) << id;
    EXPECT_EQ(c->At(31, 31), win::Cursor::Clear) << id;
  }
}

}  // namespace
