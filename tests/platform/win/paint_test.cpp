// Painting as a user sees it: the screen pixels after the loop has painted, and which windows
// were asked to paint.
#include "win_fixture.h"

namespace {

// Builds small window stacks with Make, lets the loop paint them, then checks two things: the
// order in which windows logged WM_PAINT and the colours left on the screen. A window's colour is
// its recorder's Fill, read when it paints, so a test changes Fill and then invalidates to tell a
// repaint from old pixels. Making a window leaves it waiting to be painted, so most tests pump
// once and throw that first round away with Take before the step under test. Rectangles exclude
// their right and bottom edges, which many of the probe points rely on.
class PaintTest : public WinTest {
 protected:
  // The WM_PAINT lines of the log since the last call.
  Log Paints() {
    // Take empties the whole log, so lines of other messages are dropped here too. A test that
    // needs both must call Take itself.
    Log paints;
    for (const std::string& line : Take()) {
      // The spaces on both sides match the message column alone. "child WM_PAINT 0 0" gives
      // "child", while a line such as "offered paint for top" is passed over. The name ends at the
      // first space, so a window checked this way needs a name without one.
      if (line.find(" WM_PAINT ") != std::string::npos)
        paints.push_back(line.substr(0, line.find(' ')));
    }
    return paints;
  }
};

TEST_F(PaintTest, WindowsPaintBackToFrontParentsFirstAndPopupsAfterTheirOwner) {
  const HWND owner = Make("owner", WS_POPUP | WS_VISIBLE, {0, 0, 100, 100}, 0, kRed);
  const HWND popup = Make("popup", WS_POPUP | WS_VISIBLE, {50, 50, 150, 150}, owner, kYellow);
  const HWND other = Make("other", WS_POPUP | WS_VISIBLE, {90, 90, 200, 200}, 0, kBlue);
  const HWND child = Make("child", WS_CHILD | WS_VISIBLE, {10, 10, 30, 30}, owner, kGreen);
  Pump();
  // The child was made last of the four, yet it paints before the popup: a window's children come
  // first, then the popups it owns, then the next window up.
  EXPECT_EQ(Paints(), (Log{"owner", "child", "popup", "other"}));
  // The point (95,95) lies in owner, popup and other at once, so its colour shows which of them is
  // on top.
  ExpectPixels({{5, 5, kRed, "owner"},
                {15, 15, kGreen, "child"},
                {60, 60, kYellow, "popup"},
                {95, 95, kBlue, "other, made last, on top"}});
  EXPECT_EQ(WindowFromPoint({95, 95}), other);

  // Bringing the owner up brings its popup with it, still above it.
  BringWindowToTop(owner);
  Pump();
  // The popup ends at 150, exclusive, so (150,150) is the first pixel past its corner and still
  // shows the other window.
  ExpectPixels({{95, 95, kYellow, "the popup over the other window"}, {150, 150, kBlue, "other"}});
  EXPECT_EQ(WindowFromPoint({95, 95}), popup);
  EXPECT_EQ(WindowFromPoint({15, 15}), child);
  // The list runs from the top of the z-order down and holds top-level windows only, so the child
  // is not in it.
  EXPECT_EQ(GetChildWindows(0), (std::vector<HWND>{popup, owner, other}));
}

// The parent has a new colour and is invalidated as a whole.
TEST_F(PaintTest, AParentWithoutClipChildrenRepaintsItsChildrenAfterItAndOneWithItDoesNot) {
  for (const bool clip : {false, true}) {
    // The second pass must not find the first pass's windows on the screen. The classes from SetUp
    // are not registered again, so the loop relies on them outliving the reset.
    win::Reset();
    const DWORD style = WS_POPUP | WS_VISIBLE | (clip ? WS_CLIPCHILDREN : 0);
    const HWND parent = Make("parent", style, {0, 0, 100, 100}, 0, kRed);
    Make("child", WS_CHILD | WS_VISIBLE, {20, 20, 40, 40}, parent, kGreen);
    Pump();
    // Drops the lines of the first paint, so that Paints below sees only what the invalidation
    // caused.
    Take();
    Of(parent).Fill = kBlue;
    InvalidateRect(parent, nullptr, true);
    Pump();
    // Without the style the parent's blue runs over the child's square, so the child has to paint
    // again to come back green. With it the parent cannot draw there and the child is left alone.
    EXPECT_EQ(Paints(), clip ? Log{"parent"} : (Log{"parent", "child"}))
        << "clip children " << clip;
    ExpectPixels({{5, 5, kBlue, "parent"}, {30, 30, kGreen, "child"}});
  }
}

// Two overlapping children; the lower one is invalidated.
TEST_F(PaintTest, ASiblingBelowPaintsAroundAClipSiblingsWindowOrTheOneAbovePaintsAgain) {
  for (const bool clip : {false, true}) {
    win::Reset();
    const HWND parent =
        Make("parent", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, {0, 0, 100, 100}, 0, kWhite);
    // Both children get the style, but it matters for the lower one: it decides whether the
    // overlap from (40,40) to (60,60) is cut out of what that window may paint.
    const DWORD style = WS_CHILD | WS_VISIBLE | (clip ? WS_CLIPSIBLINGS : 0);
    const HWND lower = Make("lower", style, {10, 10, 60, 60}, parent, kRed);
    Make("upper", style, {40, 40, 90, 90}, parent, kGreen);
    Pump();
    Take();
    InvalidateRect(lower, nullptr, true);
    Pump();
    EXPECT_EQ(Paints(), clip ? Log{"lower"} : (Log{"lower", "upper"})) << "clip siblings " << clip;
    // The rectangle is the same in both passes. With the overlap cut out, the region left is an L
    // whose bounding box is still the full 50 by 50.
    EXPECT_EQ(Of(lower).Painted.back(), TRect(0, 0, 50, 50)) << "rcPaint, client coordinates";
    ExpectPixels(
        {{20, 20, kRed, "lower"}, {50, 50, kGreen, "overlap: upper"}, {80, 80, kGreen, "upper"}});
  }
}

TEST_F(PaintTest, PaintIsClippedToTheUpdateRegionAndEraseIsSentOnlyWhenAsked) {
  const HWND w = Make("w", WS_POPUP | WS_VISIBLE, {0, 0, 100, 100}, 0, kRed, "White");
  // Only erases are logged from here on, so the size of the log counts them. Setting this after
  // Make is early enough, because the first erase waits for the loop.
  Of(w).Watched = {WM_ERASEBKGND};
  Pump();
  EXPECT_EQ(Take().size(), 1u) << "a new window erases";
  Of(w).Fill = kBlue;
  RECT part{10, 10, 20, 20};
  InvalidateRect(w, &part, false);
  Pump();
  EXPECT_EQ(Take(), Log{}) << "no erase asked";
  EXPECT_EQ(Of(w).Painted.back(), TRect(10, 10, 20, 20));
  // The recorder fills its whole client area with blue, so the red left at (25,15) shows that the
  // device context is clipped to the update region.
  ExpectPixels({{15, 15, kBlue, "inside the update"}, {25, 15, kRed, "outside it"}});
  RECT update;
  // False means that nothing is left to paint: the paint has used up the update region.
  EXPECT_FALSE(GetUpdateRect(w, &update, false));
}

TEST_F(PaintTest, TheDefaultEraseUsesTheClassBackgroundExceptTransparentOrNone) {
  RegisterClassOnce("None", 0, 0xFF000000u);
  RegisterClassOnce("Green", 0, kGreen);
  const HWND back = Make("back", WS_POPUP | WS_VISIBLE, {0, 0, 90, 30}, 0, kBlue);
  const struct {
    const char* Class;
    COLORREF Seen;
  } cases[] = {{"Plain", kBlue}, {"None", kBlue}, {"Green", kGreen}, {"White", kWhite}};
  int x = 0;
  for (const auto& c : cases) {
    // No fill is given, so the recorder hands WM_PAINT to DefWindowProc and the colour seen comes
    // from the class background alone, or from the blue window beneath.
    Make(c.Class, WS_CHILD | WS_VISIBLE, {x, 0, x + 20, 30}, back, std::nullopt, c.Class);
    x += 20;
  }
  Pump();
  // The children are 20 wide and side by side, so the probes at x = 10, 30, 50 and 70 each hit the
  // middle of one.
  for (int i = 0; i < 4; ++i) ExpectPixels({{20 * i + 10, 15, cases[i].Seen, cases[i].Class}});
}

TEST_F(PaintTest, ATransparentWindowIsNeverSubtractedAndWhatIsBeneathRepaintsFirst) {
  const HWND back =
      Make("back", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, {0, 0, 100, 100}, 0, kRed);
  // The glass has no fill, so what is seen through it is whatever was painted beneath. Its
  // WS_CLIPCHILDREN is what later spares the pane.
  const HWND glass = Make("glass", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, {10, 10, 90, 90}, back,
                          std::nullopt, "Plain", WS_EX_TRANSPARENT);
  Make("pane", WS_CHILD | WS_VISIBLE, {10, 10, 30, 30}, glass, kGreen);
  Pump();
  Take();
  ExpectPixels(
      {{50, 50, kRed, "back through the glass"}, {25, 25, kGreen, "the pane on the glass"}});

  Of(back).Fill = kBlue;
  InvalidateRect(glass, nullptr, true);
  Pump();
  // Only the glass was invalidated. The window beneath must paint first, even though it clips its
  // children, or the glass would be drawn over old pixels.
  EXPECT_EQ(Paints(), (Log{"back", "glass"}));
  // The back window already has the new blue fill, but only the part beneath the glass became
  // invalid, so (5,5) keeps its old red.
  ExpectPixels({{50, 50, kBlue, "back painted again beneath the glass"},
                {5, 5, kRed, "outside the glass: not invalidated"},
                {25, 25, kGreen, "the pane is the glass's opaque child: left alone"}});
}

TEST_F(PaintTest, SaveBitsPopupPutsBackThePixelsBeneathItWithoutARepaint) {
  const HWND back = Make("back", WS_POPUP | WS_VISIBLE, {0, 0, 200, 200}, 0, kRed);
  Pump();
  // Hiding and destroying are separate ways for the popup to go, and both must put the pixels
  // back.
  for (const bool hide : {true, false}) {
    const HWND menu =
        Make("menu", WS_POPUP | WS_VISIBLE, {50, 50, 100, 100}, back, kGreen, "Saver");
    Pump();
    ExpectPixels({{60, 60, kGreen, "menu shown"}});
    Take();
    if (hide) {
      ShowWindow(menu, SW_HIDE);
    } else {
      DestroyWindow(menu);
    }
    Pump();
    // An empty log together with red pixels means that the colour came from the saved bits and not
    // from a paint by the back window.
    EXPECT_EQ(Paints(), Log{}) << (hide ? "hidden" : "destroyed");
    ExpectPixels({{60, 60, kRed, "restored"}, {99, 99, kRed, "restored corner"}});
  }

  // Without CS_SAVEBITS the window beneath paints what was uncovered.
  const HWND plain =
      Make("plain", WS_POPUP | WS_VISIBLE, {50, 50, 100, 100}, back, kGreen, "White");
  Pump();
  Take();
  DestroyWindow(plain);
  Pump();
  EXPECT_EQ(Paints(), Log{"back"});
  // Only the square the popup had covered is invalid. The back window sits at the screen's origin,
  // so its client coordinates equal screen coordinates.
  EXPECT_EQ(Of(back).Painted.back(), TRect(50, 50, 100, 100));
  ExpectPixels({{60, 60, kRed, "repainted"}});
}

TEST_F(PaintTest, ASaveBitsWindowReadsWhatTheScreenShowedBeneathIt) {
  const HWND back = Make("back", WS_POPUP | WS_VISIBLE, {0, 0, 200, 200}, 0, kRed);
  // The stripe gives the area beneath the menu two colours, so a read at the wrong offset would
  // show.
  Make("stripe", WS_CHILD | WS_VISIBLE, {0, 70, 200, 80}, back, kBlue);
  Pump();
  const HWND menu = Make("menu", WS_POPUP | WS_VISIBLE, {50, 50, 100, 100}, back, kGreen, "Saver");
  const HWND plain =
      Make("plain", WS_POPUP | WS_VISIBLE, {120, 0, 180, 40}, back, kYellow, "White");
  Pump();
  ExpectPixels({{60, 60, kGreen, "the menu's own"}, {60, 75, kGreen, "the menu over the stripe"}});
  const struct {
    HWND Window;
    POINT At;
    COLORREF Expected;
    const char* What;
  } cases[] = {
      {menu, {60, 60}, kRed, "beneath the menu"},
      {menu, {60, 75}, kBlue, "the stripe beneath the menu"},
      {menu, {99, 99}, kRed, "the menu's last pixel"},
      {menu, {100, 60}, kRed, "beside the menu: the screen now"},
      {plain, {130, 10}, kYellow, "no saved bits: the screen now"},
      {menu, {-1, 60}, CLR_INVALID, "off the screen"},
  };
  // The points are screen coordinates, also for the menu, whose corner is at (50,50). Outside the
  // menu, or for a window without saved bits, the answer is the pixel on the screen now.
  for (const auto& c : cases) {
    const COLORREF seen = GetPixelBeneath(c.Window, c.At);
    EXPECT_EQ(seen, c.Expected) << c.What << ": " << Hex(seen);
  }

  MoveWindow(menu, 0, 60, 50, 50, false);
  Pump();
  // The menu now covers (0,60) to (50,110), so the bits from its old place no longer fit. At x =
  // 10 the stripe is beneath it at y = 75, and plain red at y = 100.
  EXPECT_EQ(Hex(GetPixelBeneath(menu, {10, 75})), Hex(kBlue)) << "beneath its new place";
  EXPECT_EQ(Hex(GetPixelBeneath(menu, {10, 100})), Hex(kRed)) << "beneath its new place";
}

TEST_F(PaintTest, SavedPixelsThatWentStaleAreNotTrusted) {
  // What beneath changed while the menu was up: invalidated under an opaque menu (painted
  // once it is gone) and painted under a transparent one (the saved pixels are dropped).
  for (const DWORD exStyle : {DWORD(0), WS_EX_TRANSPARENT}) {
    win::Reset();
    const HWND back = Make("back", WS_POPUP | WS_VISIBLE, {0, 0, 200, 200}, 0, kRed);
    // The menu has no fill, so under the transparent style the back window's new colour is painted
    // beneath it while it is still up.
    const HWND menu = Make("menu", WS_POPUP | WS_VISIBLE, {50, 50, 100, 100}, back, std::nullopt,
                           "Saver", exStyle);
    Pump();
    Of(back).Fill = kBlue;
    InvalidateRect(back, nullptr, true);
    Pump();
    DestroyWindow(menu);
    Pump();
    // The pixels saved when the menu appeared were red. Red at (60,60) would mean that they were
    // put back although the window beneath had turned blue.
    ExpectPixels({{60, 60, kBlue, exStyle ? "under a transparent menu" : "under an opaque menu"},
                  {150, 150, kBlue, "beside the menu"}});
  }
}

TEST_F(PaintTest, HidingAndMovingRepaintWhatWasUncovered) {
  const HWND back =
      Make("back", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, {0, 0, 200, 200}, 0, kRed);
  const HWND box = Make("box", WS_CHILD | WS_VISIBLE, {10, 10, 50, 50}, back, kGreen);
  Pump();
  Take();
  MoveWindow(box, 100, 100, 40, 20, false);
  Pump();
  // The box is now 40 by 20 at (100,100) and ends at y = 120, so (110,125) would have been inside
  // it at its old height.
  ExpectPixels({{20, 20, kRed, "old place"},
                {110, 110, kGreen, "new place"},
                {110, 125, kRed, "below the smaller box"}});
  ShowWindow(box, SW_HIDE);
  Pump();
  ExpectPixels({{110, 110, kRed, "hidden"}});
  EXPECT_FALSE(IsWindowVisible(box));
  ShowWindow(box, SW_SHOW);
  Pump();
  ExpectPixels({{110, 110, kGreen, "shown again"}});
  // The move accounts for the first pair: back fills the old place and box paints at the new one.
  // Hiding adds the second back, showing the second box.
  EXPECT_EQ(Paints(), (Log{"back", "box", "back", "box"}));
}

TEST_F(PaintTest, UpdateNowPaintsAtOnceWithoutTheLoopButTheLoopOffersPaintToPreProcessMsg) {
  const HWND top = Make("top", WS_POPUP | WS_VISIBLE, {0, 0, 100, 100}, 0, kRed);
  const HWND child = Make("child", WS_CHILD | WS_VISIBLE, {10, 10, 50, 50}, top, kGreen);
  Of(top).Watched = Of(child).Watched = {WM_PAINT};
  // The hook only listens. Returning false lets the message go on to the window, so each offer is
  // followed by that window's own WM_PAINT line.
  Of(top).Swallow = [this](const MSG& m) {
    if (m.message == WM_PAINT) Messages.push_back("offered paint for " + Of(m.hwnd).Name);
    return false;
  };
  Pump();
  EXPECT_EQ(Take(), (Log{"offered paint for top", "top WM_PAINT 0 0", "offered paint for child",
                         "child WM_PAINT 0 0"}));

  // What a closing popup menu asks for: every window paints again at once, even with nothing
  // invalid, and what was invalid is painted fully.
  RECT part{0, 0, 20, 20};
  InvalidateRect(child, &part, true);
  RedrawWindow(top, nullptr, nullptr,
               RDW_INTERNALPAINT | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
  EXPECT_EQ(Paints(), (Log{"top", "child"}));
  // RDW_INTERNALPAINT sends WM_PAINT even with an empty update region, and rcPaint is then an
  // empty rectangle.
  EXPECT_EQ(Of(top).Painted.back(), TRect()) << "nothing invalid in top";
  EXPECT_EQ(Of(child).Painted.back(), TRect(0, 0, 20, 20));

  InvalidateRect(top, nullptr, false);
  UpdateWindow(top);
  EXPECT_EQ(Paints(), (Log{"top", "child"})) << "without clip children the child is invalid too";
  // Top paints without its child and has no WS_CLIPCHILDREN, so its red covers the child's square.
  // The child stays invalid until the loop reaches it.
  RedrawWindow(top, nullptr, nullptr, RDW_INVALIDATE | RDW_NOCHILDREN | RDW_UPDATENOW);
  EXPECT_EQ(Paints(), Log{"top"});
  ExpectPixels({{5, 5, kRed, "top"}, {20, 20, kRed, "the child is invalid and not painted yet"}});
  Pump();
  ExpectPixels({{20, 20, kGreen, "child painted by the loop"}});
}

TEST_F(PaintTest, AHandlerThatNeverBeginsPaintIsValidatedAndTheLoopEnds) {
  const HWND w = Make("w", WS_POPUP | WS_VISIBLE, {0, 0, 10, 10});
  // Returning 0 for WM_PAINT keeps it from DefWindowProc, so neither the handler nor the default
  // calls BeginPaint.
  Of(w).OnMessage = [](UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (msg == WM_PAINT) return 0;
    return std::nullopt;
  };
  // This call has to return. If the window stayed invalid, the loop would find a paint to deliver
  // again and again.
  Pump();
  EXPECT_EQ(Paints(), Log{"w"});
  RECT update;
  EXPECT_FALSE(GetUpdateRect(w, &update, false));
}

TEST_F(PaintTest, ScreenDeviceContextsAreClippedToTheWindowAndGetDCOfNothingIsTheScreen) {
  const HWND back = Make("back", WS_POPUP | WS_VISIBLE, {0, 0, 100, 100}, 0, kRed);
  Make("cover", WS_POPUP | WS_VISIBLE, {50, 0, 100, 100}, 0, kGreen);
  Pump();
  const HDC dc = GetDC(back);
  // The fill spans the full width of 100, but the covering window starts at x = 50, so only the
  // left half turns blue.
  FillSolidRect(dc, TRect(0, 0, 100, 100), kBlue);
  EXPECT_EQ(ReleaseDC(back, dc), 1);
  EXPECT_EQ(ReleaseDC(back, dc), 0) << "released once only";
  const HDC screen = GetDC(0);
  FillSolidRect(screen, TRect(150, 150, 160, 160), kYellow);
  ReleaseDC(0, screen);
  ExpectPixels({{10, 10, kBlue, "drawn"},
                {60, 10, kGreen, "the covering window is left alone"},
                {155, 155, kYellow, "on the screen"}});
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 800);
  EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 600);
  win::SetScreenSize(640, 480);
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 640);
  Pump();
  // The blue was drawn straight to the screen and no window remembers it. After the resize the
  // window paints its own fill, so the pixel is red again.
  ExpectPixels({{10, 10, kRed, "the resized screen is painted afresh"}});
}

}  // namespace
