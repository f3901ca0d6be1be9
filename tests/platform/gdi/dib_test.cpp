/*
 * Checks that DIBs loaded from BMP bytes, files and registered resources, or made in memory, give
 * the right colours when read by pixel, turned into a bitmap or drawn, and that damaged input is
 * refused. Most images come from one formula: Image passes Index or ExpectedColour to MakeBmp, and
 * the tests work out the wanted colour from the same functions, so a change to the formula moves
 * both sides together. Special cases, such as short tables or row order, build their own few
 * pixels. Bitmap resources outlive the call that registers them, so their test removes them again.
 */
#include "gdi/dib.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "gdi/bitmap.h"
#include "gdi/bitmap_resources.h"
#include "gdi/dc.h"
#include "gdi/palette.h"
#include "gdi_test_support.h"
#include "support/scratch_folder.h"

using gdi_test::Canvas;
using gdi_test::Hex;
using gdi_test::MakeBmp;
using gdi_test::Put16;
using gdi_test::Put32;

namespace {

// Five colours of a small table; pixel (x, y) of the test images uses entry (x + 2y) mod n.
const std::vector<std::uint32_t> kTable = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00};

// Colors is the number of colour-table entries. It may be fewer than the depth allows, as 5 for 8
// bits, and is 0 for 24 and 32 bits, which store colours directly.
struct Depth {
  int Bits;
  int Colors;
};

// Needs colors above 0, so callers ask for an index at depths up to 8 bits. With 5 colours a row
// starts two entries after the one above, so swapped rows show: pixel (3, 2) gets 7 mod 5 = 2.
std::uint32_t Index(int x, int y, int colors) {
  return static_cast<std::uint32_t>((x + 2 * y) % colors);
}

// The three channels grow at different rates, so that swapped channels show: pixel (2, 1) is
// 0x306090 + 0x010101 = 0x316191.
std::uint32_t ExpectedColour(const Depth& d, int x, int y) {
  if (d.Bits <= 8) return kTable[Index(x, y, d.Colors)];
  return static_cast<std::uint32_t>(0x102030 * (x + 1) + 0x010101 * y) & 0xFFFFFF;
}

std::vector<unsigned char> Image(const Depth& d, int w, int h, bool topDown) {
  const std::vector<std::uint32_t> table(kTable.begin(),
                                         kTable.begin() + (d.Bits <= 8 ? d.Colors : 0));
  return MakeBmp(
      w, h, d.Bits, table,
      [&](int x, int y) { return d.Bits <= 8 ? Index(x, y, d.Colors) : ExpectedColour(d, x, y); },
      topDown);
}

// A colour as a pixel of a surface (0xRRGGBB) from the 0xRRGGBB value used in the tables.
TColor AsColor(std::uint32_t rgb) { return TColor(rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF); }

TEST(Dib, LoadsEveryDepthInBothRowOrders) {
  const Depth depths[] = {{1, 2}, {4, 5}, {8, 5}, {24, 0}, {32, 0}};
  const int w = 7, h = 3;  // odd width: rows are padded
  for (const Depth& d : depths)
    for (const bool topDown : {false, true}) {
      const std::string what = std::to_string(d.Bits) + " bits" + (topDown ? " top-down" : "");
      const auto bytes = Image(d, w, h, topDown);
      TDib dib(bytes.data(), bytes.size());
      ASSERT_TRUE(dib.IsOK()) << what << ": " << dib.ErrorText();
      EXPECT_EQ(dib.Width(), w) << what;
      EXPECT_EQ(dib.Height(), h) << what;
      EXPECT_EQ(dib.BitsPerPixel(), d.Bits) << what;
      EXPECT_EQ(dib.NumColors(), d.Colors) << what;
      EXPECT_EQ(dib.Usage(), DIB_RGB_COLORS) << what;
      TBitmap bitmap(dib);
      Canvas canvas(w, h);
      // The result is the number of rows drawn, h; for a DIB that failed to load,
      // HostileFilesFailToLoad expects 0.
      EXPECT_EQ(canvas.Dc.StretchDIBits(TRect(0, 0, w, h), TRect(0, 0, w, h), dib), h) << what;
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          const std::uint32_t want = ExpectedColour(d, x, y);
          const std::string where =
              what + " pixel (" + std::to_string(x) + ", " + std::to_string(y) + ")";
          ASSERT_EQ(dib.GetPixelColor(x, y), AsColor(want)) << where;
          ASSERT_EQ(Hex(bitmap.GetSurface().Get(x, y)), Hex(want)) << where << " of the bitmap";
          ASSERT_EQ(Hex(canvas.At(x, y)), Hex(want)) << where << " drawn";
        }
    }
}

