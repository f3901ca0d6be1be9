// The named bitmap files in the content folder, read back as the platform reads them.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "gdi/dib.h"

namespace {

namespace fs = std::filesystem;

const fs::path kBitmaps = fs::path(MX_CONTENT_DIR) / "bitmaps";

// Every button the windows name, and every frame and dialog background.
const char* const kButtons[] = {
    "04i01.bmp", "04i02.bmp",  "04i03.bmp",  "04i04.bmp", "04i05.bmp",   "04i06.bmp",
    "04i07.bmp", "04i08.bmp",  "04i09.bmp",  "04i11.bmp", "04i12.bmp",   "04i14.bmp",
    "04i15.bmp", "04i16.bmp",  "04i17.bmp",  "04i18.bmp", "04imvfx.bmp", "04isndfx.bmp",
    "00i07.bmp", "00i08.bmp",  "00i09.bmp",  "00i10.bmp", "00i11.bmp",   "00i16.bmp",
    "00i17.bmp", "04o04u.bmp", "04o04d.bmp",
};
const char* const kFrames[] = {
    "04o01M.bmp", "04o03.BMP", "04o04.bmp", "04o05.bmp", "04o06.bmp", "04o07.bmp",
    "04o08.bmp",  "04o09.bmp", "04o10.bmp", "00o05.bmp", "00o06.bmp",
};

std::string Describe(TColor c) {
  return "(" + std::to_string(c.Red()) + ", " + std::to_string(c.Green()) + ", " +
         std::to_string(c.Blue()) + ")";
}

int Brightness(TColor c) { return c.Red() + c.Green() + c.Blue(); }

std::set<std::string> AllNames() {
  std::set<std::string> names(std::begin(kButtons), std::end(kButtons));
  names.insert(std::begin(kFrames), std::end(kFrames));
  return names;
}

// File names compare with regard to case here, so "04o03.BMP" must be spelled just so.
TEST(NamedBitmaps, FolderHoldsExactlyTheNamedFilesAndTheyLoad) {
  std::set<std::string> found;
  for (const fs::directory_entry& entry : fs::directory_iterator(kBitmaps))
    if (entry.is_regular_file() && entry.path().filename().string()[0] != '.')
      found.insert(entry.path().filename().string());
  EXPECT_EQ(found, AllNames());
  for (const std::string& name : AllNames()) {
    const TDib dib((kBitmaps / name).string().c_str());
    EXPECT_TRUE(dib.IsOK()) << name << ": " << dib.ErrorText();
  }
}

// The media frames are the size the timeline fills and the host's layout expects; the page
// buttons are 24 high, which gives a 248 x 292 article its page-down button at (0, 268) and
// its text area from 28 to 264.
TEST(NamedBitmaps, FramesAndPageButtonsHaveTheSizesTheLayoutsRelyOn) {
  struct Size {
    const char* Name;
    int Width;  // 0: any
    int Height;
  };
  const Size sizes[] = {
      {"04o01M.bmp", 338, 328}, {"04o05.bmp", 338, 328}, {"04o07.bmp", 338, 328},
      {"04o08.bmp", 338, 328},  {"04o09.bmp", 338, 328}, {"04o10.bmp", 338, 328},
      {"00i07.bmp", 0, 24},     {"00i08.bmp", 0, 24},
  };
  for (const Size& size : sizes) {
    const TDib dib((kBitmaps / size.Name).string().c_str());
    ASSERT_TRUE(dib.IsOK()) << size.Name;
    if (size.Width) {
      EXPECT_EQ(dib.Width(), size.Width) << size.Name;
    }
    EXPECT_EQ(dib.Height(), size.Height) << size.Name;
  }
  const int pageDownTop = 292 - TDib((kBitmaps / "00i08.bmp").string().c_str()).Height();
  const int textTop = TDib((kBitmaps / "00i07.bmp").string().c_str()).Height() + 4;
  EXPECT_EQ(pageDownTop, 268);
  EXPECT_EQ(textTop, 28);
  EXPECT_EQ(pageDownTop - 4, 264);
}

// A raised button is lit from the upper left: its top and left edges are brighter than its
// bottom and right edges, in both button sets.
TEST(NamedBitmaps, ButtonsOfBothSetsStandOutFromTheirBackground) {
  for (const fs::path& folder : {kBitmaps, kBitmaps / "classic"}) {
    for (const char* name : kButtons) {
      const TDib dib((folder / name).string().c_str());
      ASSERT_TRUE(dib.IsOK()) << folder / name;
      const int w = dib.Width();
      const int h = dib.Height();
      for (int x = 1; x < w - 1; ++x) {
        const TColor top = dib.GetPixelColor(x, 0);
        const TColor bottom = dib.GetPixelColor(x, h - 1);
        ASSERT_GT(Brightness(top), Brightness(bottom))
            << folder / name << " column " << x << ": top " << Describe(top) << ", bottom "
            << Describe(bottom);
      }
      for (int y = 1; y < h - 1; ++y) {
        const TColor left = dib.GetPixelColor(0, y);
        const TColor right = dib.GetPixelColor(w - 1, y);
        ASSERT_GT(Brightness(left), Brightness(right))
            << folder / name << " row " << y << ": left " << Describe(left) << ", right "
            << Describe(right);
      }
    }
  }
}

// Where a viewer, a text or an edit field goes, the frame is one plain colour: no title or
// label runs into it.
TEST(NamedBitmaps, FramesLeaveTheirViewerAndTextAreasEmpty) {
  struct Area {
    const char* Frame;
    TRect Rect;
  };
  const Area areas[] = {
      {"04o09.bmp", {93, 61, 253, 181}},   // video display
      {"04o07.bmp", {11, 30, 331, 270}},   // animation display
      {"04o08.bmp", {11, 46, 331, 246}},   // slide show display
      {"04o10.bmp", {22, 71, 330, 248}},   // timeline text
      {"04o04.bmp", {15, 27, 255, 81}},    // caption and credit text
      {"04o06.bmp", {40, 72, 270, 344}},   // fact window, above the picture's or below it
      {"04o01M.bmp", {12, 12, 326, 316}},  // picture or map
      {"04o03.BMP", {75, 102, 325, 122}},  // year field
      {"00o06.bmp", {160, 46, 350, 62}},   // name field
  };
  for (const Area& area : areas) {
    const TDib dib((kBitmaps / area.Frame).string().c_str());
    ASSERT_TRUE(dib.IsOK()) << area.Frame;
    const TColor plain = dib.GetPixelColor(area.Rect.left, area.Rect.top);
    for (int y = area.Rect.top; y < area.Rect.bottom; ++y)
      for (int x = area.Rect.left; x < area.Rect.right; ++x)
        ASSERT_EQ(dib.GetPixelColor(x, y).Rgb(), plain.Rgb())
            << area.Frame << " pixel (" << x << ", " << y << ") is "
            << Describe(dib.GetPixelColor(x, y)) << " in an area of " << Describe(plain);
  }
}

// The frame library leaves a background's magenta pixels unpainted, so that what lies beneath
// shows through; none of these bitmaps means to have such a hole.
TEST(NamedBitmaps, NoBitmapHasSeeThroughPixels) {
  constexpr COLORREF kSeeThrough = RGB(255, 0, 255);
  for (const fs::path& folder : {kBitmaps, kBitmaps / "classic"}) {
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
      if (!entry.is_regular_file() || entry.path().extension() == "") continue;
      const TDib dib(entry.path().string().c_str());
      ASSERT_TRUE(dib.IsOK()) << entry.path();
      for (int y = 0; y < dib.Height(); ++y)
        for (int x = 0; x < dib.Width(); ++x)
          ASSERT_NE(dib.GetPixelColor(x, y).Rgb(), kSeeThrough)
              << entry.path() << " pixel (" << x << ", " << y << ")";
    }
  }
}

// The classic set replaces every button with one of the same size, drawn differently.
TEST(NamedBitmaps, ClassicSetHasEveryButtonAtTheSameSizeInItsOwnLook) {
  for (const char* name : kButtons) {
    const TDib main((kBitmaps / name).string().c_str());
    const TDib classic((kBitmaps / "classic" / name).string().c_str());
    ASSERT_TRUE(classic.IsOK()) << "classic/" << name;
    EXPECT_EQ(classic.Width(), main.Width()) << name;
    EXPECT_EQ(classic.Height(), main.Height()) << name;
    EXPECT_NE(classic.GetPixelColor(main.Width() / 2, 3).Rgb(),
              main.GetPixelColor(main.Width() / 2, 3).Rgb())
        << name << " looks the same in both sets";
  }
}

}  // namespace
