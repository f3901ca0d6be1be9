// Checking a picture file from its headers says what loading it says: for whole files of every
// kind, the same files cut short at many lengths or with bytes to spare, and files that are
// missing or no files.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "gdi/dib.h"
#include "gdi_test_support.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"

using gdi_test::BmpParts;
using gdi_test::BuildBmp;

namespace {

using Bytes = std::vector<std::uint8_t>;

// The factor 7 is odd, so 256 bytes in a row all differ before the pattern repeats: 3, 10, 17 and
// so on, with 255 followed by 6.
Bytes Pattern(std::size_t size) {
  Bytes bytes(size);
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
  return bytes;
}

std::vector<std::uint32_t> Table(int entries) {
  std::vector<std::uint32_t> table;
  for (int i = 0; i < entries; ++i) table.push_back(0x010203u * static_cast<std::uint32_t>(i));
  return table;
}

// A picture coded in runs: each row one literal block of `width` (even, below 256) indices.
Bytes LiteralRows(int width, int height) {
  Bytes codes;
  for (int y = 0; y < height; ++y) {
    // In RLE8 a zero and a count from 3 up open a literal block; lower counts are escape codes. An
    // odd count would need a padding byte, hence the even width. For 200 x 40 a row takes 2 + 200
    // + 2 bytes and the file 9,240, so the cuts near 4096 fall among the codes.
    codes.insert(codes.end(), {0, static_cast<std::uint8_t>(width)});
    const Bytes row = Pattern(static_cast<std::size_t>(width));
    codes.insert(codes.end(), row.begin(), row.end());
    codes.insert(codes.end(), {0, 0});
  }
  codes.insert(codes.end(), {0, 1});
  return codes;
}

struct Sample {
  const char* Name;
  Bytes Data;
  bool Loads = true;  // whole
};

std::vector<Sample> Samples() {
  std::vector<Sample> samples;
  for (const char* name : {"rle8.bmp", "core-4bit.bmp", "core-24bit.bmp", "rgb565.bmp", "rgba.bmp"})
    samples.push_back(
        {name, ReadBytes(MX_SOURCE_DIR "/tests/platform/gdi/samples/" + std::string(name))});
  // The pointers masks and masks + 4 in braces below select the vector's range constructor, which
  // copies the four values.
  const std::uint32_t masks[] = {0xFF0000, 0xFF00, 0xFF, 0xFF000000};
  samples.push_back(
      {"8-bit, full table", BuildBmp({80, 80, 8, BI_RGB, 40, {}, Table(256), Pattern(80 * 80)})});
  samples.push_back(
      {"24-bit, top-down", BuildBmp({50, -50, 24, BI_RGB, 40, {}, {}, Pattern(152 * 50)})});
  samples.push_back({"1-bit", BuildBmp({33, 9, 1, BI_RGB, 40, {}, Table(2), Pattern(8 * 9)})});
  samples.push_back(
      {"32-bit, alpha mask in a long header",
       BuildBmp({30, 30, 32, BI_BITFIELDS, 124, {masks, masks + 4}, {}, Pattern(4 * 30 * 30)})});
  samples.push_back(
      {"16-bit, masks after the header",
       BuildBmp({20, 20, 16, BI_BITFIELDS, 40, {0xF800, 0x07E0, 0x001F}, {}, Pattern(40 * 20)})});
  // The pixels start at byte 14 + 5000 = 5014, so the cuts around 4096 fall inside the header.
  samples.push_back({"a header longer than what is read first",
                     BuildBmp({4, 4, 24, BI_RGB, 5000, {}, {}, Pattern(48)})});
  // The codes are a literal block 1 1 2 3 4 with a padding byte, an end of line, a run of one 4, a
  // jump two right and one row on, a run of two 3s that ends at the fifth pixel, and the end of
  // the bitmap.
  samples.push_back(
      {"RLE4", BuildBmp({5,
                         3,
                         4,
                         BI_RLE4,
                         40,
                         {},
                         Table(16),
                         {0, 5, 0x11, 0x23, 0x40, 0, 0, 0, 1, 0x40, 0, 2, 2, 1, 2, 0x33, 0, 1}})});
  samples.push_back(
      {"RLE8, long", BuildBmp({200, 40, 8, BI_RLE8, 40, {}, Table(256), LiteralRows(200, 40)})});
  samples.push_back({"JPEG inside", BuildBmp({1, 1, 24, BI_JPEG, 40, {}, {}, Bytes(4, 0)}), false});
  samples.push_back({"a bitmap bomb", gdi_test::RunLengthBomb(), false});
  samples.push_back({"a smaller bomb", gdi_test::RunLengthBomb(4000, 3000), false});
  return samples;
}

// The whole file, cut at every length through its headers, at lengths through its colour table,
// around the start of its pixels, near its end and around the first bytes read, and with bytes
// to spare.
std::vector<std::size_t> Lengths(const Bytes& file) {
  const std::size_t size = file.size();
  std::vector<std::size_t> lengths;
  for (std::size_t n = 0; n <= std::min<std::size_t>(size, 160); ++n) lengths.push_back(n);
  // A step of 13, one more than a multiple of 4, cuts the 4-byte colour entries at each of their
  // byte positions in turn.
  for (std::size_t n = 161; n < std::min<std::size_t>(size, 1200); n += 13) lengths.push_back(n);
  const std::size_t pixels = U32(file, 10);
  // The test for 160 leaves out what the first loop has tried: with 12 bytes of masks after a
  // 40-byte header the pixels start at byte 66. The upper limit drops 4095 to 4097 for files much
  // shorter than that.
  for (const std::size_t n : {pixels - 1, pixels, pixels + 1, std::size_t{4095}, std::size_t{4096},
                              std::size_t{4097}, size - 4, size - 1, size, size + 10})
    if (n <= size + 10 && n > 160) lengths.push_back(n);
  return lengths;
}

TEST(DibFileProblem, SaysWhatLoadingTheFileSays) {
  const ScratchFolder scratch;
  const std::string path = scratch.File("picture.bmp");
  for (const Sample& sample : Samples()) {
    // Settles first that the whole sample loads or fails as marked; otherwise two equal error
    // texts could hide a sample that was broken from the start.
    ASSERT_EQ(TDib(sample.Data.data(), sample.Data.size()).IsOK(), sample.Loads) << sample.Name;
    for (const std::size_t length : Lengths(sample.Data)) {
      Bytes bytes = sample.Data;
      bytes.resize(length, 0xAB);
      // The same path is written for each length, so the old content has to go: the tail of a
      // longer file would undo the cut. The temporary stream closes here, before the path is read.
      std::ofstream(path, std::ios::binary | std::ios::trunc)
          .write(reinterpret_cast<const char*>(bytes.data()),
                 static_cast<std::streamsize>(bytes.size()));
      ASSERT_EQ(DibFileProblem(path.c_str()), TDib(path.c_str()).ErrorText())
          << sample.Name << " at " << length << " of " << sample.Data.size() << " bytes";
    }
  }
}

TEST(DibFileProblem, MissingFilesAndFoldersAreRefusedAsLoadingRefusesThem) {
  const ScratchFolder scratch;
  for (const std::string& path :
       {scratch.File("none.bmp"), scratch.Folder().string(), std::string()}) {
    EXPECT_EQ(DibFileProblem(path.c_str()), TDib(path.c_str()).ErrorText()) << path;
  }
  // The cast makes this the constructor that takes a path, as in the loop above.
  EXPECT_EQ(DibFileProblem(nullptr), TDib(static_cast<const char*>(nullptr)).ErrorText());
}

}  // namespace
