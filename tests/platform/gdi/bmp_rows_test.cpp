// A BMP file read a part at a time, as the viewers read it, shows what the whole DIB shows: at
// its own size, and at other sizes as StretchDIBits or an average of its pixels draws it. The
// files take every layout that the reader unpacks, some larger than one part.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "gdi/dib.h"
#include "gdi/picture_file.h"
#include "gdi/picture_rows.h"
#include "gdi_test_support.h"
#include "support/scratch_folder.h"

using gdi_test::BuildBmp;
using gdi_test::Canvas;
using gdi_test::Hex;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Unsigned arithmetic wraps, so a seed gives the same bytes on each run and a failing pixel can be
// found again. Bits 16 to 23 are taken because the low bits of such a generator repeat after short
// periods.
Bytes Noise(std::size_t size, unsigned seed) {
  Bytes bytes(size);
  for (std::size_t i = 0; i < size; ++i) {
    seed = seed * 1103515245u + 12345u;
    bytes[i] = static_cast<std::uint8_t>(seed >> 16);
  }
  return bytes;
}

// From entry 26 on the product passes 24 bits, and BuildBmp stores its low three bytes. These
// still differ for up to 256 entries, so a wrong index shows as a wrong colour.
std::vector<std::uint32_t> Table(int entries) {
  std::vector<std::uint32_t> table;
  for (int i = 0; i < entries; ++i) table.push_back(0x0A1B2Cu * static_cast<std::uint32_t>(i));
  return table;
}

// Runs of one index along rows of `width`, coded as RLE8 with an end of line per row.
Bytes Runs(int width, int height) {
  Bytes codes;
  for (int y = 0; y < height; ++y) {
    // A width that 9 does not divide ends in a shorter run: 300 pixels take 33 runs of 9 and one
    // of 3, whose index in row 0 is 297 & 0xFF = 41. The 3 * y shifts the indices from row to row,
    // so that swapped rows show.
    for (int x = 0; x < width; x += 9)
      codes.insert(codes.end(), {static_cast<std::uint8_t>(std::min(9, width - x)),
                                 static_cast<std::uint8_t>((x + 3 * y) & 0xFF)});
    codes.insert(codes.end(), {0, 0});
  }
  codes.insert(codes.end(), {0, 1});
  return codes;
}

struct Sample {
  const char* Name;
  Bytes File;
};

// BuildBmp adds no padding, so the byte counts of the uncompressed samples are the padded row
// times the height: 701 pixels of 24 bits are 2103 bytes, stored as 2104, and 45 pixels of 1 bit
// are 6 bytes, stored as 8.
std::vector<Sample> Samples() {
  const std::vector<std::uint32_t> argb = {0xFF0000, 0xFF00, 0xFF, 0xFF000000};
  return {
      {"24-bit, larger than a part",
       BuildBmp({701, 600, 24, BI_RGB, 40, {}, {}, Noise(2104 * 600, 1)})},
      {"24-bit top-down, larger than a part",
       BuildBmp({701, -600, 24, BI_RGB, 40, {}, {}, Noise(2104 * 600, 2)})},
      {"8-bit", BuildBmp({90, 70, 8, BI_RGB, 40, {}, Table(200), Noise(92 * 70, 3)})},
      {"4-bit", BuildBmp({33, 20, 4, BI_RGB, 40, {}, Table(16), Noise(20 * 20, 4)})},
      {"1-bit", BuildBmp({45, 31, 1, BI_RGB, 40, {}, Table(2), Noise(8 * 31, 5)})},
      {"32-bit without masks", BuildBmp({50, 40, 32, BI_RGB, 40, {}, {}, Noise(200 * 40, 6)})},
      {"32-bit with alpha",
       BuildBmp({64, 48, 32, BI_BITFIELDS, 124, argb, {}, Noise(256 * 48, 7)})},
      {"16-bit 5-6-5",
       BuildBmp({37, 29, 16, BI_BITFIELDS, 40, {0xF800, 0x07E0, 0x001F}, {}, Noise(76 * 29, 8)})},
      {"RLE8", BuildBmp({300, 200, 8, BI_RLE8, 40, {}, Table(256), Runs(300, 200)})},
      {"core header", BuildBmp({17, 13, 24, BI_RGB, 12, {}, {}, Noise(52 * 13, 9)})},
  };
}

class BmpRows : public ::testing::TestWithParam<Sample> {
 protected:
  void SetUp() override {
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // test reads it.
    std::ofstream(Path, std::ios::binary)
        .write(reinterpret_cast<const char*>(GetParam().File.data()),
               static_cast<std::streamsize>(GetParam().File.size()));
    // Decodes the same bytes from memory, as the reference for what is read from the file. The
    // ASSERT keeps a test body from running on a DIB that failed to load.
    Dib = std::make_unique<TDib>(GetParam().File.data(), GetParam().File.size());
    ASSERT_TRUE(Dib->IsOK()) << Dib->ErrorText();
  }

  // Must stay before Path, whose initialiser uses it: members are initialised in order of
  // declaration.
  const ScratchFolder Scratch;
  const std::string Path = Scratch.File("picture.bmp");
  std::unique_ptr<TDib> Dib;
};

void PrintTo(const Sample& s, std::ostream* out) { *out << s.Name; }

