#include "frame/bitmap_manager.h"

#include <memory>

#include "frame_fixture.h"

namespace {

class BitmapManagerTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    WriteBitmap("both.bmp", 10, 8, frame_test::Solid(TColor::LtRed));
    WriteBitmap("classic/both.bmp", 12, 9, frame_test::Solid(TColor::LtGreen));
    WriteBitmap("main-only.bmp", 14, 6, frame_test::Solid(TColor::LtBlue));
    WriteFile("bitmaps/broken.bmp", "BM this is no bitmap");
    // A real bitmap just outside the bitmaps folder, which no name may reach.
    WriteFile("outside.bmp", frame_test::BmpBytes(16, 16, frame_test::Solid(TColor::White)));
  }
};

TEST_F(BitmapManagerTest, LoadsFromTheButtonSetFirstThenTheMainFolder) {
  const struct {
    const char* Name;
    const char* Set;
    int Width;  // 0: refused or missing (null)
  } cases[] = {
      {"both.bmp", nullptr, 10},
      {"both.bmp", "", 10},
      {"both.bmp", "classic", 12},
      {"main-only.bmp", "classic", 14},  // the set lacks it: the main folder's
      {"both.bmp", "no-such-set", 10},
      {"missing.bmp", "classic", 0},
      {"broken.bmp", "", 0},
      {"", "", 0},
      {nullptr, "", 0},
      // Names that could lead out of the bitmaps folder are refused.
      {"../outside.bmp", "", 0},
      {"..\\outside.bmp", "", 0},
      {"classic/both.bmp", "", 0},
      {"..", "", 0},
      {"/etc/passwd", "", 0},
      // A set name that could lead elsewhere is not used: the main folder is.
      {"outside.bmp", "..", 0},
      {"both.bmp", "../bitmaps/classic", 10},
  };
  for (const auto& c : cases) {
    const std::string what =
        std::string(c.Name ? c.Name : "(null)") + " in set " + (c.Set ? c.Set : "(null)");
    const std::unique_ptr<TDib> dib(ZBitmapManager::load_bitmap(c.Name, c.Set));
    if (c.Width == 0) {
      EXPECT_EQ(dib, nullptr) << what;
      continue;
    }
    ASSERT_NE(dib, nullptr) << what;
    EXPECT_EQ(dib->Width(), c.Width) << what;
  }
}

TEST_F(BitmapManagerTest, ButtonBitmapsComeFromTheProfilesButtonSet) {
  SetButtonSet("classic");
  const std::unique_ptr<TDib> inSet = ZBitmapManager::LoadButtonBitmap("both.bmp");
  ASSERT_NE(inSet, nullptr);
  EXPECT_EQ(inSet->GetPixelColor(0, 0), TColor::LtGreen);
  SetButtonSet("");
  const std::unique_ptr<TDib> plain = ZBitmapManager::LoadButtonBitmap("both.bmp");
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->GetPixelColor(0, 0), TColor::LtRed);
}

TEST(NamedBitmaps, TheContentsButtonsAndBackgroundsLoad) {
  const std::string old = ContentFolder();
  SetContentFolder(MX_CONTENT_DIR);
  for (const char* name : {"00i09.bmp", "00i10.bmp", "00o05.bmp", "04o03.BMP", "04i01.bmp"}) {
    const std::unique_ptr<TDib> dib(ZBitmapManager::load_bitmap(name, ""));
    EXPECT_NE(dib, nullptr) << name;
  }
  SetContentFolder(old);
}

}  // namespace
