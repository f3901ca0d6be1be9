// Helpers of the drawing-layer tests: small surfaces with a device context on them, pixel
// descriptions that say where they differ, and BMP files built byte by byte.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "gdi/dc.h"
#include "gdi/device_context.h"
#include "gdi/surface.h"

namespace gdi_test {

inline std::string Hex(Surface::Pixel p) {
  char text[16];
  std::snprintf(text, sizeof text, "%06X", static_cast<unsigned>(p));
  return text;
}

// A surface filled with one colour and a TDC over it, with a chosen origin and clip.
struct Canvas {
  explicit Canvas(int w, int h, Surface::Pixel fill = 0xFFFFFF, TPoint origin = {},
                  Region clip = Region(TRect(0, 0, 10000, 10000)))
      : Pixels(w, h, fill), Handle{CreateSurfaceDC(Pixels, origin, clip)}, Dc(Handle.Dc) {}

  Surface::Pixel At(int x, int y) const { return Pixels.Get(x, y); }

  // Every pixel for which `inside` holds has colour `in`, every other has `out`; the first
  // wrong pixel is reported.
  ::testing::AssertionResult Shows(const std::function<bool(int, int)>& inside, Surface::Pixel in,
                                   Surface::Pixel out) const {
    for (int y = 0; y < Pixels.Height(); ++y)
      for (int x = 0; x < Pixels.Width(); ++x) {
        const Surface::Pixel want = inside(x, y) ? in : out;
        if (Pixels.Get(x, y) != want)
          return ::testing::AssertionFailure()
                 << "pixel (" << x << ", " << y << ") is " << Hex(Pixels.Get(x, y)) << ", expected "
                 << Hex(want);
      }
    return ::testing::AssertionSuccess();
  }

  // The bounding box of the pixels inside `area` that differ from `background`.
  TRect Ink(Surface::Pixel background = 0xFFFFFF, TRect area = TRect(0, 0, 10000, 10000)) const {
    area = area & Pixels.Bounds();
    TRect box;
    for (int y = area.top; y < area.bottom; ++y)
      for (int x = area.left; x < area.right; ++x)
        if (Pixels.Get(x, y) != background) box = box | TRect(x, y, x + 1, y + 1);
    return box;
  }

  // Deletes the handle after the TDC over it is gone.
  struct OwnedHandle {
    HDC Dc;
    ~OwnedHandle() { DeleteSurfaceDC(Dc); }
  };

