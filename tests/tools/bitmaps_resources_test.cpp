// The module's own resources as the module finds them once RegisterModuleResources has run:
// the eight frame bitmaps of the media menu and the text cursor.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <sstream>
#include <string>

#include "entry/module_resources.h"
#include "gdi/bitmap.h"
#include "gdi/dib.h"
#include "gdi/png.h"
#include "win/cursor.h"

namespace {

// Checks that registered resources can be found by name under a module handle and hold the
// expected pixels. The fixture registers them before a test and removes them afterwards. Expected
// bitmap pixels come from one drawing: an entry of kFrameBitmaps mirrors the coordinates, kCorner
// or a simple sum gives a band number, and kBand turns the number into a colour. The cursor is
// judged by pixel counts and outlines, and an enlarged PNG is written besides.
const int kModuleTag = 0;
// The handle is just the address of kModuleTag. Its value is not read here; being an object of its
// own gives it an address that no other object shares.
const HINSTANCE kModule = &kModuleTag;

class ModuleResources : public ::testing::Test {
 protected:
  void SetUp() override { RegisterModuleResources(kModule); }
  // Also runs after the test that has already unregistered the module itself, so a second removal
  // has to be harmless.
  void TearDown() override { UnregisterModuleResources(kModule); }
};

// The index is the band number: 1 is the outermost line of the frame and 10 the innermost. The
// edge bitmaps start at band 1, so they never show entry 0.
const std::array<TColor, 11> kBand = {
    TColor(178, 178, 178),  // 0: the cut-out grey outside the rounded outline
    TColor(0, 76, 63),     TColor(51, 153, 127),  TColor(153, 255, 255), TColor(110, 183, 153),
    TColor(51, 102, 63),   TColor(160, 160, 160), TColor(192, 192, 192), TColor(215, 215, 215),
    TColor(229, 229, 229), TColor(244, 244, 244),
};

// The upper-left corner as drawn for the menu; 0 is the cut-out grey.
const char* const kCorner[10] = {
    "0 0 0 1 1 1 1 1 1 1", "0 1 1 1 2 2 2 2 2 2",  "0 1 2 2 2 3 3 3 3 3", "1 1 2 3 3 3 4 4 4 4",
    "1 2 2 3 4 4 4 5 5 5", "1 2 3 3 4 5 5 5 6 6",  "1 2 3 4 4 5 6 7 7 7", "1 2 3 4 5 5 7 7 8 8",
    "1 2 3 4 5 6 7 8 8 9", "1 2 3 4 5 6 7 8 9 10",
};

// Parses x + 1 numbers from row y and returns the last one. Parsing is needed because band 10 has
// two digits, so a character index would not do. CornerBand(4, 3) reads 1 1 2 3 3 and gives 3.
// Both arguments must lie in 0 to 9, as y indexes kCorner unchecked.
int CornerBand(int x, int y) {
  std::istringstream row(kCorner[y]);
  int band = 0;
  for (int i = 0; i <= x; ++i) row >> band;
  return band;
}

// Which band a pixel of each bitmap shows, given the pixel.
struct Expected {
  const char* Name;
  int (*BandAt)(int x, int y);
};

// One drawing serves four corners through 9 - x and 9 - y: the upper-right pixel (9, 0) reads
// CornerBand(0, 0), which is 0. The edges run over all ten bands: x = 0 is band 1 on the left edge
// and band 10 on the right.
const Expected kFrameBitmaps[] = {
    {"UpperLeftCorner", [](int x, int y) { return CornerBand(x, y); }},
    {"LowerLeftCorner", [](int x, int y) { return CornerBand(x, 9 - y); }},
    {"UpperRightCorner", [](int x, int y) { return CornerBand(9 - x, y); }},
    {"LowerRightCorner", [](int x, int y) { return CornerBand(9 - x, 9 - y); }},
    {"LeftVerticalEdge", [](int x, int) { return x + 1; }},
    {"RightVerticalEdge", [](int x, int) { return 10 - x; }},
    {"UpperHorizontalEdge", [](int, int y) { return y + 1; }},
    {"LowerHorizontalEdge", [](int, int y) { return 10 - y; }},
};

// The cursor eight times its size on grey, for a person to look at.
void WriteEnlarged(const win::Cursor& cursor, const std::filesystem::path& path) {
  constexpr int kScale = 8;
  // Indexed by the value of cursor.At, so the order of the colours must follow the numbering of
  // the cursor's pixel kinds.
  constexpr Surface::Pixel kShown[] = {0x8090A0, 0x000000, 0xFFFFFF, 0xFF00FF};
  Surface picture(cursor.Width * kScale, cursor.Height * kScale);
  // Cursor pixel (2, 1) becomes the rectangle from (16, 8) to (24, 16).
  for (int y = 0; y < cursor.Height; ++y)
    for (int x = 0; x < cursor.Width; ++x)
      picture.Fill({x * kScale, y * kScale, (x + 1) * kScale, (y + 1) * kScale},
                   kShown[cursor.At(x, y)]);
  std::filesystem::create_directories(path.parent_path());
  WritePng(picture, picture.Bounds(), path.string());
}

// Lists red, green and blue for failure messages; no check compares this string.
std::string Hex(TColor c) {
  std::ostringstream out;
  out << "(" << c.Red() << ", " << c.Green() << ", " << c.Blue() << ")";
  return out.str();
}

TEST_F(ModuleResources, FrameBitmapsAreTenByTenWithEightBitsAndAFullColourTable) {
  for (const Expected& bitmap : kFrameBitmaps) {
    SCOPED_TRACE(bitmap.Name);
    const TDib dib(kModule, bitmap.Name);
    ASSERT_TRUE(dib.IsOK()) << dib.ErrorText();
    EXPECT_EQ(dib.Width(), 10);
    EXPECT_EQ(dib.Height(), 10);
    EXPECT_EQ(dib.BitsPerPixel(), 8);
    EXPECT_EQ(dib.NumColors(), 256);
    // Loads the same name a second time through TBitmap, so both ways of loading are covered.
    const TBitmap device(kModule, bitmap.Name);
    EXPECT_TRUE(device.IsOK());
    EXPECT_EQ(device.Width(), 10);
  }
}

TEST_F(ModuleResources, FrameBitmapsShowTheBandsCornersAndMirrorings) {
  for (const Expected& bitmap : kFrameBitmaps) {
    const TDib dib(kModule, bitmap.Name);
    ASSERT_TRUE(dib.IsOK()) << bitmap.Name;
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 10; ++x) {
        // In UpperLeftCorner, pixel (4, 3) has band 3, so the colour wanted is (153, 255, 255).
        // BandAt must stay within 0 to 10, the indices of kBand.
        const TColor want = kBand[bitmap.BandAt(x, y)];
        const TColor got = dib.GetPixelColor(x, y);
        EXPECT_EQ(got.Rgb(), want.Rgb())
            << bitmap.Name << " pixel (" << x << ", " << y << ") is " << Hex(got) << ", want band "
            << bitmap.BandAt(x, y) << " " << Hex(want);
      }
  }
}

