// The BMP variants that authors' tools write: run-length coded, bit-field and 16-bit pixels, the
// core header, and alpha; and the damaged ones, refused with their reason.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "gdi/dib.h"
#include "gdi/picture_file.h"
#include "gdi_test_support.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"

using gdi_test::BmpParts;
using gdi_test::BuildBmp;
using gdi_test::Canvas;
using gdi_test::Hex;
using gdi_test::PackRows;

namespace {

using Bytes = std::vector<std::uint8_t>;
using Picture = std::vector<std::uint32_t>;  // 0xRRGGBB, from the top row down

constexpr std::uint32_t K = 0x000000, R = 0xFF0000, G = 0x00FF00, B = 0x0000FF, Y = 0xFFFF00,
                        W = 0xFFFFFF;
// The colour table of the hand-made palette files: indices 0 to 4.
const std::vector<std::uint32_t> kTable = {K, R, G, B, Y};

TDib Load(const std::vector<unsigned char>& bytes) { return TDib(bytes.data(), bytes.size()); }

// The file as a viewer reads it, a row at a time, its opacity over `ground`.
std::unique_ptr<TDib> Shown(const std::vector<unsigned char>& bytes, TColor ground) {
  const ScratchFolder scratch;
  const std::string path = scratch.File("picture.bmp");
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  gdi::WholeRows rows(ground);
  const std::string problem = gdi::ReadPictureRows(path, rows);
  EXPECT_EQ(problem, "");
  auto whole = rows.Take();
  return whole ? std::move(whole) : std::make_unique<TDib>(0, 0);
}

TDib LoadSample(const std::string& name) {
  const auto bytes = ReadBytes(MX_SOURCE_DIR "/tests/platform/gdi/samples/" + name);
  return TDib(bytes.data(), bytes.size());
}

// The bitmap has the picture's size and colours, read pixel by pixel and as drawn.
::testing::AssertionResult Shows(const TDib& dib, int width, const Picture& picture) {
  if (!dib.IsOK()) return ::testing::AssertionFailure() << "not loaded: " << dib.ErrorText();
  const int height = static_cast<int>(picture.size()) / width;
  if (dib.Width() != width || dib.Height() != height)
    return ::testing::AssertionFailure() << "size " << dib.Width() << " x " << dib.Height();
  Canvas canvas(width, height);
  canvas.Dc.StretchDIBits(TRect(0, 0, width, height), TRect(0, 0, width, height), dib);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const std::uint32_t want = picture[y * width + x];
      const auto read = Surface::FromColor(dib.GetPixelColor(x, y));
      if (read != want || canvas.At(x, y) != want)
        return ::testing::AssertionFailure()
               << "pixel (" << x << ", " << y << ") reads " << Hex(read) << ", draws "
               << Hex(canvas.At(x, y)) << ", expected " << Hex(want);
    }
  return ::testing::AssertionSuccess();
}

// The picture of the sample files (samples/README.md).
const Picture kRows = {R, R, R, R, R, R, R,  //
                       R, B, G, R, B, G, R,  //
                       W, W, W, K, W, W, W,  //
                       Y, Y, Y, Y, Y, Y, Y};

TEST(BmpFormats, FilesAsACommonToolWritesThemShowTheirPicture) {
  for (const char* name : {"rle8.bmp", "core-4bit.bmp", "core-24bit.bmp", "rgb565.bmp"})
    EXPECT_TRUE(Shows(LoadSample(name), 7, kRows)) << name;
}

// A 5 x 3 picture in indices of kTable, coded with every kind of code: from the bottom row, a
// run and a literal block, an end of line, a run, a delta two right and one up, a run, and the
// end of the bitmap; the pixels the delta and the end skip stay index 0.
const Picture kCodedPicture = {K, K, K, B, B,  //
                               Y, K, K, K, K,  //
                               R, R, G, B, Y};