// The colour the viewers show for DIB pixel (x, y): over black when its opacity counts.
Surface::Pixel Expected(const TDib& dib, int x, int y) {
  const Surface::Pixel colour = Surface::FromColor(dib.GetPixelColor(x, y));
  if (!dib.HasAlpha()) return colour;
  // Needs 32 bits per pixel with alpha in the highest byte. In the 64 x 48 bottom-up sample, pixel
  // (2, 0) lies in stored row 47, and its alpha is byte 256 * 47 + 4 * 2 + 3 = 12043.
  const auto* bits = static_cast<const std::uint8_t*>(dib.GetBits());
  const int row = dib.IsTopDown() ? y : dib.Height() - 1 - y;
  const std::uint32_t alpha = bits[DibRowBytes(dib.Width(), 32) * row + 4 * x + 3];
  return gdi::OverGround(colour | alpha << 24, 0, gdi::Opacity::Alpha);
}

TEST_P(BmpRows, ShowTheWholeDibsPixels) {
  gdi::WholeRows whole(TColor::Black);
  ASSERT_EQ(gdi::ReadPictureRows(Path, whole), "");
  const auto read = whole.Take();
  ASSERT_EQ(read->Width(), Dib->Width());
  ASSERT_EQ(read->Height(), Dib->Height());
  for (int y = 0; y < Dib->Height(); ++y)
    for (int x = 0; x < Dib->Width(); ++x)
      ASSERT_EQ(Hex(Surface::FromColor(read->GetPixelColor(x, y))), Hex(Expected(*Dib, x, y)))
          << "pixel (" << x << ", " << y << ")";
}

TEST_P(BmpRows, SampledAsStretchDIBitsDrawsThem) {
  for (const TSize size : {TSize(23, 17), TSize(Dib->Width() * 2 + 1, Dib->Height() + 3)}) {
    gdi::SampledRows sampled([size](TSize) { return size; }, TColor::Black);
    ASSERT_EQ(gdi::ReadPictureRows(Path, sampled), "");
    EXPECT_EQ(sampled.OwnSize(), TSize(Dib->Width(), Dib->Height()));
    const auto bitmap = sampled.Take();
    Canvas canvas(size.cx, size.cy);
    // Drawn from the rows read over black rather than from Dib, since the sampled picture has
    // black as its ground too.
    gdi::WholeRows whole(TColor::Black);
    ASSERT_EQ(gdi::ReadPictureRows(Path, whole), "");
    canvas.Dc.StretchDIBits(TRect(0, 0, size.cx, size.cy), TRect(0, 0, Dib->Width(), Dib->Height()),
                            *whole.Take());
    for (int y = 0; y < size.cy; ++y)
      for (int x = 0; x < size.cx; ++x)
        ASSERT_EQ(Hex(bitmap->GetSurface().Get(x, y)), Hex(canvas.At(x, y)))
            << size.cx << " x " << size.cy << ", pixel (" << x << ", " << y << ")";
  }
}

// Each pixel the mean of those it covers: checked against the mean worked out from the DIB.
TEST_P(BmpRows, AveragedToTheMeanOfThePixelsEachCovers) {
  const TSize size(Dib->Width() / 3 + 1, Dib->Height() / 4 + 1);
  gdi::AveragedRows averaged([size](TSize) { return size; }, TColor::Black);
  ASSERT_EQ(gdi::ReadPictureRows(Path, averaged), "");
  const auto bitmap = averaged.Take();
  for (int y = 0; y < size.cy; ++y) {
    // Neighbouring bands meet without gap or overlap, as the bottom of y is the top of y + 1: 600
    // rows in 151 bands give rows 0 to 2, then 3 to 6. The max keeps a band at one row at least,
    // so that n cannot be zero.
    const int top = y * Dib->Height() / size.cy,
              bottom = std::max(top + 1, (y + 1) * Dib->Height() / size.cy);
    for (int x = 0; x < size.cx; ++x) {
      const int left = x * Dib->Width() / size.cx,
                right = std::max(left + 1, (x + 1) * Dib->Width() / size.cx);
      std::uint64_t sum[3] = {};
      // Opacity is applied to a source pixel before it is summed, and the division below rounds
      // down per channel: 10 and 11 give 10.
      for (int sy = top; sy < bottom; ++sy)
        for (int sx = left; sx < right; ++sx)
          for (int c = 0; c < 3; ++c) sum[c] += (Expected(*Dib, sx, sy) >> (8 * c)) & 0xFF;
      const std::uint64_t n = static_cast<std::uint64_t>(bottom - top) * (right - left);
      const Surface::Pixel mean =
          static_cast<Surface::Pixel>(sum[2] / n << 16 | sum[1] / n << 8 | sum[0] / n);
      ASSERT_EQ(Hex(bitmap->GetSurface().Get(x, y)), Hex(mean))
          << "pixel (" << x << ", " << y << ")";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Layouts, BmpRows, ::testing::ValuesIn(Samples()), [](const auto& info) {
  // GoogleTest wants letters, digits and underscores in these names, so "16-bit 5-6-5" becomes
  // 16bit565. What is left must still differ between samples.
  std::string name;
  for (const char c : std::string(info.param.Name))
    if (std::isalnum(static_cast<unsigned char>(c))) name += c;
  return name;
});

}  // namespace
