// Blits and fills on random rectangles, clips, origins and raster operations give exactly what
// the ternary operation gives pixel by pixel: whole-row fills and copies where the operation
// allows them, the bitwise formula everywhere else.
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>

#include "gdi/bitmap.h"
#include "gdi/dc.h"
#include "gdi/memory_dc.h"
#include "gdi/raster.h"
#include "gdi_test_support.h"

using gdi_test::Hex;

namespace {

// The operations that the drawing code names, then any other.
constexpr std::uint32_t kNamedRops[] = {
    SRCCOPY,    SRCPAINT, SRCAND,   SRCINVERT, SRCERASE,  NOTSRCCOPY, NOTSRCERASE, MERGECOPY,
    MERGEPAINT, PATCOPY,  PATPAINT, PATINVERT, DSTINVERT, BLACKNESS,  WHITENESS,   0x00B8074A};

enum class Call { PatBlt, BitBlt, BitBltWithinItself, StretchBlt };
constexpr const char* kCallNames[] = {"PatBlt", "BitBlt", "BitBlt within itself", "StretchBlt"};

struct Trial {
  Call How;
  std::uint32_t Rop;
  TPoint Origin;
  Region Clip;
  TRect Dest;    // x, y and signed extents in left, top, right, bottom
  TRect Source;  // the same for the source
  Surface::Pixel Pattern;
};

std::string Describe(const Trial& t) {
  std::ostringstream out;
  out << kCallNames[static_cast<int>(t.How)] << " rop " << Hex(t.Rop) << " origin " << t.Origin.x
      << "," << t.Origin.y << " dest " << t.Dest.left << "," << t.Dest.top << " extent "
      << t.Dest.right << "x" << t.Dest.bottom << " source " << t.Source.left << "," << t.Source.top
      << " extent " << t.Source.right << "x" << t.Source.bottom << " clip";
  for (const TRect& r : t.Clip.Rectangles())
    out << " (" << r.left << "," << r.top << "," << r.right << "," << r.bottom << ")";
  return out.str();
}

void Scribble(Surface& s, std::mt19937& random) {
  std::uniform_int_distribution<Surface::Pixel> pixel(0, 0xFFFFFF);
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x) s.Set(x, y, pixel(random));
}

// Where destination pixel i of an extent of n pixels takes its source pixel from a source
// extent of m pixels: the pixel under its centre, counted from the far end when mirrored.
int SourceOffset(int i, int n, int m, bool mirrored) {
  const int offset = static_cast<int>((2LL * i + 1) * m / (2LL * n));
  return mirrored ? m - 1 - offset : offset;
}

// What the trial gives, pixel by pixel: `before` is the destination surface before it.
Surface Expected(const Trial& t, const Surface& before, const Surface& source) {
  Surface after = before;
  const std::uint8_t index = gdi::RopIndex(t.Rop);
  bool flipX = false, flipY = false, srcFlipX = false, srcFlipY = false;
  const TRect dest =
      gdi::Normalised(t.Dest.left, t.Dest.top, t.Dest.right, t.Dest.bottom, flipX, flipY);
  const TRect from = gdi::Normalised(t.Source.left, t.Source.top, t.Source.right, t.Source.bottom,
                                     srcFlipX, srcFlipY);
  const bool readsSource = t.How != Call::PatBlt && gdi::RopUsesSource(t.Rop);
  // A PatBlt cannot read a source, and an empty source gives nothing to read.
  if (gdi::RopUsesSource(t.Rop) && (t.How == Call::PatBlt || from.IsEmpty())) return after;
  for (int y = 0; y < after.Height(); ++y)
    for (int x = 0; x < after.Width(); ++x) {
      const int lx = x - t.Origin.x, ly = y - t.Origin.y;
      if (!t.Clip.Contains({x, y}) || !dest.Contains({lx, ly})) continue;
      Surface::Pixel s = 0;
      if (readsSource) {
        const int sx =
            from.left + SourceOffset(lx - dest.left, dest.Width(), from.Width(), flipX != srcFlipX);
        const int sy =
            from.top + SourceOffset(ly - dest.top, dest.Height(), from.Height(), flipY != srcFlipY);
        if (sx < 0 || sy < 0 || sx >= source.Width() || sy >= source.Height()) continue;
        s = source.Get(sx, sy);
      }
      const Surface::Pixel d = before.Get(x, y);
      after.Set(x, y,
                readsSource && index == gdi::RopIndex(SRCCOPY)
                    ? s
                    : gdi::ApplyRop(index, t.Pattern, s, d));
    }
  return after;
}

