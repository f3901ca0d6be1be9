// Text drawn over any ground gives each pixel the blend of ink and ground by the glyph's
// coverage, (ink * a + ground * (255 - a) + 127) / 255 in each channel, whether the ground is of
// one colour (whose blends are kept and looked up) or changes from pixel to pixel.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

#include "gdi/dc.h"
#include "gdi/font.h"
#include "gdi/font_engine.h"
#include "gdi_test_support.h"

using gdi_test::Canvas;
using gdi_test::Hex;

namespace {

Surface::Pixel Mixed(Surface::Pixel ink, Surface::Pixel under, unsigned a) {
  Surface::Pixel out = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    const unsigned i = (ink >> shift) & 0xFF, u = (under >> shift) & 0xFF;
    out |= ((i * a + u * (255 - a) + 127) / 255) << shift;
  }
  return out;
}

// The text as the glyphs' coverages say it is drawn with its cell's corner at (x, y).
Surface Expected(const Surface& ground, const gdi::FontInstance& font, const std::u32string& text,
                 int x, int y, Surface::Pixel ink) {
  Surface out = ground;
  const int baseline = y + font.Metrics().tmAscent;
  int pen = x;
  for (const char32_t c : text) {
    const gdi::Glyph& g = font.GlyphFor(c);
    for (int row = 0; row < g.Height; ++row)
      for (int col = 0; col < g.Width; ++col) {
        const unsigned a = g.Coverage[static_cast<std::size_t>(row) * g.Width + col];
        const int px = pen + g.Left + col, py = baseline - g.Top + row;
        if (a == 0 || px < 0 || py < 0 || px >= out.Width() || py >= out.Height()) continue;
        out.Set(px, py, a == 255 ? ink : Mixed(ink, out.Get(px, py), a));
      }
    pen += g.Advance;
  }
  return out;
}

TEST(TextBlending, EveryPixelIsTheBlendOfInkAndGroundByCoverage) {
  std::mt19937 random(3);
  struct Ground {
    const char* Name;
    std::function<Surface::Pixel(int, int)> Pixel;
  };
  const Ground grounds[] = {
      {"white", [](int, int) { return 0xFFFFFFu; }},
      {"one colour", [](int, int) { return 0x3A6EA5u; }},
      {"stripes", [](int, int y) { return y % 2 ? 0xFFFFFFu : 0xD4D0C8u; }},
      {"noise",
       [&random](int, int) {
         return std::uniform_int_distribution<Surface::Pixel>(0, 0xFFFFFF)(random);
       }},
  };
  const std::u32string text = U"Ag quiet jumps, wavy 0123 \u00e9t\u00e9";
  for (const int height : {-11, -13, -20})
    for (const Surface::Pixel ink : {0x000000u, 0xFFFFFFu, 0x1E90FFu})
      for (const Ground& ground : grounds) {
        TFont font("MS Sans Serif", height);
        Canvas canvas(260, 30);
        for (int y = 0; y < 30; ++y)
          for (int x = 0; x < 260; ++x) canvas.Pixels.Set(x, y, ground.Pixel(x, y));
        const Surface before = canvas.Pixels;
        canvas.Dc.SelectObject(font);
        canvas.Dc.SetBkMode(TRANSPARENT);
        canvas.Dc.SetTextColor(Surface::ToColor(ink));
        // Twice, so that the second run finds the blends the first one kept.
        for (int round = 0; round < 2; ++round) {
          canvas.Pixels = before;
          canvas.Dc.TextOut(3, 4, "Ag quiet jumps, wavy 0123 \xc3\xa9t\xc3\xa9");
          const Surface want = Expected(before, *font.Instance(), text, 3, 4, ink);
          for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 260; ++x)
              ASSERT_EQ(Hex(canvas.At(x, y)), Hex(want.Get(x, y)))
                  << ground.Name << ", ink " << Hex(ink) << ", height " << height << ", round "
                  << round << ": pixel (" << x << ", " << y << ")";
        }
        canvas.Dc.RestoreFont();
      }
}

}  // namespace
