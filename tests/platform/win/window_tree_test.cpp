// The window tree: creation, z-order, geometry, visibility, text and its description.
#include <cstring>
#include <limits>

#include "win_fixture.h"

namespace {

// Checks the window tree through the calls a program would make: windows are created, moved,
// restacked, shown and asked for their text, and the answers are compared with exact handles,
// rectangles and log lines. Little here depends on painting, so the tests do not run the loop
// themselves; the messages they check arrive during the call that causes them. Watched is set
// after Make, so the log holds only what later calls send.
class WindowTreeTest : public WinTest {};

TEST_F(WindowTreeTest, CreationSendsCreateAndShowAndFailsForUnknownClassesAndOrphans) {
  Recorder& r = NewRecorder("w");
  r.Watched = {WM_CREATE, WM_SHOWWINDOW};
  // Called directly because Make cuts the creation messages from the log, and these are what is
  // checked. The 7 comes back as the control id below.
  const HWND w = CreateWindowEx(0, "Plain", "w", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10, 0, 7, &r);
  EXPECT_EQ(r.Hwnd, w) << "the handle is attached before the first message";
  EXPECT_EQ(Take(), (Log{"w WM_CREATE 0 0", "w WM_SHOWWINDOW 1 0"}));
  EXPECT_EQ(GetDlgCtrlID(w), 7);
  EXPECT_EQ(GetClassNameOf(w), "Plain");

  Recorder& refusing = NewRecorder("refusing");
  refusing.OnMessage = [](UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    // An answer of -1 to WM_CREATE refuses the creation, and the caller gets a null handle.
    if (msg == WM_CREATE) return -1;
    return std::nullopt;
  };
  // Drops earlier trace lines, so the one "destroyed" line counted below must come from the
  // refused window.
  Trace.clear();
  EXPECT_EQ(CreateWindowEx(0, "Plain", "", WS_POPUP, 0, 0, 1, 1, 0, 0, &refusing), 0u);
  EXPECT_EQ(TraceLines("destroyed").size(), 1u) << "a window that refuses WM_CREATE is destroyed";
  EXPECT_EQ(CreateWindowEx(0, "NoSuchClass", "", WS_POPUP, 0, 0, 1, 1, 0, 0, nullptr), 0u);
  EXPECT_EQ(CreateWindowEx(0, "Plain", "", WS_CHILD, 0, 0, 1, 1, 0, 0, nullptr), 0u)
      << "a child needs a parent";
}

TEST_F(WindowTreeTest, ChildrenLiveInClientCoordinatesOfTheirParentPopupsOnTheScreen) {
  const HWND top = Make("top", WS_POPUP | WS_VISIBLE, {100, 50, 400, 350});
  const HWND child = Make("child", WS_CHILD | WS_VISIBLE, {10, 20, 110, 120}, top);
  const HWND leaf = Make("leaf", WS_CHILD | WS_VISIBLE, {5, 5, 15, 15}, child);
  const HWND popup = Make("popup", WS_POPUP | WS_VISIBLE, {500, 400, 550, 450}, leaf);
  RECT r;
  ASSERT_TRUE(GetWindowRect(leaf, &r));
  // Offsets add up along the parents: 100 + 10 + 5 = 115 across and 50 + 20 + 5 = 75 down. The
  // popup below has leaf as its owner, yet its own numbers are already screen coordinates.
  EXPECT_EQ(TRect(r), TRect(115, 75, 125, 85));
  ASSERT_TRUE(GetClientRect(leaf, &r));
  EXPECT_EQ(TRect(r), TRect(0, 0, 10, 10));
  ASSERT_TRUE(GetWindowRect(popup, &r));
  EXPECT_EQ(TRect(r), TRect(500, 400, 550, 450));
  POINT p{120, 80};
  ScreenToClient(leaf, &p);
  EXPECT_EQ(TPoint(p), TPoint(5, 5));
  // The point is still (5,5) from the call above. Child starts at (110,70) on the screen, which
  // gives (115,75).
  ClientToScreen(child, &p);
  EXPECT_EQ(TPoint(p), TPoint(115, 75));
  EXPECT_EQ(GetParent(popup), leaf);
  EXPECT_EQ(WindowFromPoint({120, 80}), leaf);
  // Top begins at x = 100, so this point is one pixel outside it and no window is hit.
  EXPECT_EQ(WindowFromPoint({99, 80}), 0u);

  // Sizes and positions far out of reach stay usable numbers.
  const int big = std::numeric_limits<int>::max();
  // Adding the parent's offset to the largest int would overflow and could turn the leaf's
  // position negative. The height of -5 must end as 0.
  MoveWindow(child, big, big, big, -5, true);
  ASSERT_TRUE(GetWindowRect(leaf, &r));
  EXPECT_GT(r.left, 100);
  EXPECT_EQ(TRect(r).Width(), 10);
  ASSERT_TRUE(GetClientRect(child, &r));
  EXPECT_EQ(TRect(r).Height(), 0);
  // With child and leaf moved far away, the point that hit leaf before now falls through to top.
  EXPECT_EQ(WindowFromPoint({120, 80}), top);
}

TEST_F(WindowTreeTest, MovingAndSizingTellTheWindowAndZOrderChangesOnRequest) {
  const HWND top = Make("top", WS_POPUP | WS_VISIBLE, {0, 0, 300, 300});
  const HWND a = Make("a", WS_CHILD | WS_VISIBLE, {0, 0, 10, 10}, top);
  const HWND b = Make("b", WS_CHILD | WS_VISIBLE, {0, 0, 10, 10}, top);
  const HWND c = Make("c", WS_CHILD | WS_VISIBLE, {0, 0, 10, 10}, top);
  EXPECT_EQ(GetChildWindows(top), (std::vector<HWND>{c, b, a})) << "new windows go on top";
  Of(a).Watched = {WM_MOVE, WM_SIZE};

  MoveWindow(a, 5, 6, 10, 10, true);
  MoveWindow(a, 5, 6, 20, 30, true);
  SetWindowPos(a, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  // Three calls give two lines: the first changes only the place, the second only the size, and
  // the third only the order, which sends neither message. MAKELPARAM puts the first number in the
  // low half, so (5,6) is 6 * 65536 + 5 = 393221.
  EXPECT_EQ(Take(), (Log{"a WM_MOVE 0 " + std::to_string(MAKELPARAM(5, 6)),
                         "a WM_SIZE 0 " + std::to_string(MAKELPARAM(20, 30))}));
  EXPECT_EQ(GetChildWindows(top), (std::vector<HWND>{a, c, b}));
  SetWindowPos(a, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_EQ(GetChildWindows(top), (std::vector<HWND>{c, b, a}));
  // The second argument is the window to go behind, so a lands directly below c.
  SetWindowPos(a, c, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_EQ(GetChildWindows(top), (std::vector<HWND>{c, a, b}));
  SetWindowPos(a, top, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);  // not a sibling
  EXPECT_EQ(GetChildWindows(top), (std::vector<HWND>{c, a, b}));
  BringWindowToTop(b);
  EXPECT_EQ(GetChildWindows(top), (std::vector<HWND>{b, c, a}));
  SetWindowPos(b, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_HIDEWINDOW);
  EXPECT_FALSE(IsWindowVisible(b));
}

TEST_F(WindowTreeTest, ShowWindowTellsTheWindowAndReturnsWhetherItWasVisible) {
  const HWND top = Make("top", WS_POPUP, {0, 0, 100, 100});
  const HWND child = Make("child", WS_CHILD | WS_VISIBLE, {0, 0, 10, 10}, top);
  Of(top).Watched = {WM_SHOWWINDOW};
  // The child has WS_VISIBLE itself, but a window counts as visible only if its parents are too.
  EXPECT_FALSE(IsWindowVisible(child)) << "its parent is hidden";
  EXPECT_FALSE(ShowWindow(top, SW_SHOW));
  // The result tells the state before the call. Top is already shown, so nothing changes and no
  // further WM_SHOWWINDOW is logged below.
  EXPECT_TRUE(ShowWindow(top, SW_SHOWNA));
  EXPECT_TRUE(IsWindowVisible(child));
  EXPECT_TRUE(ShowWindow(top, SW_HIDE));
  EXPECT_EQ(Take(), (Log{"top WM_SHOWWINDOW 1 0", "top WM_SHOWWINDOW 0 0"}));
  EXPECT_EQ(GetWindowStyle(top) & WS_VISIBLE, 0u);
}

TEST_F(WindowTreeTest, WindowTextIsTheCaptionUnlessTheWindowKeepsItsOwn) {
  const HWND w = Make("first", WS_POPUP, {0, 0, 10, 10});
  EXPECT_EQ(GetWindowTextOf(w), "first");
  EXPECT_TRUE(SetWindowText(w, "second"));
  EXPECT_EQ(GetWindowTextOf(w), "second");
  const HWND own = Make("own", WS_POPUP, {0, 0, 10, 10});
  Of(own).OnMessage = [](UINT msg, WPARAM size, LPARAM buffer) -> std::optional<LRESULT> {
    if (msg == WM_GETTEXTLENGTH) return 5;
    // The length given for WM_GETTEXTLENGTH leaves out the closing null, but the size passed here
    // counts it. Five letters need room for six bytes, and six are copied.
    if (msg == WM_GETTEXT && size > 5) {
      std::memcpy(reinterpret_cast<char*>(buffer), "typed", 6);
      return 5;
    }
    return std::nullopt;
  };
  EXPECT_EQ(GetWindowTextOf(own), "typed");
}

TEST_F(WindowTreeTest, DescribeTreeShowsEachWindowIndentedWithOwnedPopupsUnderTheirOwner) {
  const HWND top = Make("Host \"main\"", WS_POPUP | WS_VISIBLE, {0, 0, 640, 480});
  const HWND media = Make("VideoWindow", WS_CHILD | WS_VISIBLE, {276, 92, 614, 420}, top);
  // Page is at (0,0) inside media, but the description gives screen coordinates: (276,92) to
  // (300,116).
  const HWND hidden = Make("page", WS_CHILD | WS_DISABLED, {0, 0, 24, 24}, media);
  const HWND menu = Make("menu", WS_POPUP | WS_VISIBLE, {10, 400, 110, 460}, media);
  const HWND lone = Make("lone", WS_POPUP, {700, 0, 710, 10});
  const auto h = [](HWND w) { return std::to_string(w); };
  // Top-level windows are listed from the top down, so lone, made last, comes first. The menu is
  // indented under media, its owner, after media's child, and quotes inside a caption are escaped.
  EXPECT_EQ(win::DescribeTree(0),
            h(lone) + " Plain \"lone\" (700,0)-(710,10) hidden\n" + h(top) +
                " Plain \"Host \\\"main\\\"\" (0,0)-(640,480) visible\n  " + h(media) +
                " Plain \"VideoWindow\" (276,92)-(614,420) visible\n    " + h(hidden) +
                " Plain \"page\" (276,92)-(300,116) hidden disabled\n    " + h(menu) +
                " Plain \"menu\" (10,400)-(110,460) visible\n");
  // Describing a single window starts at that window without indentation, although it has an
  // owner.
  EXPECT_EQ(win::DescribeTree(menu), h(menu) + " Plain \"menu\" (10,400)-(110,460) visible\n");
}

}  // namespace