TEST(RasterPaths, EveryBlitGivesWhatTheTernaryOperationGivesPixelByPixel) {
  std::mt19937 random(20240517);
  auto number = [&random](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  for (int round = 0; round < 3000; ++round) {
    Trial t;
    t.How = static_cast<Call>(number(0, 3));
    t.Rop = round % 3 == 0 ? static_cast<std::uint32_t>(number(0, 255)) << 16
                           : kNamedRops[number(0, std::size(kNamedRops) - 1)];
    t.Origin = TPoint(number(-6, 6), number(-6, 6));
    t.Pattern = static_cast<Surface::Pixel>(number(0, 0xFFFFFF));
    const int width = number(1, 48), height = number(1, 24);
    for (int parts = number(1, 3); parts > 0; --parts) {
      const int left = number(-4, width), top = number(-4, height);
      t.Clip.Add(TRect(left, top, left + number(0, width), top + number(0, height)));
    }
    t.Dest = TRect(number(-12, width), number(-8, height), number(-20, 56), number(-12, 28));
    t.Source = t.Dest;
    if (t.How != Call::StretchBlt) {
      t.Source.left = number(-8, 40);
      t.Source.top = number(-8, 20);
    } else {
      t.Source = TRect(number(-8, 40), number(-8, 20), number(-40, 40), number(-20, 20));
    }

    Surface pixels(width, height);
    Scribble(pixels, random);
    TBitmap other(number(1, 40), number(1, 20));
    Scribble(other.GetSurface(), random);
    const Surface before = pixels;
    const HDC handle = CreateSurfaceDC(pixels, t.Origin, t.Clip);
    t.Clip = handle->Clip();  // as the device context keeps it: inside the surface
    {
      TDC dc(handle);
      TMemoryDC otherDc(other);
      TBrush brush(Surface::ToColor(t.Pattern));
      dc.SelectObject(brush);
      const TRect& d = t.Dest;
      const TRect& s = t.Source;
      switch (t.How) {
        case Call::PatBlt:
          dc.PatBlt(d.left, d.top, d.right, d.bottom, t.Rop);
          break;
        case Call::BitBlt:
          dc.BitBlt(d.left, d.top, d.right, d.bottom, otherDc, s.left, s.top, t.Rop);
          break;
        case Call::BitBltWithinItself:
          dc.BitBlt(d.left, d.top, d.right, d.bottom, dc, s.left, s.top, t.Rop);
          break;
        case Call::StretchBlt:
          dc.StretchBlt(d.left, d.top, d.right, d.bottom, otherDc, s.left, s.top, s.right, s.bottom,
                        t.Rop);
          break;
      }
    }
    DeleteSurfaceDC(handle);
    // Within itself, the source is the device context's surface, in surface coordinates.
    const Surface& source = t.How == Call::BitBltWithinItself ? before : other.GetSurface();
    Trial mapped = t;
    if (t.How == Call::BitBltWithinItself) {
      mapped.Source.left += t.Origin.x;
      mapped.Source.top += t.Origin.y;
    }
    const Surface want = Expected(mapped, before, source);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        ASSERT_EQ(Hex(pixels.Get(x, y)), Hex(want.Get(x, y)))
            << "round " << round << ", pixel (" << x << ", " << y << "): " << Describe(t);
  }
}

}  // namespace
