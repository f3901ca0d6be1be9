#include "frame/bitmap_manager.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "frame_fixture.h"
#include "platform/gdi/gdi_test_support.h"

namespace {

class BitmapManagerTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    WriteBitmap("both.bmp", 10, 8, frame_test::Solid(TColor::LtRed));
    WriteBitmap("classic/both.bmp", 12, 9, frame_test::Solid(TColor::LtGreen));
    WriteBitmap("main-only.bmp", 14, 6, frame_test::Solid(TColor::LtBlue));
    WriteFile("bitmaps/broken.bmp", "BM this is no bitmap");
    // Far larger than a named bitmap needs, and a bomb in a set whose main file is sound.
    WriteBitmap("huge.bmp", 1500, 20, frame_test::Solid(TColor::LtBlue));
    const auto bomb = gdi_test::RunLengthBomb();
    WriteFile("bitmaps/bombs/both.bmp", std::string(bomb.begin(), bomb.end()));
    // A real bitmap just outside the bitmaps folder, which no name may reach.
    WriteFile("outside.bmp", frame_test::BmpBytes(16, 16, frame_test::Solid(TColor::White)));
  }
};

// Each load is told to the load observer with the file it read; a refused or missing name
// reads nothing.
TEST_F(BitmapManagerTest, LoadsFromTheButtonSetFirstThenTheMainFolder) {
  std::vector<std::string> read;
  const auto old = ZBitmapManager::SetLoadObserver([&read](const std::string& file) {
    read.push_back(std::filesystem::relative(file, ContentFolder()).generic_string());
  });
  const struct {
    const char* Name;
    const char* Set;
    int Width;         // 0: refused or missing (null)
    const char* File;  // the file read, in the content folder
  } cases[] = {
      {"both.bmp", nullptr, 10, "bitmaps/both.bmp"},
      {"both.bmp", "", 10, "bitmaps/both.bmp"},
      {"both.bmp", "classic", 12, "bitmaps/classic/both.bmp"},
      // the set lacks it: the main folder's
      {"main-only.bmp", "classic", 14, "bitmaps/main-only.bmp"},
      {"both.bmp", "no-such-set", 10, "bitmaps/both.bmp"},
      {"missing.bmp", "classic", 0, nullptr},
      {"broken.bmp", "", 0, nullptr},
      {"huge.bmp", "", 0, nullptr},
      {"both.bmp", "bombs", 10, "bitmaps/both.bmp"},
      {"", "", 0, nullptr},
      {nullptr, "", 0, nullptr},
      // Names that could lead out of the bitmaps folder are refused.
      {"../outside.bmp", "", 0, nullptr},
      {"..\\outside.bmp", "", 0, nullptr},
      {"classic/both.bmp", "", 0, nullptr},
      {"..", "", 0, nullptr},
      {"/etc/passwd", "", 0, nullptr},
      // A set name that could lead elsewhere is not used: the main folder is.
      {"outside.bmp", "..", 0, nullptr},
      {"both.bmp", "../bitmaps/classic", 10, "bitmaps/both.bmp"},
  };
  for (const auto& c : cases) {
    const std::string what =
        std::string(c.Name ? c.Name : "(null)") + " in set " + (c.Set ? c.Set : "(null)");
    read.clear();
    const std::unique_ptr<TDib> dib(ZBitmapManager::load_bitmap(c.Name, c.Set));
    EXPECT_EQ(read, c.File ? std::vector<std::string>{c.File} : std::vector<std::string>{}) << what;
    if (c.Width == 0) {
      EXPECT_EQ(dib, nullptr) << what;
      continue;
    }
    ASSERT_NE(dib, nullptr) << what;
    EXPECT_EQ(dib->Width(), c.Width) << what;
  }
  ZBitmapManager::SetLoadObserver(old);
}

TEST_F(BitmapManagerTest, ButtonBitmapsComeFromTheProfilesButtonSet) {
  SetButtonSet("classic");
  const auto inSet = ZBitmapManager::ButtonBitmap("both.bmp");
  ASSERT_NE(inSet, nullptr);
  EXPECT_EQ(inSet->Dib().GetPixelColor(0, 0), TColor::LtGreen);
  SetButtonSet("");
  const auto plain = ZBitmapManager::ButtonBitmap("both.bmp");
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->Dib().GetPixelColor(0, 0), TColor::LtRed);
}

TEST_F(BitmapManagerTest, BitmapsFarLargerThanTheirUseAreRefusedWithTheReason) {
  const struct {
    const char* File;
    const char* Problem;
  } cases[] = {
      {"huge.bmp", "1500 x 20 pixels is far larger than a button, a frame or a dialog needs"},
      {"bombs/both.bmp", "16384 x 4096 pixels is far larger than a button"},
      {"both.bmp", ""},
  };
  for (const auto& c : cases) {
    const std::string problem =
        ZBitmapManager::FileProblem((Content / "bitmaps" / c.File).string());
    EXPECT_EQ(problem.substr(0, std::string(c.Problem).size()), c.Problem) << c.File;
    EXPECT_EQ(problem.empty(), !*c.Problem) << c.File;
  }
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
