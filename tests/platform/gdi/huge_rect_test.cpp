/*
 * Draws with rectangles and positions at the ends of the int range and then examines the small
 * surface underneath. The tests mostly run a table of named draw calls, giving each call a fresh
 * Canvas so that one result cannot hide another, and compare the pixels through Shows or Ink. A
 * nonzero origin is added to the extreme coordinates in several tests, which is where plain int
 * arithmetic would overflow.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "gdi/bitmap.h"
#include "gdi/dc.h"
#include "gdi/font.h"
#include "gdi/memory_dc.h"
#include "gdi_test_support.h"

using gdi_test::Canvas;

namespace {

// Rectangles and positions at the ends of the int range, on a device context whose origin is
// not (0, 0): nothing may overflow, and what does show on the surface is drawn.
const TRect kHuge(INT_MIN, INT_MIN, INT_MAX, INT_MAX);

TEST(HugeCoordinates, FillsCoverTheWholeSurface) {
  struct Case {
    const char* Name;
    std::function<void(TDC&)> Draw;
  };
  const Case cases[] = {
      {"FillRect", [](TDC& dc) { dc.FillRect(kHuge, TBrush(TColor::Black)); }},
      {"ExtTextOut opaque",
       [](TDC& dc) {
         // The text is empty, so the black can only come from the opaque rectangle, which is
         // painted in the background colour.
         dc.SetBkColor(TColor::Black);
         dc.ExtTextOut(0, 0, ETO_OPAQUE | ETO_CLIPPED, &kHuge, "", 0);
       }},
  };
  // The two origins strain opposite ends of the range: INT_MAX + 3 and INT_MIN - 3 both lie
  // outside int.
  for (const TPoint origin : {TPoint(3, 2), TPoint(-3, -2)})
    for (const Case& c : cases) {
      Canvas canvas(6, 6, 0xFFFFFF, origin);
      c.Draw(canvas.Dc);
      EXPECT_TRUE(canvas.Shows([](int, int) { return true; }, 0x000000, 0))
          << c.Name << " with origin " << origin.x << ", " << origin.y;
    }
}

TEST(HugeCoordinates, CentredTextInARectangleWiderThanTheIntRangeIsCentred) {
  TFont font("MS Sans Serif", -13);
  Canvas canvas(40, 20, 0xFFFFFF, TPoint(20, 0));
  canvas.Dc.SelectObject(font);
  canvas.Dc.SetBkMode(TRANSPARENT);
  // The rectangle is 2 * INT_MAX wide, which no int holds, but it is symmetric about logical 0.
  // With the origin at 20 the text has to be centred on surface column 20.
  canvas.Dc.DrawText("Ab", -1, TRect(-INT_MAX, 0, INT_MAX, 20), DT_CENTER | DT_WORDBREAK);
  const TSize extent = canvas.Dc.GetTextExtent("Ab", -1);
  const TRect ink = canvas.Ink();
  ASSERT_FALSE(ink.IsEmpty()) << "no text drawn";
  // The slack allows for rounding and for glyphs that do not fill their cells: an extent of 16
  // accepts ink from 11 to 30.
  EXPECT_GE(ink.left, 20 - extent.cx / 2 - 1);
  EXPECT_LE(ink.right, 20 + extent.cx / 2 + 2);
}

TEST(HugeCoordinates, BlitsWiderThanTheIntRangeDrawTheirVisiblePart) {
  // The width is INT_MAX + 2, so right minus left does not fit in an int.
  const TRect wide(-2, 0, INT_MAX, 4);
  TBitmap black(4, 4);
  TDib blackDib(4, 4, 24);
  const auto band = [](int, int y) { return y < 4; };
  struct Case {
    const char* Name;
    std::function<void(TDC&)> Draw;
    std::function<bool(int, int)> Inside;
  };
  // BitBlt does not scale: with the destination starting at -2, source columns 2 and 3 land on x =
  // 0 and 1, and beyond them there is no source pixel to copy. The stretching calls spread the
  // four columns over the whole width, so the full band turns black.
  const Case cases[] = {
      {"PatBlt", [&](TDC& dc) { dc.PatBlt(wide, BLACKNESS); }, band},
      {"BitBlt",
       [&](TDC& dc) {
         TMemoryDC source(black);
         dc.BitBlt(wide, source, TPoint(0, 0));
       },
       [](int x, int y) { return x < 2 && y < 4; }},
      {"StretchBlt",
       [&](TDC& dc) {
         TMemoryDC source(black);
         dc.StretchBlt(wide, source, TRect(0, 0, 4, 4));
       },
       band},
      {"StretchDIBits", [&](TDC& dc) { dc.StretchDIBits(wide, TRect(0, 0, 4, 4), blackDib); },
       band},
  };
  for (const Case& c : cases) {
    Canvas canvas(6, 6);
    c.Draw(canvas.Dc);
    EXPECT_TRUE(canvas.Shows(c.Inside, 0x000000, 0xFFFFFF)) << c.Name;
  }
}

TEST(HugeCoordinates, TextAndPixelsFarOutsideTheSurfaceChangeNothing) {
  TFont font("MS Sans Serif", -13);
  struct Case {
    const char* Name;
    std::function<void(TDC&)> Draw;
  };
  const Case cases[] = {
      {"TextOut", [](TDC& dc) { dc.TextOut(INT_MAX - 2, INT_MAX - 2, "abc"); }},
      {"DrawText",
       [](TDC& dc) {
         dc.DrawText("a b", -1, TRect(INT_MAX - 4, INT_MAX - 4, INT_MAX, INT_MAX),
                     DT_RIGHT | DT_WORDBREAK | DT_NOCLIP);
       }},
      {"SetPixel and GetPixel",
       [](TDC& dc) {
         EXPECT_EQ(dc.SetPixel(INT_MAX, INT_MAX, TColor::Black), CLR_INVALID);
         EXPECT_EQ(dc.GetPixel(INT_MAX, INT_MAX), CLR_INVALID);
       }},
  };
  for (const Case& c : cases) {
    Canvas canvas(6, 6, 0xFFFFFF, TPoint(3, 2));
    canvas.Dc.SelectObject(font);
    // White is the expected result, so a black background makes a stray text cell visible.
    canvas.Dc.SetBkColor(TColor::Black);
    c.Draw(canvas.Dc);
    EXPECT_TRUE(canvas.Shows([](int, int) { return true; }, 0xFFFFFF, 0)) << c.Name;
  }
}

}  // namespace