const Bytes kRle8 = {2, 1, 0, 3, 2, 3, 4, 0, 0, 0, 1, 4, 0, 2, 2, 1, 2, 3, 0, 1};
// The same with a five-pixel literal block (three bytes and a pad byte) for the bottom row.
const Bytes kRle4 = {0, 5, 0x11, 0x23, 0x40, 0, 0, 0, 1, 0x40, 0, 2, 2, 1, 2, 0x33, 0, 1};

TEST(BmpFormats, RunLengthCodesPaintTheirPixels) {
  struct Case {
    const char* Name;
    int Bits;
    std::uint32_t Compression;
    Bytes Data;
  };
  for (const Case& c : {Case{"RLE8", 8, BI_RLE8, kRle8}, Case{"RLE4", 4, BI_RLE4, kRle4}}) {
    const TDib dib = Load(BuildBmp({5, 3, c.Bits, c.Compression, 40, {}, kTable, c.Data}));
    EXPECT_TRUE(Shows(dib, 5, kCodedPicture)) << c.Name;
    EXPECT_EQ(dib.BitsPerPixel(), c.Bits) << c.Name;
    EXPECT_EQ(dib.NumColors(), 5) << c.Name;
  }
}

TEST(BmpFormats, RunsPastTheImageAreCutAtItsEdge) {
  // A run of 255 along a 5-pixel row, a literal block of 200, a delta far beyond the top, and
  // end-of-line codes past the last row: the bottom row fills, nothing is written outside.
  Bytes data = {255, 1, 0, 0, 0, 200};
  data.insert(data.end(), 200, 2);
  data.insert(data.end(), {0, 2, 255, 255});
  for (int i = 0; i < 100; ++i) data.insert(data.end(), {0, 0});
  const TDib dib = Load(BuildBmp({5, 3, 8, BI_RLE8, 40, {}, kTable, data}));
  EXPECT_TRUE(Shows(dib, 5, {K, K, K, K, K, G, G, G, G, G, R, R, R, R, R}));
}

TEST(BmpFormats, BitFieldAndSixteenBitPixelsTakeTheirMasks) {
  struct Case {
    const char* Name;
    int Bits;
    std::uint32_t Compression;
    std::uint32_t HeaderSize;
    std::vector<std::uint32_t> Masks;
    std::vector<std::uint32_t> Stored;  // pixel values, from the top row down
    Picture Shown;
  };
  const Case cases[] = {
      // 5-6-5: a middle grey's bits repeat into the low bits of each byte.
      {"5-6-5",
       16,
       BI_BITFIELDS,
       40,
       {0xF800, 0x07E0, 0x001F},
       {0xF800, 0x07E0, 0x001F, 0x8410},
       {R, G, B, 0x848284}},
      // No masks at 16 bits: 5-5-5, the top bit unused.
      {"5-5-5", 16, BI_RGB, 40, {}, {0x7C00, 0x03E0, 0x801F, 0x4210}, {R, G, B, 0x848484}},
      // Red in the low byte, the masks inside a 56-byte header.
      {"R-G-B-X",
       32,
       BI_BITFIELDS,
       56,
       {0xFF, 0xFF00, 0xFF0000, 0},
       {0xFF, 0xFF00, 0x332211, 0},
       {R, G, 0x112233, K}},
      // Ten bits a channel: the top eight count.
      {"10-10-10",
       32,
       BI_BITFIELDS,
       40,
       {0x3FF00000, 0x000FFC00, 0x000003FF},
       {0x3FF00000, 0x000FFC00, 0x000003FF, 0x20080200},
       {R, G, B, 0x808080}},
      // Four masks after a 40-byte header; the alpha of these pixels is full.
      {"A-R-G-B 4-4-4-4",
       16,
       BI_ALPHABITFIELDS,
       40,
       {0x0F00, 0x00F0, 0x000F, 0xF000},
       {0xFF00, 0xF0F0, 0xF00F, 0xF123},
       {R, G, B, 0x112233}},
  };
  for (const Case& c : cases) {
    const Bytes rows = PackRows(2, c.Bits / 8, c.Stored);
    const TDib dib = Load(BuildBmp({2, 2, c.Bits, c.Compression, c.HeaderSize, c.Masks, {}, rows}));
    EXPECT_TRUE(Shows(dib, 2, c.Shown)) << c.Name;
    EXPECT_FALSE(dib.HasAlpha()) << c.Name;
  }
}