TEST(Dib, LoadsFromAFileAndFailsCleanlyWithoutOne) {
  const ScratchFolder scratch;
  const auto path = scratch.Folder() / "gdi_test_load.bmp";
  const auto bytes = Image({8, 5}, 4, 4, false);
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  TDib loaded(path.c_str());
  EXPECT_TRUE(loaded.IsOK()) << loaded.ErrorText();
  EXPECT_EQ(loaded.GetPixelColor(3, 3), AsColor(ExpectedColour({8, 5}, 3, 3)));
  std::filesystem::remove(path);
  TDib missing(path.c_str());
  EXPECT_FALSE(missing.IsOK());
  EXPECT_NE(missing.ErrorText().find("does not exist"), std::string::npos) << missing.ErrorText();
  EXPECT_EQ(missing.Width(), 0);
  EXPECT_FALSE(TBitmap(missing).IsOK());
}

TEST(Dib, HostileFilesFailToLoad) {
  // The file has 90 bytes: 54 of headers, 20 of colour table and 16 of pixels. So a cut at 30
  // falls in the header, one at 60 in the table, and losing one byte leaves the last stored row
  // short.
  const auto good = Image({8, 5}, 4, 4, false);
  struct Case {
    const char* Name;
    std::function<void(std::vector<unsigned char>&)> Spoil;
  };
  // The fields changed are the pixel offset at 10, header size at 14, width at 18, height at 22,
  // planes at 26, bits per pixel at 28 and colours used at 46. Read as a 12-byte core header, the
  // same bytes give width 4 but height 0. 0x10000 x 0x10000 pixels is 2 to the power 32, which
  // wraps to 0 in 32 bits, and height 0x80000000 has no positive counterpart in a signed 32-bit
  // value.
  const Case cases[] = {
      {"empty", [](auto& b) { b.clear(); }},
      {"cut inside the header", [](auto& b) { b.resize(30); }},
      {"cut inside the colour table", [](auto& b) { b.resize(60); }},
      {"last pixel byte missing", [](auto& b) { b.pop_back(); }},
      {"not BM", [](auto& b) { b[0] = 'X'; }},
      {"pixel offset past the end", [](auto& b) { Put32(b, 10, 0x7FFFFFF0); }},
      {"pixel offset inside the header", [](auto& b) { Put32(b, 10, 20); }},
      {"header size 12", [](auto& b) { Put32(b, 14, 12); }},
      {"header size beyond the file", [](auto& b) { Put32(b, 14, 0xFFFFFFF0); }},
      {"width 0", [](auto& b) { Put32(b, 18, 0); }},
      {"negative width", [](auto& b) { Put32(b, 18, static_cast<std::uint32_t>(-4)); }},
      {"height 0", [](auto& b) { Put32(b, 22, 0); }},
      {"smallest height", [](auto& b) { Put32(b, 22, 0x80000000u); }},
      {"absurd size", [](auto& b) { Put32(b, 18, 1u << 30), Put32(b, 22, 1u << 30); }},
      {"size overflowing 32 bits", [](auto& b) { Put32(b, 18, 0x10000), Put32(b, 22, 0x10000); }},
      {"two planes", [](auto& b) { Put16(b, 26, 2); }},
      {"2 bits per pixel", [](auto& b) { Put16(b, 28, 2); }},
      {"7 bits per pixel", [](auto& b) { Put16(b, 28, 7); }},
      {"257 colours for 8 bits", [](auto& b) { Put32(b, 46, 257); }},
      {"4 billion colours", [](auto& b) { Put32(b, 46, 0xFFFFFFFF); }},
  };
  for (const Case& c : cases) {
    auto bytes = good;
    c.Spoil(bytes);
    TDib dib(bytes.data(), bytes.size());
    EXPECT_FALSE(dib.IsOK()) << c.Name;
    EXPECT_FALSE(dib.ErrorText().empty()) << c.Name;
    // A DIB that failed to load must still answer: with an invalid colour here, and with no rows
    // drawn below.
    EXPECT_EQ(dib.GetPixelColor(0, 0), CLR_INVALID) << c.Name;
    Canvas canvas(4, 4);
    EXPECT_EQ(canvas.Dc.StretchDIBits(TRect(0, 0, 4, 4), TRect(0, 0, 4, 4), dib), 0) << c.Name;
  }
}

// An index past the table is no reason to refuse the file: the DIB loads, and both the pixel
// lookup and the bitmap give black for it.
TEST(Dib, IndicesBeyondAShortColourTableDrawBlack) {
  // Three colours in the table, yet a pixel says 200.
  const auto bytes = MakeBmp(2, 1, 8, {0xFF0000, 0x00FF00, 0x0000FF},
                             [](int x, int) { return x == 0 ? 2u : 200u; });
  TDib dib(bytes.data(), bytes.size());
  ASSERT_TRUE(dib.IsOK()) << dib.ErrorText();
  EXPECT_EQ(dib.NumColors(), 3);
  EXPECT_EQ(dib.GetPixelColor(0, 0), TColor(0, 0, 255));
  EXPECT_EQ(dib.GetPixelColor(1, 0), TColor::Black);
  EXPECT_EQ(TBitmap(dib).GetSurface().Get(1, 0), 0u);
}

