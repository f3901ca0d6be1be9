#include "gdi/png.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "gdi_test_support.h"
#include "support/scratch_folder.h"

using gdi_test::Hex;

namespace {

// A file in a folder of this test program's own, removed when it ends.
std::filesystem::path Scratch(const char* name) {
  static const ScratchFolder folder;
  return folder.Folder() / name;
}

TEST(Png, AreaOfASurfaceRoundTrips) {
  Surface screen(20, 10);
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

TEST(Png, FailuresAreReportedAndLeaveTheSurfaceAlone) {
  Surface screen(4, 4);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(WritePng(screen, TRect(10, 10, 20, 20), Scratch("gdi_test_empty.png")));
  EXPECT_FALSE(WritePng(screen, screen.Bounds(), "/nonexistent/folder/shot.png"));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("/nonexistent/folder/shot.png"),
            std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(Scratch("gdi_test_empty.png")));

  const auto notPng = Scratch("gdi_test_not.png");
  std::ofstream(notPng) << "not a picture";
  Surface kept(3, 3, 0x123456);
  EXPECT_FALSE(ReadPng(notPng, kept));
  EXPECT_FALSE(ReadPng(Scratch("gdi_test_missing.png"), kept));
  std::filesystem::remove(notPng);
  EXPECT_EQ(kept.Width(), 3);
  EXPECT_EQ(kept.Get(2, 2), 0x123456u);
}

}  // namespace