TEST(BmpFormats, AlphaIsBlendedOverTheGroundWhereTheFileHasIt) {
  // Opaque red, blue at opacity 127, clear, opaque white; green at 64, then clear.
  const auto rgba = ReadBytes(MX_SOURCE_DIR "/tests/platform/gdi/samples/rgba.bmp");
  EXPECT_TRUE(Load(rgba).HasAlpha());
  EXPECT_TRUE(Shows(*Shown(rgba, TColor::Black), 4, {R, 0x00007F, K, W, 0x004000, K, K, K}));
  EXPECT_TRUE(Shows(*Shown(rgba, TColor::White), 4, {R, 0x8080FF, W, W, 0xBFFFBF, W, W, W}));

  // Alpha from a 16-bit file's mask: 4 bits of 8 (0x88) over white.
  const auto sixteen = BuildBmp({1,
                                 1,
                                 16,
                                 BI_ALPHABITFIELDS,
                                 40,
                                 {0x0F00, 0x00F0, 0x000F, 0xF000},
                                 {},
                                 PackRows(1, 2, {0x8F00})});
  ASSERT_TRUE(Load(sixteen).HasAlpha());
  EXPECT_TRUE(Shows(*Shown(sixteen, TColor::White), 1, {0xFF7777}));
}

TEST(BmpFormats, PixelsWithoutAMeaningfulAlphaStayOpaque) {
  struct Case {
    const char* Name;
    std::uint32_t Compression;
    std::uint32_t HeaderSize;
    std::vector<std::uint32_t> Masks;
  };
  // The fourth bytes are 0 and 0x80, but neither file gives an alpha mask that counts: masks
  // mean nothing without bit-field compression.
  const Case cases[] = {
      {"no compression", BI_RGB, 124, {0xFF0000, 0xFF00, 0xFF, 0xFF000000}},
      {"three masks", BI_BITFIELDS, 40, {0xFF0000, 0xFF00, 0xFF}},
  };
  for (const Case& c : cases) {
    const auto file = BuildBmp({2,
                                1,
                                32,
                                c.Compression,
                                c.HeaderSize,
                                c.Masks,
                                {},
                                PackRows(2, 4, {0x00FF0000, 0x800000FF})});
    EXPECT_TRUE(Shows(Load(file), 2, {R, B})) << c.Name;
    EXPECT_FALSE(Load(file).HasAlpha()) << c.Name;
    EXPECT_TRUE(Shows(*Shown(file, TColor::White), 2, {R, B})) << c.Name;
  }
  // An alpha mask that finds only zeros: a writer that left the alpha empty.
  const auto empty = BuildBmp({2,
                               1,
                               32,
                               BI_BITFIELDS,
                               124,
                               {0xFF0000, 0xFF00, 0xFF, 0xFF000000},
                               {},
                               PackRows(2, 4, {0x00FF0000, 0x000000FF})});
  EXPECT_FALSE(Load(empty).HasAlpha());
  EXPECT_TRUE(Shows(*Shown(empty, TColor::White), 2, {R, B}));
}

TEST(BmpFormats, CoreHeaderTakesThreeByteColoursAndSixteenBitSizes) {
  // An 8-bit picture whose table holds the three entries before the pixels.
  const TDib dib = Load(BuildBmp({3,
                                  2,
                                  8,
                                  BI_RGB,
                                  12,
                                  {},
                                  {R, G, B},
                                  PackRows(3, 1,
                                           {0, 1, 2,  //
                                            2, 2, 0})}));
  EXPECT_TRUE(Shows(dib, 3, {R, G, B, B, B, R}));
  EXPECT_EQ(dib.NumColors(), 3);
}