// The menu keeps the screen's colour at exactly these five pixels of each corner.
TEST_F(ModuleResources, CornerCutOutsAreTheFivePixelsTheMenuTakesFromTheScreen) {
  struct Corner {
    const char* Name;
    std::array<POINT, 5> CutOuts;
  };
  const Corner corners[] = {
      {"UpperLeftCorner", {{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {0, 2}}}},
      {"UpperRightCorner", {{{9, 0}, {8, 0}, {7, 0}, {9, 1}, {9, 2}}}},
      {"LowerLeftCorner", {{{0, 9}, {1, 9}, {2, 9}, {0, 8}, {0, 7}}}},
      {"LowerRightCorner", {{{9, 9}, {8, 9}, {7, 9}, {9, 8}, {9, 7}}}},
  };
  for (const Corner& corner : corners) {
    const TDib dib(kModule, corner.Name);
    int grey = 0;
    // Counting catches a sixth grey pixel, and the loop over CutOuts catches a misplaced one.
    // Neither check is enough without the other.
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 10; ++x) grey += dib.GetPixelColor(x, y).Rgb() == kBand[0].Rgb();
    EXPECT_EQ(grey, 5) << corner.Name;
    for (const POINT& p : corner.CutOuts)
      EXPECT_EQ(dib.GetPixelColor(p.x, p.y).Rgb(), kBand[0].Rgb())
          << corner.Name << " (" << p.x << ", " << p.y << ")";
  }
}

TEST_F(ModuleResources, HotwordCursorIsAMonochromeArrowWithABookAtItsLowerRight) {
  const HCURSOR cursor = LoadCursor(kModule, "HOTWORD_CUR");
  ASSERT_NE(cursor, nullptr);
  EXPECT_EQ(cursor->Width, 32);
  EXPECT_EQ(cursor->Height, 32);
  EXPECT_EQ(cursor->HotSpot, TPoint(0, 0));
  EXPECT_EQ(cursor->At(0, 0), win::Cursor::Black) << "the hot spot is the arrow's tip";
  int quarter[2][2] = {};  // shown pixels in each quarter, [bottom][right]
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const win::Cursor::Pixel p = cursor->At(x, y);
      ASSERT_NE(p, win::Cursor::Invert) << "pixel (" << x << ", " << y << ") inverts";
      // The comparisons act as 0 or 1: pixel (20, 5) counts in quarter[0][1], the upper right. A
      // quarter has 16 * 16 = 256 pixels, which gives the scale for the limits 40 and 60.
      quarter[y >= 16][x >= 16] += p != win::Cursor::Clear;
    }
  EXPECT_GT(quarter[0][0], 40) << "the arrow fills the upper-left quarter";
  EXPECT_EQ(quarter[0][1], 0) << "nothing to the right of the arrow";
  EXPECT_GT(quarter[1][1], 60) << "the book lies at the lower right";
  // The count checks above use EXPECT, so the picture is still written for inspection when one of
  // them fails.
  WriteEnlarged(*cursor, std::filesystem::path(MX_BIN_DIR).parent_path() / "test-scratch" /
                             "bitmaps" / "hotword-cursor.png");
  // The head's two edges leave the tip along the top and the left; the shaft runs from it down
  // the diagonal towards the book.
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(cursor->At(i, 0), win::Cursor::Black) << "top edge, column " << i;
    EXPECT_EQ(cursor->At(0, i), win::Cursor::Black) << "left edge, row " << i;
  }
  // Black and white both pass here, since the inside of the arrow may differ from its outline.
  for (int i = 0; i < 13; ++i)
    EXPECT_NE(cursor->At(i, i), win::Cursor::Clear) << "diagonal, pixel " << i;
}

TEST_F(ModuleResources, UnregisteringRemovesBitmapsAndCursor) {
  UnregisterModuleResources(kModule);
  EXPECT_FALSE(TDib(kModule, "UpperLeftCorner").IsOK());
  EXPECT_EQ(LoadCursor(kModule, "HOTWORD_CUR"), nullptr);
}

}  // namespace
