/*
 * Writes surfaces to PNG files, reads them back and compares the pixels, then does the same with
 * input that has to fail. Since WritePng and ReadPng are tested as a pair, the surface that was
 * written serves as the reference. Files go through Scratch into one temporary folder that the
 * tests share.
 */
#include "gdi/png.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <vector>

#include "gdi_test_support.h"
#include "support/scratch_folder.h"

using gdi_test::Hex;

namespace {

// A file in a folder of this test program's own, removed when it ends.
std::filesystem::path Scratch(const char* name) {
  // Created on the first call and kept for later ones, so tests share the folder and need distinct
  // file names. The call only forms a path; it creates no file.
  static const ScratchFolder folder;
  return folder.Folder() / name;
}

TEST(Png, AreaOfASurfaceRoundTrips) {
  Surface screen(20, 10);
  // Gives each pixel its own colour, so a shifted area or swapped channels would show. The
  // products stay within their channels: (19, 9) becomes 0xE4E107.
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 20; ++x)
      screen.Set(x, y, static_cast<Surface::Pixel>(x * 0x0C0000 + y * 0x001900 + 0x07));
  const auto path = Scratch("gdi_test_roundtrip.png");
  ASSERT_TRUE(WritePng(screen, TRect(5, 2, 25, 8), path));  // clipped to (5, 2, 20, 8)
  Surface back;
  ASSERT_TRUE(ReadPng(path, back));
  std::filesystem::remove(path);
  ASSERT_EQ(back.Width(), 15);
  ASSERT_EQ(back.Height(), 6);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 15; ++x)
      ASSERT_EQ(Hex(back.Get(x, y)), Hex(screen.Get(x + 5, y + 2)))
          << "pixel (" << x << ", " << y << ")";
}

