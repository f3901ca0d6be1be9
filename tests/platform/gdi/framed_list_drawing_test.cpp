// The drawing a framed list of icon lines does: edge bitmaps stretched over bands through a
// memory device context with a palette, corners copied 1:1 with pixels read from the screen
// and written back, and a line of text and icon with the icon's background masked out.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "gdi/bitmap.h"
#include "gdi/dc.h"
#include "gdi/dib.h"
#include "gdi/font.h"
#include "gdi/memory_dc.h"
#include "gdi/palette.h"
#include "gdi_test_support.h"

using gdi_test::Canvas;
using gdi_test::Hex;
using gdi_test::MakeBmp;

namespace {

const PALETTEENTRY kEntries[2] = {{0, 0, 0, 0}, {255, 255, 255, 0}};

// A 10 x 10 bitmap of 8 bits per pixel with a 256-entry table: row y shows band y (0x0A0000 * y
// + 0x20), the edge of a frame from the outside in.
TDib EdgeDib() {
  std::vector<std::uint32_t> table(256, 0);
  for (int i = 0; i < 10; ++i) table[i] = static_cast<std::uint32_t>(0x0A0000 * i + 0x20);
  const auto bytes =
      MakeBmp(10, 10, 8, table, [](int, int y) { return static_cast<std::uint32_t>(y); });
  return TDib(bytes.data(), bytes.size());
}

TEST(FramedListDrawing, EdgeStretchedOverItsBandAndCornerKeepsTheScreenPixelsItSaved) {
  TDib edgeDib = EdgeDib();
  ASSERT_TRUE(edgeDib.IsOK()) << edgeDib.ErrorText();
  TBitmap edge(edgeDib);
  TBitmap corner(3, 3);
  corner.GetSurface().Fill(TRect(0, 0, 3, 3), 0x00FF00);

  // The window's client area is (2, 1) to (42, 21) of a screen that shows grey.
  Surface screen(44, 22, 0x808080);
  screen.Set(2, 1, 0x123456);
  HDC screenHandle = CreateSurfaceDC(screen, TPoint(0, 0), Region(screen.Bounds()));
  HDC clientHandle = CreateSurfaceDC(screen, TPoint(2, 1), Region(TRect(2, 1, 42, 21)));
  {
    TDC screenDc(screenHandle);
    TDC dc(clientHandle);
    TMemoryDC memory(dc);
    TPalette palette(kEntries, 2);
    memory.SelectObject(palette, false);
    EXPECT_EQ(memory.RealizePalette(), 2);

    memory.SelectObject(edge);
    EXPECT_TRUE(dc.StretchBlt(10, 0, 20, 10, memory, 0, 0, 10, 10, SRCCOPY));
    memory.RestoreBitmap();

    const TColor saved = screenDc.GetPixel(2 + 0, 1 + 0);
    memory.SelectObject(corner);
    EXPECT_TRUE(dc.BitBlt(0, 0, 3, 3, memory, 0, 0, SRCCOPY));
    memory.RestoreBitmap();
    EXPECT_EQ(dc.SetPixel(0, 0, saved), TColor(0x563412));
  }
  DeleteSurfaceDC(clientHandle);
  DeleteSurfaceDC(screenHandle);

  for (int y = 0; y < 22; ++y)
    for (int x = 0; x < 44; ++x) {
      Surface::Pixel want = 0x808080;
      if (x >= 12 && x < 32 && y >= 1 && y < 11)
        want = 0x0A0000 * static_cast<unsigned>(y - 1) + 0x20;
      if (x >= 2 && x < 5 && y >= 1 && y < 4) want = 0x00FF00;
      if (x == 2 && y == 1) want = 0x123456;
      ASSERT_EQ(Hex(screen.Get(x, y)), Hex(want)) << "pixel (" << x << ", " << y << ")";
    }
}

TEST(FramedListDrawing, LineOfTextAndMaskedIconRestoresBrushAndBitmap) {
  // A 4 x 2 icon of 4 bits per pixel: its left half is background (index 1, white), its right
  // half the icon's own red (index 2). The mask is black where the background is.
  TDib icon(4, 2, 4);
  icon.SetColor(1, TColor::White);
  icon.SetColor(2, TColor::LtRed);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) icon.SetPixelIndex(x, y, x < 2 ? 1 : 2);
  TBitmap mask(4, 2);
  mask.GetSurface().Fill(TRect(2, 0, 4, 2), 0xFFFFFF);

  const TColor background = 0x02000000;  // palette-relative black
  const TRect line(0, 0, 30, 6);
  Canvas canvas(32, 8, 0x123456);
  TPalette palette(kEntries, 2);
  canvas.Dc.SelectObject(palette, false);
  canvas.Dc.RealizePalette();
  canvas.Dc.SetBkColor(background);
  canvas.Dc.SetTextColor(0x02FBFFFF);
  canvas.Dc.ExtTextOut(10, 0, ETO_OPAQUE | ETO_CLIPPED, &line, "", 0);
  const TRect iconRect(1, 2, 5, 4);
  EXPECT_EQ(canvas.Dc.StretchDIBits(iconRect.left, iconRect.top, 4, 2, 0, 0, 4, 2, icon.GetBits(),
                                    *icon.GetInfo(), icon.Usage(), SRCCOPY),
            2);
  TBrush brush(background);
  canvas.Dc.SelectObject(brush);
  TMemoryDC maskDc(canvas.Dc);
  maskDc.SelectObject(mask);
  EXPECT_TRUE(canvas.Dc.BitBlt(iconRect.left, iconRect.top, 4, 2, maskDc, 0, 0, 0x00B8074A));
  canvas.Dc.RestoreBrush();
  maskDc.RestoreBitmap();

  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 32; ++x) {
      Surface::Pixel want = line.Contains({x, y}) ? 0x000000 : 0x123456;
      if (iconRect.Contains({x, y}) && x >= iconRect.left + 2) want = 0xFF0000;
      ASSERT_EQ(Hex(canvas.At(x, y)), Hex(want)) << "pixel (" << x << ", " << y << ")";
    }
  // The device context's own white brush is back, and the mask's device context is on its
  // stock bitmap again.
  canvas.Dc.PatBlt(31, 7, 1, 1);
  EXPECT_EQ(Hex(canvas.At(31, 7)), Hex(0xFFFFFF));
  EXPECT_EQ(maskDc.GetDeviceCaps(HORZRES), 1);
}

}  // namespace