TEST(Dib, SourceRowsOfABottomUpDibCountFromTheBottom) {
  // Four rows, top to bottom red, green, blue, yellow; copy the one-row source rectangle at y 0.
  for (const bool topDown : {false, true}) {
    const auto bytes = MakeBmp(
        1, 4, 24, {}, [](int, int y) { return kTable[1 + y]; }, topDown);
    TDib dib(bytes.data(), bytes.size());
    Canvas canvas(1, 1);
    // Source row 0 is the first stored row: red in the top-down file, but yellow, the bottom of
    // the picture, in the other.
    canvas.Dc.StretchDIBits(TRect(0, 0, 1, 1), TRect(0, 0, 1, 1), dib);
    EXPECT_EQ(Hex(canvas.At(0, 0)), Hex(topDown ? kTable[1] : kTable[4]))
        << (topDown ? "top-down" : "bottom-up");
  }
}

TEST(Dib, PaletteIndexColourTablesTakeTheSelectedPalette) {
  TDib dib(2, 1, 8);
  BITMAPINFO info = *dib.GetInfo();
  info.bmiColors[0] = RGBQUAD{1, 0, 0, 0};  // palette entry 1
  info.bmiColors[1] = RGBQUAD{2, 0, 0, 0};  // palette entry 2
  // Pixel 0 keeps index 0 and so takes palette entry 1, red; pixel 1 gets index 1, which leads to
  // palette entry 2, blue. The colour table holds palette positions here, not colours.
  dib.SetPixelIndex(1, 0, 1);
  const PALETTEENTRY entries[3] = {{0, 0, 0, 0}, {255, 0, 0, 0}, {0, 0, 255, 0}};
  TPalette palette(entries, 3);
  Canvas canvas(2, 1);
  canvas.Dc.SelectObject(palette);
  EXPECT_EQ(canvas.Dc.RealizePalette(), 3);
  canvas.Dc.StretchDIBits(0, 0, 2, 1, 0, 0, 2, 1, dib.GetBits(), info, DIB_PAL_COLORS, SRCCOPY);
  EXPECT_EQ(Hex(canvas.At(0, 0)), Hex(0xFF0000));
  EXPECT_EQ(Hex(canvas.At(1, 0)), Hex(0x0000FF));
  canvas.Dc.RestorePalette();
  EXPECT_EQ(canvas.Dc.RealizePalette(), 0);
}

TEST(Dib, MadeFromPixelsInMemory) {
  TDib icon(3, 2, 4);
  ASSERT_TRUE(icon.IsOK());
  EXPECT_EQ(icon.NumColors(), 16);
  icon.SetColor(5, TColor(10, 20, 30));
  icon.SetPixelIndex(2, 1, 5);
  EXPECT_EQ(icon.GetPixelIndex(2, 1), 5);
  EXPECT_EQ(icon.GetPixelColor(2, 1), TColor(10, 20, 30));
  EXPECT_EQ(icon.GetPixelColor(1, 1), TColor::Black);

  Surface picture(2, 2, 0x336699);
  picture.Set(1, 0, 0xABCDEF);
  TDib copy(picture);
  EXPECT_EQ(copy.BitsPerPixel(), 24);
  EXPECT_EQ(copy.GetPixelColor(1, 0), TColor(0xAB, 0xCD, 0xEF));
  EXPECT_EQ(copy.GetPixelColor(0, 1), TColor(0x33, 0x66, 0x99));
  EXPECT_EQ(copy.GetPixelColor(2, 0), CLR_INVALID);

  EXPECT_FALSE(TDib(0, 5, 24).IsOK());
  // This constructor refuses 16 bits per pixel, although BMP files of that depth can be loaded.
  EXPECT_FALSE(TDib(5, 5, 16).IsOK());
}

TEST(BitmapResources, AreFoundByModuleAndNameWithoutRegardToCase) {
  // The addresses of two locals serve as module handles, as they are sure to differ.
  int moduleA = 0, moduleB = 0;
  RegisterBitmapResource(&moduleA, "UpperLeftCorner", Image({8, 5}, 10, 10, false));
  RegisterBitmapResource(&moduleB, "UpperLeftCorner", Image({24, 0}, 3, 2, false));
  EXPECT_EQ(TDib(&moduleA, "upperleftcorner").Width(), 10);
  EXPECT_EQ(TDib(&moduleB, "UPPERLEFTCORNER").Width(), 3);
  TBitmap corner(&moduleA, "UpperLeftCorner");
  EXPECT_TRUE(corner.IsOK());
  EXPECT_EQ(Hex(corner.GetSurface().Get(1, 1)), Hex(ExpectedColour({8, 5}, 1, 1)));
  EXPECT_FALSE(TDib(&moduleA, "LowerLeftCorner").IsOK());
  // Removing one module's pictures must leave those of the other, even under the same name.
  UnregisterBitmapResources(&moduleA);
  EXPECT_FALSE(TBitmap(&moduleA, "UpperLeftCorner").IsOK());
  EXPECT_TRUE(TDib(&moduleB, "UpperLeftCorner").IsOK());
  // The registration is not tied to this test's scope, so it is removed before the address it is
  // filed under goes out of use.
  UnregisterBitmapResources(&moduleB);
}

}  // namespace