  Surface Pixels;
  OwnedHandle Handle;
  TDC Dc;
};

inline void Put16(std::vector<unsigned char>& b, std::size_t at, unsigned v) {
  b[at] = v & 0xFF;
  b[at + 1] = (v >> 8) & 0xFF;
}
inline void Put32(std::vector<unsigned char>& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = (v >> (8 * i)) & 0xFF;
}

// A BMP file of w x h pixels: `value(x, y)` (y from the top) is a colour-table index for 1, 4
// and 8 bits per pixel and a 0xRRGGBB colour for 24 and 32.
inline std::vector<unsigned char> MakeBmp(int w, int h, int bpp,
                                          const std::vector<std::uint32_t>& table,
                                          const std::function<std::uint32_t(int, int)>& value,
                                          bool topDown = false) {
  const std::size_t rowBytes = DibRowBytes(w, bpp);
  const std::size_t offset = 14 + 40 + 4 * table.size();
  std::vector<unsigned char> b(offset + rowBytes * h, 0);
  b[0] = 'B';
  b[1] = 'M';
  Put32(b, 2, static_cast<std::uint32_t>(b.size()));
  Put32(b, 10, static_cast<std::uint32_t>(offset));
  Put32(b, 14, 40);
  Put32(b, 18, static_cast<std::uint32_t>(w));
  Put32(b, 22, static_cast<std::uint32_t>(topDown ? -h : h));
  Put16(b, 26, 1);
  Put16(b, 28, static_cast<unsigned>(bpp));
  Put32(b, 46, static_cast<std::uint32_t>(table.size()));
  for (std::size_t i = 0; i < table.size(); ++i) {
    b[54 + 4 * i] = table[i] & 0xFF;
    b[55 + 4 * i] = (table[i] >> 8) & 0xFF;
    b[56 + 4 * i] = (table[i] >> 16) & 0xFF;
  }
  for (int y = 0; y < h; ++y) {
    unsigned char* row = b.data() + offset + rowBytes * (topDown ? y : h - 1 - y);
    for (int x = 0; x < w; ++x) {
      const std::uint32_t v = value(x, y);
      switch (bpp) {
        case 1:
          row[x / 8] |= (v & 1) << (7 - x % 8);
          break;
        case 4:
          row[x / 2] |= (v & 0xF) << (x % 2 ? 0 : 4);
          break;
        case 8:
          row[x] = v & 0xFF;
          break;
        default:
          row[x * (bpp / 8)] = v & 0xFF;
          row[x * (bpp / 8) + 1] = (v >> 8) & 0xFF;
          row[x * (bpp / 8) + 2] = (v >> 16) & 0xFF;
      }
    }
  }
  return b;
}

// A BMP file from its parts, each written as given: the header's size (12 for the core header,
// 40, or a longer one), depth and compression, the colour masks (after a 40-byte header, inside
// a longer one), the colour table (0xRRGGBB) and the stored pixel bytes.
struct BmpParts {
  int Width = 1;
  int Height = 1;  // negative: top-down
  int Bits = 8;
  std::uint32_t Compression = 0;
  std::uint32_t HeaderSize = 40;
  std::vector<std::uint32_t> Masks;
  std::vector<std::uint32_t> Table;
  std::vector<std::uint8_t> Pixels;
};

inline std::vector<unsigned char> BuildBmp(const BmpParts& p) {
  const bool core = p.HeaderSize == 12;
  const std::size_t entry = core ? 3 : 4;
  const std::size_t masksAfter = p.HeaderSize == 40 ? 4 * p.Masks.size() : 0;
  const std::size_t tableAt = 14 + p.HeaderSize + masksAfter;
  const std::size_t offset = tableAt + entry * p.Table.size();
  std::vector<unsigned char> b(offset, 0);
  b[0] = 'B';
  b[1] = 'M';
  Put32(b, 10, static_cast<std::uint32_t>(offset));
  Put32(b, 14, p.HeaderSize);
  if (core) {
    Put16(b, 18, static_cast<unsigned>(p.Width));
    Put16(b, 20, static_cast<unsigned>(p.Height));
    Put16(b, 22, 1);
    Put16(b, 24, static_cast<unsigned>(p.Bits));
  } else {
    Put32(b, 18, static_cast<std::uint32_t>(p.Width));
    Put32(b, 22, static_cast<std::uint32_t>(p.Height));
    Put16(b, 26, 1);
    Put16(b, 28, static_cast<unsigned>(p.Bits));
    Put32(b, 30, p.Compression);
    Put32(b, 34, static_cast<std::uint32_t>(p.Pixels.size()));
    Put32(b, 46, static_cast<std::uint32_t>(p.Table.size()));
    for (std::size_t i = 0; i < p.Masks.size(); ++i) Put32(b, 54 + 4 * i, p.Masks[i]);
  }
  for (std::size_t i = 0; i < p.Table.size(); ++i)
    for (std::size_t c = 0; c < 3; ++c) b[tableAt + entry * i + c] = (p.Table[i] >> (8 * c)) & 0xFF;
  b.insert(b.end(), p.Pixels.begin(), p.Pixels.end());
  Put32(b, 2, static_cast<std::uint32_t>(b.size()));
  return b;
}

// A bitmap bomb: 1,080 bytes that claim 16384 x 4096 pixels of 8 bits (or the size given),
// run-length coded by one end-of-bitmap code after a full colour table, so that reading it would
// unpack 64 MB.
inline std::vector<unsigned char> RunLengthBomb(int width = 16384, int height = 4096) {
  return BuildBmp({width, height, 8, 1, 40, {}, std::vector<std::uint32_t>(256, 0x808080), {0, 1}});
}

// Stored rows of `bytes`-byte pixels, each padded to 4 bytes: `values` lists the pixels from the
// top row down, and the rows are stored bottom-up unless `topDown`.
inline std::vector<std::uint8_t> PackRows(int width, int bytes,
                                          const std::vector<std::uint32_t>& values,
                                          bool topDown = false) {
  const int height = static_cast<int>(values.size()) / width;
  const std::size_t rowBytes = (static_cast<std::size_t>(width) * bytes + 3) / 4 * 4;
  std::vector<std::uint8_t> rows(rowBytes * height, 0);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      for (int i = 0; i < bytes; ++i)
        rows[rowBytes * (topDown ? y : height - 1 - y) + x * bytes + i] =
            (values[y * width + x] >> (8 * i)) & 0xFF;
  return rows;
}

}  // namespace gdi_test
