/*
 * Checks blits, fills, single pixels, memory device contexts and MulDiv against small results
 * worked out by hand. Drawing goes through a TDC onto a Canvas or a bitmap, and the surface is
 * then read directly, so the check does not depend on the drawing calls. BlitOnce reduces a raster
 * operation to a single pixel, while the table-driven tests repeat one expectation over several
 * drawing calls. Several tests rely on a new bitmap starting out black.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>

#include "gdi/bitmap.h"
#include "gdi/dc.h"
#include "gdi/memory_dc.h"
#include "gdi/muldiv.h"
#include "gdi_test_support.h"

using gdi_test::Canvas;
using gdi_test::Hex;

namespace {

// With pattern F0, source CC and destination AA in every channel, each result byte is the
// operation's truth table itself.
constexpr Surface::Pixel kPattern = 0xF0F0F0, kSource = 0xCCCCCC, kDest = 0xAAAAAA;

// Runs one operation on a single pixel with the three fixed operands and returns the result. The
// brush is a temporary that is gone before the blit, so the device context must keep what it needs
// of it once selected.
Surface::Pixel BlitOnce(std::uint32_t rop) {
  Canvas canvas(1, 1, kDest);
  TBitmap source(1, 1);
  source.GetSurface().Set(0, 0, kSource);
  TMemoryDC sourceDc(source);
  canvas.Dc.SelectObject(TBrush(Surface::ToColor(kPattern)));
  canvas.Dc.BitBlt(0, 0, 1, 1, sourceDc, 0, 0, rop);
  return canvas.At(0, 0);
}

TEST(RasterOperations, EveryTernaryOperationFollowsItsTruthTable) {
  // The operation index sits in bits 16 to 23 of the code; the low word is left 0 here. Index
  // 0x5A, pattern XOR destination, gives F0 ^ AA = 5A in each channel, which is the index again.
  for (std::uint32_t index = 0; index < 256; ++index) {
    const Surface::Pixel want = index << 16 | index << 8 | index;
    ASSERT_EQ(Hex(BlitOnce(index << 16)), Hex(want)) << "operation index " << index;
  }
}

TEST(RasterOperations, NamedOperationsDoWhatTheirNamesSay) {
  struct Case {
    const char* Name;
    std::uint32_t Rop;
    std::function<Surface::Pixel(Surface::Pixel, Surface::Pixel, Surface::Pixel)> Expected;
  };
  // The lambdas take pattern, source and destination in that order. For the mask operation, AA ^
  // F0 = 5A, & CC = 48, ^ F0 = B8, the index byte of 0x00B8074A. DSTINVERT is cut to 24 bits
  // because a pixel's top byte stays clear.
  const Case cases[] = {
      {"SRCCOPY", SRCCOPY, [](auto, auto s, auto) { return s; }},
      {"SRCPAINT", SRCPAINT, [](auto, auto s, auto d) { return s | d; }},
      {"SRCAND", SRCAND, [](auto, auto s, auto d) { return s & d; }},
      {"SRCINVERT", SRCINVERT, [](auto, auto s, auto d) { return s ^ d; }},
      {"PATCOPY", PATCOPY, [](auto p, auto, auto) { return p; }},
      {"BLACKNESS", BLACKNESS, [](auto, auto, auto) { return 0u; }},
      {"WHITENESS", WHITENESS, [](auto, auto, auto) { return 0xFFFFFFu; }},
      {"DSTINVERT", DSTINVERT, [](auto, auto, auto d) { return ~d & 0xFFFFFF; }},
      {"mask with brush", 0x00B8074A, [](auto p, auto s, auto d) { return ((d ^ p) & s) ^ p; }},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Hex(BlitOnce(c.Rop)), Hex(c.Expected(kPattern, kSource, kDest))) << c.Name;
}

TEST(RasterOperations, MaskOperationPaintsBrushWhereMaskIsBlackAndKeepsIconWhereWhite) {
  // A 4 x 4 icon of red and green stripes; its mask is white in the middle 2 x 2 only.
  Canvas canvas(6, 6, 0xFFFFFF);
  for (int y = 1; y < 5; ++y)
    for (int x = 1; x < 5; ++x) canvas.Pixels.Set(x, y, x % 2 ? 0xFF0000 : 0x00FF00);
  TBitmap mask(4, 4);
  mask.GetSurface().Fill(TRect(1, 1, 3, 3), 0xFFFFFF);
  TMemoryDC maskDc(canvas.Dc);
  maskDc.SelectObject(mask);
  canvas.Dc.SelectObject(TBrush(TColor(0, 0, 128)));
  // The operation is ((D ^ P) & S) ^ P: where the mask is white the two XORs cancel and the icon
  // pixel D remains, and where it is black only the brush P is left.
  canvas.Dc.BitBlt(1, 1, 4, 4, maskDc, 0, 0, 0x00B8074A);
  canvas.Dc.RestoreBrush();
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 6; ++x) {
      // The icon covers 1 to 4 on the canvas, and the mask's white square, shifted by the blit
      // position, covers 2 to 3. That leaves a rim of 12 brush-coloured pixels.
      const bool icon = x >= 1 && x < 5 && y >= 1 && y < 5;
      const bool shown = x >= 2 && x < 4 && y >= 2 && y < 4;
      const Surface::Pixel want = !icon   ? 0xFFFFFF
                                  : shown ? (x % 2 ? 0xFF0000 : 0x00FF00)
                                          : 0x000080;
      ASSERT_EQ(Hex(canvas.At(x, y)), Hex(want)) << "pixel (" << x << ", " << y << ")";
    }
}

TEST(RasterOperations, DrawingStaysInsideClipRegionAndIsOffsetByOrigin) {
  // Logical (0, 0) lands on (3, 2); the clip is an L of two rectangles.
  Region clip(TRect(2, 2, 12, 6));
  clip.Add(TRect(2, 6, 6, 12));
  // The clip is in surface coordinates and does not move with the origin. Drawing starts at
  // logical (0, 0), surface (3, 2), so clip column x = 2 must stay white.
  const auto inside = [&](int x, int y) { return clip.Contains({x, y}) && x >= 3 && y >= 2; };
  TBitmap black(40, 40);
  TDib blackDib(40, 40, 24);
  struct Case {
    const char* Name;
    std::function<void(TDC&)> Draw;
  };
  // Each call covers 40 x 40 logical pixels, more than the 16 x 16 surface, so only the clip, the
  // origin and the surface edge limit what turns black.
  const Case cases[] = {
      {"FillRect", [](TDC& dc) { dc.FillRect(TRect(0, 0, 40, 40), TBrush(TColor::Black)); }},
      {"PatBlt", [](TDC& dc) { dc.PatBlt(0, 0, 40, 40, BLACKNESS); }},
      {"BitBlt",
       [&](TDC& dc) {
         TMemoryDC source(black);
         dc.BitBlt(0, 0, 40, 40, source, 0, 0);
       }},
      {"StretchBlt",
       [&](TDC& dc) {
         TMemoryDC source(black);
         // Uses just a 4 x 4 part of the source, so clipping is tested together with a tenfold
         // enlargement.
         dc.StretchBlt(0, 0, 40, 40, source, 0, 0, 4, 4);
       }},
      {"StretchDIBits",
       [&](TDC& dc) { dc.StretchDIBits(TRect(0, 0, 40, 40), TRect(0, 0, 40, 40), blackDib); }},
      {"ExtTextOut opaque",
       [](TDC& dc) {
         const TRect all(0, 0, 40, 40);
         dc.SetBkColor(TColor::Black);
         dc.ExtTextOut(0, 0, ETO_OPAQUE, &all, "", 0);
       }},
      {"SetPixel",
       [](TDC& dc) {
         for (int y = 0; y < 40; ++y)
           for (int x = 0; x < 40; ++x) dc.SetPixel(x, y, TColor::Black);
       }},
  };
  for (const Case& c : cases) {
    Canvas canvas(16, 16, 0xFFFFFF, TPoint(3, 2), clip);
    c.Draw(canvas.Dc);
    EXPECT_TRUE(canvas.Shows(inside, 0x000000, 0xFFFFFF)) << c.Name;
  }
}

TEST(RasterOperations, StretchBltScalesAndMirrors) {
  TBitmap source(2, 2);
  const Surface::Pixel colour[2][2] = {{0xFF0000, 0x00FF00}, {0x0000FF, 0xFFFF00}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) source.GetSurface().Set(x, y, colour[y][x]);
  TMemoryDC sourceDc(source);

  Canvas up(4, 4);
  up.Dc.StretchBlt(0, 0, 4, 4, sourceDc, 0, 0, 2, 2);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x)
      ASSERT_EQ(Hex(up.At(x, y)), Hex(colour[y / 2][x / 2]))
          << "enlarged (" << x << ", " << y << ")";

  Canvas mirrored(2, 2);
  // A negative width extends to the left of x = 2, covering columns 0 and 1, and reverses the
  // image, so column 0 shows source column 1.
  mirrored.Dc.StretchBlt(2, 0, -2, 2, sourceDc, 0, 0, 2, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x)
      ASSERT_EQ(Hex(mirrored.At(x, y)), Hex(colour[y][1 - x]))
          << "mirrored (" << x << ", " << y << ")";

  // Shrinking takes the pixel under each destination pixel's centre.
  TBitmap stripes(8, 1);
  for (int x = 0; x < 8; ++x) stripes.GetSurface().Set(x, 0, static_cast<Surface::Pixel>(x));
  TMemoryDC stripesDc(stripes);
  Canvas down(4, 1);
  // Two source columns share each destination pixel. The centre of pixel x lies at 2x + 1, so
  // columns 1, 3, 5 and 7 are taken.
  down.Dc.StretchBlt(0, 0, 4, 1, stripesDc, 0, 0, 8, 1);
  for (int x = 0; x < 4; ++x) EXPECT_EQ(down.At(x, 0), static_cast<Surface::Pixel>(2 * x + 1)) << x;
}

TEST(RasterOperations, BlitWithinOneBitmapReadsThePixelsAsTheyWereBefore) {
  TBitmap bitmap(6, 1);
  for (int x = 0; x < 6; ++x) bitmap.GetSurface().Set(x, 0, static_cast<Surface::Pixel>(x + 1));
  TMemoryDC dc(bitmap);
  // Source and destination overlap by four pixels. Copying in place from left to right would
  // spread the first value and give 1 everywhere; the expected row needs the old values read
  // first.
  dc.BitBlt(1, 0, 5, 1, dc, 0, 0);
  const Surface::Pixel want[6] = {1, 1, 2, 3, 4, 5};
  for (int x = 0; x < 6; ++x) EXPECT_EQ(bitmap.GetSurface().Get(x, 0), want[x]) << "pixel " << x;
}

TEST(RasterOperations, SourceOutsideItsBitmapLeavesTheDestinationAlone) {
  TBitmap source(2, 2);
  TMemoryDC sourceDc(source);
  Canvas canvas(4, 4);
  // Destination x reads source x - 1, so 0 maps to -1 and 3 maps to 2, both outside the 2 x 2
  // source. Only the middle 2 x 2 pixels have something to read and turn black.
  canvas.Dc.BitBlt(0, 0, 4, 4, sourceDc, -1, -1);
  EXPECT_TRUE(canvas.Shows([](int x, int y) { return x >= 1 && x < 3 && y >= 1 && y < 3; },
                           0x000000, 0xFFFFFF));
}

TEST(RasterOperations, PaletteRelativeColoursDrawAsTheirRgb) {
  // PALETTERGB puts 0x02 in the top byte of the colour, which must not reach the pixel. Colours
  // hold red in the low byte, so 0x02FBFFFF is expected on the surface as 0xFFFFFB.
  const TColor yellow = PALETTERGB(255, 255, 0);
  const TColor nearWhite = 0x02FBFFFF;  // (255, 255, 251)
  struct Case {
    const char* Name;
    std::function<void(TDC&, TColor)> Draw;
  };
  const Case cases[] = {
      {"FillRect", [](TDC& dc, TColor c) { dc.FillRect(TRect(0, 0, 2, 2), TBrush(c)); }},
      {"PatBlt",
       [](TDC& dc, TColor c) {
         dc.SelectObject(TBrush(c));
         dc.PatBlt(0, 0, 2, 2);
       }},
      {"SetPixel",
       [](TDC& dc, TColor c) {
         for (int y = 0; y < 2; ++y)
           for (int x = 0; x < 2; ++x) dc.SetPixel(x, y, c);
       }},
      {"ExtTextOut background",
       [](TDC& dc, TColor c) {
         const TRect r(0, 0, 2, 2);
         dc.SetBkColor(c);
         dc.ExtTextOut(0, 0, ETO_OPAQUE, &r, "", 0);
       }},
  };
  for (const Case& c : cases)
    for (const TColor colour : {yellow, nearWhite}) {
      // The starting colour differs from both drawn ones, so a pixel that was left out is noticed.
      Canvas canvas(2, 2, 0x123456);
      c.Draw(canvas.Dc, colour);
      EXPECT_TRUE(canvas.Shows([](int, int) { return true; }, Surface::FromColor(colour.Rgb()), 0))
          << c.Name << " with " << Hex(colour);
    }
}

TEST(RasterOperations, PixelsReadBackWithOriginAndInvalidOutsideTheSurface) {
  Canvas canvas(4, 4, 0xFFFFFF, TPoint(1, 1), Region(TRect(1, 1, 3, 3)));
  // With origin (1, 1), logical (0, 0) is surface pixel (1, 1), the first one inside the clip.
  EXPECT_EQ(canvas.Dc.SetPixel(0, 0, TColor(1, 2, 3)), TColor(1, 2, 3));
  EXPECT_EQ(canvas.Dc.GetPixel(0, 0), TColor(1, 2, 3));
  EXPECT_EQ(canvas.Dc.SetPixel(5, 5, TColor::Black), CLR_INVALID) << "outside the clip";
  // Logical (2, 2) is surface (3, 3), just past the clip's exclusive edge. Reading is limited by
  // the surface and not by the clip, unlike writing.
  EXPECT_EQ(canvas.Dc.GetPixel(2, 2), TColor::White) << "outside the clip, inside the surface";
  // The four points map to -1 or 4 on one axis, one pixel beyond each side of the surface.
  for (const TPoint outside : {TPoint(-2, 0), TPoint(0, -2), TPoint(3, 0), TPoint(0, 3)})
    EXPECT_EQ(canvas.Dc.GetPixel(outside), CLR_INVALID) << outside.x << ", " << outside.y;
}

TEST(MemoryDC, DrawsOnTheSelectedBitmapUntilRestored) {
  TBitmap first(2, 2), second(2, 2);
  TMemoryDC dc(first);
  dc.FillRect(TRect(0, 0, 2, 2), TBrush(TColor::LtRed));
  EXPECT_TRUE(dc.SelectObject(second));
  dc.FillRect(TRect(0, 0, 2, 2), TBrush(TColor::LtBlue));
  // Red must survive in the first bitmap, since the blue fill came after the second one was
  // selected.
  EXPECT_EQ(first.GetSurface().Get(1, 1), 0xFF0000u);
  EXPECT_EQ(second.GetSurface().Get(1, 1), 0x0000FFu);
  TMemoryDC compatible(dc);  // a fresh device context, not a copy
  compatible.SelectObject(first);
  EXPECT_EQ(compatible.GetPixel(0, 0), TColor::LtRed);
  // Puts back the bitmap the device context had before any selection. HORZRES reports the width of
  // the selected bitmap, and the other device context keeps its own selection.
  dc.RestoreBitmap();
  EXPECT_EQ(dc.GetDeviceCaps(HORZRES), 1) << "back on the 1 x 1 stock bitmap";
  EXPECT_EQ(compatible.GetDeviceCaps(HORZRES), 2);
}

TEST(MemoryDC, SelectedBitmapOutlivesItsObject) {
  TMemoryDC dc;
  {
    TBitmap scratch(3, 3);
    dc.SelectObject(scratch);
  }
  // The TBitmap object is destroyed by now, so the selection has to keep the pixels alive. (2, 2)
  // does not exist on a 1 x 1 stock bitmap, so a valid colour there shows that the 3 x 3 one is
  // still in use.
  dc.FillRect(TRect(0, 0, 3, 3), TBrush(TColor::Black));
  EXPECT_EQ(dc.GetPixel(2, 2), TColor::Black);
}

TEST(MemoryDC, WindowLikeDeviceContextsCannotSelectBitmaps) {
  Canvas canvas(2, 2);
  TBitmap bitmap(2, 2);
  // The canvas's device context draws on a given surface, so selecting a bitmap is refused and
  // later drawing still lands on the canvas.
  EXPECT_FALSE(canvas.Dc.SelectObject(bitmap));
  canvas.Dc.FillRect(TRect(0, 0, 2, 2), TBrush(TColor::Black));
  EXPECT_EQ(bitmap.GetSurface().Get(0, 0), 0u);
  EXPECT_EQ(canvas.At(0, 0), 0u);
}

TEST(MulDiv, ScalesWithRoundingHalfAwayFromZero) {
  struct Case {
    int A, B, C, Expected;
  };
  // -16 * 96 / 72 is -21.33 and gives -21, while 1 * 3 / 2 is 1.5 and gives 2. INT_MAX * 2 / 2
  // needs a product wider than int. A zero divisor and a result that does not fit both give -1,
  // which a caller cannot tell from a true -1.
  const Case cases[] = {
      {-16, 96, 72, -21},
      {16, 96, 72, 21},
      {1, 3, 2, 2},
      {-1, 3, 2, -2},
      {1, -3, 2, -2},
      {7, 1, -2, -4},
      {-7, 1, -2, 4},
      {10, 1, 4, 3},
      {5, 1, 0, -1},
      {INT_MAX, 2, 2, INT_MAX},
      {INT_MAX, INT_MAX, 1, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MulDiv(c.A, c.B, c.C), c.Expected) << c.A << " * " << c.B << " / " << c.C;
}

}  // namespace