// Surfaces that give the writer's compression each of its cases: rows that repeat the one above,
// runs of one colour, noise with nothing to repeat, gradients, and byte values so unevenly
// common that their codes must be shortened to fit.
TEST(Png, WrittenFilesDecodeToTheSamePixels) {
  // The fixed seed makes a failing run repeatable.
  std::mt19937 random(5);
  const auto noise = [&random](int, int) {
    return std::uniform_int_distribution<Surface::Pixel>(0, 0xFFFFFF)(random);
  };
  // Rows whose differences from the row above are byte values v (0 to 24) as often as the
  // Fibonacci number F(v + 1), in random order.
  std::vector<std::uint8_t> uneven;
  // Here a is the current Fibonacci number and b the next. The update order matters: b becomes the
  // sum first, then b - a recovers the old b. The counts run 1, 1, 2, 3, 5 up to 75025, 196417
  // bytes in total. Such counts drive a Huffman tree far deeper than the 15 bits Deflate allows
  // for a code.
  for (int v = 0, a = 1, b = 1; v < 25; ++v, b = a + b, a = b - a)
    uneven.insert(uneven.end(), static_cast<std::size_t>(a), static_cast<std::uint8_t>(v));
  std::shuffle(uneven.begin(), uneven.end(), random);
  constexpr int kUnevenWidth = 512;
  // Three bytes make a pixel, so 196417 / 1536 gives 127 full rows; the remaining bytes are not
  // used.
  const int unevenHeight = static_cast<int>(uneven.size() / (3 * kUnevenWidth));
  Surface stacked(kUnevenWidth, unevenHeight);
  for (int y = 0; y < unevenHeight; ++y)
    for (int x = 0; x < kUnevenWidth; ++x) {
      const std::uint8_t* d = &uneven[3 * (static_cast<std::size_t>(y) * kUnevenWidth + x)];
      const Surface::Pixel up = y > 0 ? stacked.Get(x, y - 1) : 0;
      // Adds the differences to the pixel above, channel by channel and modulo 256, so 0xFF + 3
      // becomes 0x02. Subtracting the upper row again yields exactly the shuffled bytes. The first
      // row counts from 0.
      stacked.Set(x, y,
                  static_cast<Surface::Pixel>(((up >> 16) + d[0]) & 0xFF) << 16 |
                      static_cast<Surface::Pixel>(((up >> 8) + d[1]) & 0xFF) << 8 |
                      ((up + d[2]) & 0xFF));
    }
  struct Case {
    const char* Name;
    int Width, Height;
    std::function<Surface::Pixel(int, int)> Pixel;
  };
  const Case cases[] = {
      {"one pixel", 1, 1, [](int, int) { return 0xABCDEFu; }},
      {"one column", 1, 300, [](int, int y) { return static_cast<Surface::Pixel>(y % 7); }},
      {"one colour", 800, 600, [](int, int) { return 0x3050A0u; }},
      {"noise", 97, 61, noise},
      {"gradients", 640, 360,
       [](int x, int y) {
         return static_cast<Surface::Pixel>((x & 0xFF) << 16 | (y & 0xFF) << 8);
       }},
      {"stripes and blocks", 333, 200,
       [](int x, int y) {
         // Nine rows of five-pixel colour blocks alternate with nine white rows. The largest
         // factor is 332 / 5 = 66, giving 0x4284C6, so no channel carries into the next.
         return (y / 9) % 2 ? 0xFFFFFFu : static_cast<Surface::Pixel>((x / 5) * 0x010203);
       }},
      {"uneven byte values", kUnevenWidth, unevenHeight,
       [&stacked](int x, int y) { return stacked.Get(x, y); }},
  };
  for (const Case& c : cases) {
    // The pixels are stored before writing because the noise case returns a new value on each
    // call; the comparison below must read the surface, not call Pixel again.
    Surface screen(c.Width, c.Height);
    for (int y = 0; y < c.Height; ++y)
      for (int x = 0; x < c.Width; ++x) screen.Set(x, y, c.Pixel(x, y));
    const auto path = Scratch("gdi_test_decodes.png");
    ASSERT_TRUE(WritePng(screen, screen.Bounds(), path)) << c.Name;
    Surface back;
    ASSERT_TRUE(ReadPng(path, back)) << c.Name;
    ASSERT_EQ(back.Width(), c.Width) << c.Name;
    ASSERT_EQ(back.Height(), c.Height) << c.Name;
    for (int y = 0; y < c.Height; ++y)
      for (int x = 0; x < c.Width; ++x)
        ASSERT_EQ(Hex(back.Get(x, y)), Hex(screen.Get(x, y)))
            << c.Name << ": pixel (" << x << ", " << y << ")";
  }
}

TEST(Png, FailuresAreReportedAndLeaveTheSurfaceAlone) {
  Surface screen(4, 4);
  // Capturing has to start before the failing writes, as the message that names the path goes to
  // stderr.
  testing::internal::CaptureStderr();
  // The area does not meet the 4 x 4 surface, so nothing is left after clipping; the write fails
  // and must not leave a file behind.
  EXPECT_FALSE(WritePng(screen, TRect(10, 10, 20, 20), Scratch("gdi_test_empty.png")));
  EXPECT_FALSE(WritePng(screen, screen.Bounds(), "/nonexistent/folder/shot.png"));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("/nonexistent/folder/shot.png"),
            std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(Scratch("gdi_test_empty.png")));

  const auto notPng = Scratch("gdi_test_not.png");
  // The temporary stream closes at the end of the statement, so the text is on disk before ReadPng
  // opens the file.
  std::ofstream(notPng) << "not a picture";
  Surface kept(3, 3, 0x123456);
  EXPECT_FALSE(ReadPng(notPng, kept));
  EXPECT_FALSE(ReadPng(Scratch("gdi_test_missing.png"), kept));
  std::filesystem::remove(notPng);
  EXPECT_EQ(kept.Width(), 3);
  EXPECT_EQ(kept.Get(2, 2), 0x123456u);
}

}  // namespace
