// Device-independent bitmaps: pixels in the layout of a BMP file (1, 4, 8, 24 or 32 bits per
// pixel, rows padded to 4 bytes, bottom-up unless the height is negative) with their header and
// colour table. Loaded from BMP files, BMP bytes or a module's bitmap resources, or made here.
// A loaded file is held uncompressed (bmp_reader.h says what is read): run-length coded pixels
// are expanded, 16-bit and bit-field pixels become 32-bit ones, whose fourth byte is their
// opacity when the file gave them an alpha mask.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "color.h"
#include "hdc.h"
#include "picture_budget.h"
#include "surface.h"

constexpr unsigned DIB_RGB_COLORS = 0;  // the colour table holds RGB colours
constexpr unsigned DIB_PAL_COLORS = 1;  // the colour table holds 16-bit indices into the palette
constexpr std::uint32_t BI_RGB = 0;
constexpr std::uint32_t BI_RLE8 = 1;
constexpr std::uint32_t BI_RLE4 = 2;
constexpr std::uint32_t BI_BITFIELDS = 3;
constexpr std::uint32_t BI_JPEG = 4;
constexpr std::uint32_t BI_PNG = 5;
constexpr std::uint32_t BI_ALPHABITFIELDS = 6;

struct BITMAPINFOHEADER {
  std::uint32_t biSize = 40;
  std::int32_t biWidth = 0;
  std::int32_t biHeight = 0;  // negative: rows stored top-down
  std::uint16_t biPlanes = 1;
  std::uint16_t biBitCount = 0;
  std::uint32_t biCompression = BI_RGB;
  std::uint32_t biSizeImage = 0;
  std::int32_t biXPelsPerMeter = 0;
  std::int32_t biYPelsPerMeter = 0;
  std::uint32_t biClrUsed = 0;
  std::uint32_t biClrImportant = 0;
};

struct RGBQUAD {
  std::uint8_t rgbBlue = 0;
  std::uint8_t rgbGreen = 0;
  std::uint8_t rgbRed = 0;
  std::uint8_t rgbReserved = 0;
};

// The header and room for the largest colour table (256 entries). With DIB_PAL_COLORS each
// entry's first two bytes hold a palette index.
struct BITMAPINFO {
  BITMAPINFOHEADER bmiHeader;
  RGBQUAD bmiColors[256];
};

// Bytes in one stored row of a DIB.
constexpr std::size_t DibRowBytes(int width, int bitsPerPixel) {
  return ((static_cast<std::size_t>(width) * bitsPerPixel + 31) / 32) * 4;
}

class TDib {
 public:
  // From a BMP file; IsOK() is false when it is missing, not a BMP this layer reads or beyond
  // the budget, and ErrorText() says why.
  explicit TDib(const char* path, const gdi::PictureBudget& budget = gdi::kPictureBudget);
  // From the bytes of a BMP file.
  TDib(const void* data, std::size_t size);
  // From a bitmap resource of a module (RegisterBitmapResource).
  TDib(HINSTANCE module, const char* resourceName);
  // A new bitmap, bottom-up, every pixel 0 (index 0 or black); 1, 4 and 8 bits per pixel get a
  // colour table of 2, 16 or 256 black entries. Unsupported depths or sizes give !IsOK().
  TDib(int width, int height, int bitsPerPixel = 24);
  // A 24-bit copy of a surface's pixels.
  explicit TDib(const Surface& surface);

  bool IsOK() const { return Ok; }
  // Why the bitmap failed to load (empty when IsOK()).
  const std::string& ErrorText() const { return Error; }

  int Width() const { return Info.bmiHeader.biWidth; }
  int Height() const;
  bool IsTopDown() const { return Info.bmiHeader.biHeight < 0; }
  int BitsPerPixel() const { return Info.bmiHeader.biBitCount; }
  int NumColors() const { return Colors; }
  unsigned Usage() const { return Mode; }
  // Whether the pixels carry an opacity (their fourth byte) that counts: drawing takes them as
  // opaque, and the viewers blend them over their ground (gdi/picture_rows.h).
  bool HasAlpha() const { return Alpha; }

  // Entry i of the colour table (black outside it); SetColor ignores indices outside it.
  TColor GetColor(int index) const;
  void SetColor(int index, TColor color);

  const void* GetBits() const { return Bits.data(); }
  void* GetBits() { return Bits.data(); }
  std::size_t SizeImage() const { return Bits.size(); }
  const BITMAPINFO* GetInfo() const { return &Info; }

  // Pixels by (x, y) with y counted from the top whatever the row order.
  // The colour of a pixel; CLR_INVALID outside the bitmap.
  TColor GetPixelColor(int x, int y) const;
  // The colour-table index of a pixel of a 1-, 4- or 8-bit bitmap; -1 otherwise.
  int GetPixelIndex(int x, int y) const;
  // For 24- and 32-bit bitmaps (flag bits ignored).
  void SetPixelColor(int x, int y, TColor color);
  // For 1-, 4- and 8-bit bitmaps (the index is masked to the depth).
  void SetPixelIndex(int x, int y, int index);

 private:
  void Parse(const unsigned char* data, std::size_t size, const gdi::PictureBudget& budget);
  void Fail(std::string why);
  std::size_t RowOffset(int y) const;

  BITMAPINFO Info;
  int Colors = 0;
  unsigned Mode = DIB_RGB_COLORS;
  std::vector<std::uint8_t> Bits;
  bool Alpha = false;
  bool Ok = false;
  std::string Error;
};

// What TDib(path, budget).ErrorText() would say of the file ("" when it loads), found without
// unpacking its pixels unless they are run-length coded: for checking many pictures at once.
std::string DibFileProblem(const char* path,
                           const gdi::PictureBudget& budget = gdi::kPictureBudget);

namespace gdi {

// The colour of pixel (x, y) of DIB bits, y counted from the top of the image whatever the row
// order; `table` holds the `colors` entries of the colour table as pixels. Indices outside the
// table give black. The caller keeps (x, y) inside the image.
Surface::Pixel DibPixel(const BITMAPINFOHEADER& header, const std::uint8_t* bits,
                        const Surface::Pixel* table, int colors, int x, int y);

// The pixels that DibPixel gives for row y of the image at the columns left + columns[i], into
// out[i]; a row or column outside the image leaves its pixels alone.
void DibRow(const BITMAPINFOHEADER& header, const std::uint8_t* bits, const Surface::Pixel* table,
            int colors, long long left, long long y, const std::vector<int>& columns,
            Surface::Pixel* out);

}  // namespace gdi