TEST(BmpFormats, DamagedFilesAreRefusedWithTheirReason) {
  const auto rle = [](int bits, std::uint32_t compression, Bytes data, int height = 3) {
    return BuildBmp({5, height, bits, compression, 40, {}, kTable, std::move(data)});
  };
  const auto masked = [](int bits, std::vector<std::uint32_t> masks,
                         std::uint32_t compression = BI_BITFIELDS) {
    return BuildBmp({1, 1, bits, compression, 40, std::move(masks), {}, Bytes(4, 0)});
  };
  auto masksCut = masked(16, {0xF800, 0x07E0, 0x001F});
  masksCut.resize(60);
  struct Case {
    const char* Name;
    std::vector<unsigned char> Bytes;
    const char* Reason;
  };
  const Case cases[] = {
      {"no end of the bitmap", rle(8, BI_RLE8, {2, 1, 0, 0}), "run-length data cut short"},
      {"a literal block past the end", rle(8, BI_RLE8, {0, 5, 1, 2}), "run-length data cut short"},
      {"a delta cut short", rle(8, BI_RLE8, {0, 2, 1}), "run-length data cut short"},
      {"RLE8 at 4 bits", rle(4, BI_RLE8, kRle8), "RLE8 compression needs 8 bits per pixel"},
      {"RLE4 at 8 bits", rle(8, BI_RLE4, kRle4), "RLE4 compression needs 4 bits per pixel"},
      {"run-length rows top-down", rle(8, BI_RLE8, kRle8, -3), "cannot be stored top-down"},
      {"bit fields at 24 bits", masked(24, {0xFF0000, 0xFF00, 0xFF}), "need 16 or 32 bits"},
      {"a mask in two pieces", masked(16, {0xF00F, 0x07E0, 0}), "not one run of bits"},
      {"masks that overlap", masked(16, {0xF800, 0x0FE0, 0x001F}), "share bits"},
      {"alpha over the colours", masked(16, {0xF800, 0x07E0, 0x1F, 0x1}, BI_ALPHABITFIELDS),
       "share bits"},
      {"masks cut short", masksCut, "colour masks cut short"},
      {"JPEG inside", masked(24, {}, BI_JPEG), "JPEG data inside a BMP file is not read"},
      {"PNG inside", masked(24, {}, BI_PNG), "PNG data inside a BMP file is not read"},
      {"an unknown compression", masked(24, {}, 9), "unknown compression 9"},
      {"OS/2 RLE24", BuildBmp({1, 1, 24, 4, 64, {}, {}, Bytes(4, 0)}),
       "OS/2 run-length coded 24-bit pixels (RLE24) are not read"},
      {"OS/2 Huffman 1D", BuildBmp({1, 1, 1, 3, 64, {}, {0, 0xFFFFFF}, Bytes(4, 0)}),
       "OS/2 Huffman-coded 1-bit pixels are not read"},
      {"a bitmap bomb", gdi_test::RunLengthBomb(),
       "16384 x 4096 pixels is more than a picture may have"},
      {"a smaller bomb", gdi_test::RunLengthBomb(4000, 3000),
       "4000 x 3000 pixels is far more than its 2 bytes of run-length data can describe"},
      {"more pixels than a picture may have", BuildBmp({10000, 7000, 1, BI_RGB, 40, {}, {}, {}}),
       "10000 x 7000 pixels is more than a picture may have"},
  };
  for (const Case& c : cases) {
    const TDib dib = Load(c.Bytes);
    EXPECT_FALSE(dib.IsOK()) << c.Name;
    EXPECT_NE(dib.ErrorText().find(c.Reason), std::string::npos)
        << c.Name << ": " << dib.ErrorText();
    EXPECT_EQ(dib.GetPixelColor(0, 0), CLR_INVALID) << c.Name;
  }
}

}  // namespace
