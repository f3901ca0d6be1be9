// The named bitmaps at the places the windows put them: every button and area lies inside its
// window or frame and clear of the others. Each layout is also drawn into the test scratch
// folder (build/test-scratch/bitmaps/*.png) to be looked at.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "gdi/bitmap.h"
#include "gdi/dib.h"
#include "gdi/png.h"

namespace {

namespace fs = std::filesystem;

const fs::path kBitmaps = fs::path(MX_CONTENT_DIR) / "bitmaps";
const fs::path kScratch = fs::path(MX_BIN_DIR).parent_path() / "test-scratch" / "bitmaps";

// A named bitmap with its top-left corner at a point, or a fixed area (a text area, a display
// rectangle, a window).
struct Placed {
  std::string Name;
  TPoint At;
  TRect Area;
};

Placed B(const char* name, int x, int y) { return {name, {x, y}, {}}; }
Placed A(const char* what, int l, int t, int r, int b) { return {what, {l, t}, {l, t, r, b}}; }

struct Layout {
  const char* What = nullptr;
  const char* Background = nullptr;  // a frame bitmap, or null for a bare window of `Size`
  TSize Size = {};
  std::vector<Placed> Apart = {};   // inside, and clear of one another
  std::vector<Placed> Inside = {};  // inside, and allowed to meet the others
  TPoint RowStart = {};             // where `Row` begins: bitmaps side by side, no gaps
  std::vector<const char*> Row = {};
};

const std::vector<Layout>& Layouts() {
  static const std::vector<Layout> layouts = {
      {"article-media-window",
       nullptr,
       {640, 360},
       {A("main article", 0, 20, 248, 312), B("04o01M.bmp", 248, 20)},
       {B("04o05.bmp", 248, 20), B("04o06.bmp", 248, 4), B("04o07.bmp", 248, 20),
        B("04o08.bmp", 248, 20), B("04o09.bmp", 248, 20), B("04o10.bmp", 248, 2),
        B("04o10.bmp", 248, 20)},
       {0, 312},
       {"04i03.bmp", "04i01.bmp", "04i02.bmp", "04i04.bmp", "04i07.bmp", "04i06.bmp"}},
      {"main-article",
       nullptr,
       {248, 292},
       {A("text area", 0, 60, 248, 252), B("00i07.bmp", 0, 32), B("00i08.bmp", 0, 260),
        B("04i05.bmp", 192, 23), B("04i08.bmp", 68, 252), B("04i09.bmp", 160, 252)},
       {B("04imvfx.bmp", 160, 252), B("04isndfx.bmp", 160, 252)}},
      {"video-frame",
       "04o09.bmp",
       {},
       {A("display", 93, 61, 253, 181), B("04i11.bmp", 146, 191), B("04i12.bmp", 194, 191)}},
      {"animation-frame",
       "04o07.bmp",
       {},
       {A("display", 11, 30, 331, 270), B("04i11.bmp", 192, 282), B("04i12.bmp", 240, 282)}},
      {"slide-show-frame",
       "04o08.bmp",
       {},
       {A("display", 11, 46, 331, 246), B("04i11.bmp", 204, 254), B("04i12.bmp", 252, 254)}},
      {"sound-frame", "04o05.bmp", {}, {B("04i11.bmp", 208, 288), B("04i12.bmp", 256, 288)}},
      // A fact with a picture moves down below the picture's strip and reaches the foot.
      {"fact-frame",
       "04o06.bmp",
       {},
       {A("fact window", 40, 72, 270, 308)},
       {A("fact window below a picture", 40, 100, 270, 344), A("picture strip", 10, 0, 328, 100)}},
      // The page buttons meet the text area and the button row by a few pixels: their places
      // are given, and so is their height.
      {"timeline",
       "04o10.bmp",
       {},
       {A("text area", 22, 71, 330, 248), B("04i16.bmp", 33, 274), B("04i14.bmp", 193, 274),
        B("04i15.bmp", 259, 274)},
       {B("00i07.bmp", 23, 51), B("00i08.bmp", 21, 251)}},
      {"caption-window",
       "04o04.bmp",
       {},
       {A("text area", 15, 27, 255, 81), B("00i11.bmp", 216, 81), B("04o04u.bmp", 5, 2),
        B("04o04d.bmp", 6, 87)},
       {A("caption text window", 5, 2, 255, 103)}},
      {"go-to-year-dialog",
       "04o03.BMP",
       {},
       {A("year field", 75, 102, 325, 122), B("00i10.bmp", 255, 175), B("04i17.bmp", 82, 141),
        B("04i18.bmp", 73, 190)}},
      {"copy-dialog",
       "00o05.bmp",
       {},
       {B("00i09.bmp", 274, 125), B("00i10.bmp", 262, 183)},
       {},
       {61, 106},
       {"00i16.bmp", "00i17.bmp"}},
      {"print-dialog",
       "00o06.bmp",
       {},
       {A("name field", 160, 46, 350, 62), B("00i09.bmp", 273, 137), B("00i10.bmp", 263, 195),
        B("00i16.bmp", 61, 118), B("00i17.bmp", 141, 118)}},
  };
  return layouts;
}

std::unique_ptr<TBitmap> Load(const std::string& name) {
  const TDib dib((kBitmaps / name).string().c_str());
  if (!dib.IsOK()) return nullptr;
  return std::make_unique<TBitmap>(dib);
}

std::string Describe(const TRect& r) {
  return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " +
         std::to_string(r.right) + ", " + std::to_string(r.bottom) + ")";
}

// A placed item with its rectangle and, for a bitmap, its pixels.
struct Resolved {
  Placed Item;
  TRect Rect;
  std::shared_ptr<TBitmap> Pixels;
};

std::vector<Resolved> Resolve(const std::vector<Placed>& items) {
  std::vector<Resolved> out;
  for (const Placed& item : items) {
    if (!item.Area.IsEmpty()) {
      out.push_back({item, item.Area, nullptr});
      continue;
    }
    std::shared_ptr<TBitmap> bitmap = Load(item.Name);
    if (!bitmap) {
      ADD_FAILURE() << item.Name << " does not load";
      continue;
    }
    out.push_back({item, TRect(item.At, TSize(bitmap->Width(), bitmap->Height())), bitmap});
  }
  return out;
}

void Outline(Surface& s, const TRect& r, Surface::Pixel colour) {
  s.Fill({r.left, r.top, r.right, r.top + 1}, colour);
  s.Fill({r.left, r.bottom - 1, r.right, r.bottom}, colour);
  s.Fill({r.left, r.top, r.left + 1, r.bottom}, colour);
  s.Fill({r.right - 1, r.top, r.right, r.bottom}, colour);
}

void Draw(Surface& picture, const std::vector<Resolved>& items) {
  for (const Resolved& item : items) {
    if (item.Pixels)
      picture.CopyFrom(item.Pixels->GetSurface(), item.Pixels->GetSurface().Bounds(),
                       item.Rect.left, item.Rect.top);
    else
      Outline(picture, item.Rect, 0xE02020);
  }
}

TEST(BitmapLayouts, EveryButtonAndAreaFitsItsWindowAndLeavesTheOthersClear) {
  fs::create_directories(kScratch);
  for (const Layout& layout : Layouts()) {
    SCOPED_TRACE(layout.What);
    std::unique_ptr<TBitmap> background = layout.Background ? Load(layout.Background) : nullptr;
    ASSERT_TRUE(background || !layout.Background) << layout.Background << " does not load";
    const TSize size = background ? TSize(background->Width(), background->Height()) : layout.Size;
    const TRect bounds(0, 0, size.cx, size.cy);

    std::vector<Placed> apart = layout.Apart;
    TPoint next = layout.RowStart;
    for (const char* name : layout.Row) {
      apart.push_back(B(name, next.x, next.y));
      if (std::unique_ptr<TBitmap> button = Load(name)) next.x += button->Width();
    }
    const std::vector<Resolved> clear = Resolve(apart);
    const std::vector<Resolved> inside = Resolve(layout.Inside);

    for (const std::vector<Resolved>* list : {&clear, &inside})
      for (const Resolved& item : *list)
        EXPECT_EQ(item.Rect & bounds, item.Rect) << item.Item.Name << " at " << Describe(item.Rect)
                                                 << " reaches out of " << Describe(bounds);
    for (std::size_t i = 0; i < clear.size(); ++i)
      for (std::size_t j = i + 1; j < clear.size(); ++j)
        EXPECT_FALSE(clear[i].Rect.Touches(clear[j].Rect))
            << clear[i].Item.Name << " at " << Describe(clear[i].Rect) << " overlaps "
            << clear[j].Item.Name << " at " << Describe(clear[j].Rect);

    Surface picture(size.cx, size.cy, 0x707070);
    if (background) picture = background->GetSurface();
    Draw(picture, inside);
    Draw(picture, clear);
    EXPECT_TRUE(
        WritePng(picture, bounds, (kScratch / (std::string(layout.What) + ".png")).string()));
  }
}

}  // namespace
