/*
 * Holds a BMP-style image in memory and reads or writes single pixels in it at 1, 4, 8, 24 or 32
 * bits. Loading from a path, bytes or a module resource ends in Parse, which takes over what
 * ReadBmp produced, or in Fail, which leaves an empty bitmap and a reason. Callers count y from
 * the top, and StoredRow and RowOffset turn it into the stored row for either row order. DibPixel
 * and DibRow do the same reading on raw header and bits, without a TDib.
 */
#include "dib.h"

#include <algorithm>
#include <memory>

#include "bitmap_resources.h"
#include "bmp_reader.h"
#include "picture_bytes.h"

namespace {

bool SupportedDepth(int bits) {
  return bits == 1 || bits == 4 || bits == 8 || bits == 24 || bits == 32;
}

// Palette depths get 2^bits entries, so 4 bits give 16; 24 and 32 bits hold their colours directly
// and get none.
int TableSize(int bits) { return bits <= 8 ? 1 << bits : 0; }

constexpr const char* kCannotRead = "cannot read the file";
// Enough of a picture file for its headers, colour masks and largest colour table.
constexpr std::size_t kHeadBytes = 4096;

}  // namespace

namespace gdi {
namespace {

// Pixel x of a stored row of a DIB of `Bits` bits per pixel.
template <int Bits>
Surface::Pixel LinePixel(const std::uint8_t* line, const Surface::Pixel* table, int colors, int x) {
  // Direct colours are stored blue, green, red; at 32 bits the fourth byte is stepped over but not
  // read.
  if constexpr (Bits >= 24) {
    const std::uint8_t* p = line + (Bits / 8) * x;
    return static_cast<Surface::Pixel>(p[2]) << 16 | p[1] << 8 | p[0];
  } else {
    int index = 0;
    // The leftmost pixel sits in the highest bit: x = 10 reads byte 1 shifted right by 5.
    if constexpr (Bits == 1) index = (line[x >> 3] >> (7 - (x & 7))) & 1;
    if constexpr (Bits == 4) index = (line[x >> 1] >> ((x & 1) ? 0 : 4)) & 0x0F;
    if constexpr (Bits == 8) index = line[x];
    // Pixel data can hold an index past a short colour table, so the bound is checked before the
    // table is read.
    return index < colors ? table[index] : 0;
  }
}

// Finds the start of image row y. With 5 bottom-up rows, y = 0 is stored row 4; with a negative
// height it is stored row 0. Nothing is range-checked here, so callers must pass a y inside the
// image.
const std::uint8_t* StoredRow(const BITMAPINFOHEADER& header, const std::uint8_t* bits, int y) {
  const int height = header.biHeight < 0 ? -header.biHeight : header.biHeight;
  const int row = header.biHeight < 0 ? y : height - 1 - y;
  return bits + DibRowBytes(header.biWidth, header.biBitCount) * row;
}

// Calls work(pixelOfLine) with LinePixel of the header's depth; other depths give black.
template <class Work>
void WithDepth(const BITMAPINFOHEADER& header, Work work) {
  // The depth is chosen once per call and handed on as a function, so a loop inside `work` does
  // not repeat the switch for each pixel.
  switch (header.biBitCount) {
    case 1:
      return work(LinePixel<1>);
    case 4:
      return work(LinePixel<4>);
    case 8:
      return work(LinePixel<8>);
    case 24:
      return work(LinePixel<24>);
    case 32:
      return work(LinePixel<32>);
    default:
      return work(
          [](const std::uint8_t*, const Surface::Pixel*, int, int) -> Surface::Pixel { return 0; });
  }
}

}  // namespace

Surface::Pixel DibPixel(const BITMAPINFOHEADER& header, const std::uint8_t* bits,
                        const Surface::Pixel* table, int colors, int x, int y) {
  Surface::Pixel pixel = 0;
  WithDepth(header, [&](auto pixelOfLine) {
    pixel = pixelOfLine(StoredRow(header, bits, y), table, colors, x);
  });
  return pixel;
}

void DibRow(const BITMAPINFOHEADER& header, const std::uint8_t* bits, const Surface::Pixel* table,
            int colors, long long left, long long y, const std::vector<int>& columns,
            Surface::Pixel* out) {
  const long long width = header.biWidth;
  const long long height =
      header.biHeight < 0 ? -static_cast<long long>(header.biHeight) : header.biHeight;
  if (y < 0 || y >= height) return;
  const std::uint8_t* line = StoredRow(header, bits, static_cast<int>(y));
  WithDepth(header, [&](auto pixelOfLine) {
    for (std::size_t i = 0; i < columns.size(); ++i) {
      // Added in 64 bits, so a far-off `left` cannot wrap round into a valid column.
      const long long x = left + columns[i];
      if (x >= 0 && x < width) out[i] = pixelOfLine(line, table, colors, static_cast<int>(x));
    }
  });
}

}  // namespace gdi

TDib::TDib(const char* path, const gdi::PictureBudget& budget) {
  const gdi::PictureBytes file(path, gdi::LargestFile(budget));
  const auto size = static_cast<std::size_t>(file.Size());
  // Nothing is read when opening already failed, so null data means either that problem or a
  // failed read; the branch below tells them apart.
  const auto data = file.Problem().empty() ? file.Read(size) : nullptr;
  if (data) {
    Parse(data.get(), size, budget);
  } else {
    Fail(file.Problem().empty() ? kCannotRead : file.Problem());
  }
}

TDib::TDib(const void* data, std::size_t size) {
  if (!data) {
    Fail("no data");
    return;
  }
  Parse(static_cast<const unsigned char*>(data), size, gdi::kPictureBudget);
}

TDib::TDib(HINSTANCE module, const char* resourceName) {
  const auto bytes = resourceName ? FindBitmapResource(module, resourceName) : nullptr;
  if (!bytes) {
    // A null name must not be appended to a std::string, hence the substitute text.
    Fail(std::string("no bitmap resource ") + (resourceName ? resourceName : "(null)"));
    return;
  }
  Parse(bytes->data(), bytes->size(), gdi::kPictureBudget);
}

TDib::TDib(int width, int height, int bitsPerPixel) {
  if (!SupportedDepth(bitsPerPixel)) {
    Fail("unsupported depth");
    return;
  }
  if (width <= 0 || height <= 0 ||
      !gdi::BudgetProblem(width, height, gdi::kPictureBudget).empty()) {
    Fail("unsupported size");
    return;
  }
  Info.bmiHeader.biWidth = width;
  Info.bmiHeader.biHeight = height;
  Info.bmiHeader.biBitCount = static_cast<std::uint16_t>(bitsPerPixel);
  Colors = TableSize(bitsPerPixel);
  Info.bmiHeader.biClrUsed = static_cast<std::uint32_t>(Colors);
  // Row padding is included: 10 pixels at 24 bits take 30 bytes, stored as 32.
  Bits.assign(DibRowBytes(width, bitsPerPixel) * height, 0);
  Info.bmiHeader.biSizeImage = static_cast<std::uint32_t>(Bits.size());
  Ok = true;
}

TDib::TDib(const Surface& surface) : TDib(surface.Width(), surface.Height(), 24) {
  // The delegated constructor may have refused the surface's size, leaving no bits to fill.
  if (!Ok) return;
  for (int y = 0; y < surface.Height(); ++y)
    for (int x = 0; x < surface.Width(); ++x)
      SetPixelColor(x, y, Surface::ToColor(surface.Get(x, y)));
}

// Resets the header along with the bits, so Width and Height report 0 and no stale size outlives
// the pixels.
void TDib::Fail(std::string why) {
  Info = BITMAPINFO();
  Colors = 0;
  Bits.clear();
  Alpha = false;
  Ok = false;
  Error = std::move(why);
}

void TDib::Parse(const unsigned char* data, std::size_t size, const gdi::PictureBudget& budget) {
  gdi::BmpImage image;
  // Decoding goes into a local image, so members change only once the whole read has succeeded.
  if (std::string problem = gdi::ReadBmp(data, size, image, budget); !problem.empty())
    return Fail(std::move(problem));
  Info = image.Info;
  // This count is the bound GetColor and SetColor check indices against.
  Colors = static_cast<int>(Info.bmiHeader.biClrUsed);
  Bits = std::move(image.Bits);
  Alpha = image.Alpha;
  Ok = true;
  Error.clear();
}

int TDib::Height() const {
  const std::int32_t h = Info.bmiHeader.biHeight;
  return h < 0 ? -h : h;
}

TColor TDib::GetColor(int index) const {
  if (index < 0 || index >= Colors) return TColor::Black;
  const RGBQUAD& q = Info.bmiColors[index];
  return TColor(q.rgbRed, q.rgbGreen, q.rgbBlue);
}

void TDib::SetColor(int index, TColor color) {
  if (index < 0 || index >= Colors) return;
  Info.bmiColors[index] =
      RGBQUAD{static_cast<std::uint8_t>(color.Blue()), static_cast<std::uint8_t>(color.Green()),
              static_cast<std::uint8_t>(color.Red()), 0};
}

// Expects y inside the image; the pixel methods check that before calling.
std::size_t TDib::RowOffset(int y) const {
  const int row = IsTopDown() ? y : Height() - 1 - y;
  return DibRowBytes(Width(), BitsPerPixel()) * static_cast<std::size_t>(row);
}

TColor TDib::GetPixelColor(int x, int y) const {
  if (!Ok || x < 0 || y < 0 || x >= Width() || y >= Height()) return CLR_INVALID;
  if (BitsPerPixel() <= 8) return GetColor(GetPixelIndex(x, y));
  // Only 24 and 32 bits get here, and those depths never touch the table, so null is enough.
  return Surface::ToColor(gdi::DibPixel(Info.bmiHeader, Bits.data(), nullptr, 0, x, y));
}

int TDib::GetPixelIndex(int x, int y) const {
  if (!Ok || BitsPerPixel() > 8 || x < 0 || y < 0 || x >= Width() || y >= Height()) return -1;
  const std::uint8_t* line = Bits.data() + RowOffset(y);
  switch (BitsPerPixel()) {
    case 1:
      return (line[x >> 3] >> (7 - (x & 7))) & 1;
    case 4:
      return (line[x >> 1] >> ((x & 1) ? 0 : 4)) & 0x0F;
    default:
      return line[x];
  }
}

void TDib::SetPixelColor(int x, int y, TColor color) {
  // Palette bitmaps are left unchanged; at 32 bits the fourth byte keeps its value.
  if (!Ok || BitsPerPixel() < 24 || x < 0 || y < 0 || x >= Width() || y >= Height()) return;
  std::uint8_t* p = Bits.data() + RowOffset(y) + static_cast<std::size_t>(x) * (BitsPerPixel() / 8);
  p[0] = static_cast<std::uint8_t>(color.Blue());
  p[1] = static_cast<std::uint8_t>(color.Green());
  p[2] = static_cast<std::uint8_t>(color.Red());
}

void TDib::SetPixelIndex(int x, int y, int index) {
  if (!Ok || BitsPerPixel() > 8 || x < 0 || y < 0 || x >= Width() || y >= Height()) return;
  std::uint8_t* line = Bits.data() + RowOffset(y);
  switch (BitsPerPixel()) {
    case 1: {
      // Mask for one pixel: x = 10 gives 0x20 in byte 1, and the other seven pixels of the byte
      // are kept.
      const std::uint8_t bit = static_cast<std::uint8_t>(0x80 >> (x & 7));
      line[x >> 3] =
          static_cast<std::uint8_t>((index & 1) ? line[x >> 3] | bit : line[x >> 3] & ~bit);
      break;
    }
    case 4: {
      // Even columns use the high half of the byte. That half is cleared before the new index is
      // merged in, so the neighbouring pixel survives.
      const int shift = (x & 1) ? 0 : 4;
      line[x >> 1] =
          static_cast<std::uint8_t>((line[x >> 1] & ~(0x0F << shift)) | (index & 0x0F) << shift);
      break;
    }
    default:
      line[x] = static_cast<std::uint8_t>(index);
  }
}

// Tries to settle the answer from the first bytes of the file, and reads and decodes all of it
// only when the headers alone give no verdict.
std::string DibFileProblem(const char* path, const gdi::PictureBudget& budget) {
  const gdi::PictureBytes file(path, gdi::LargestFile(budget));
  if (!file.Problem().empty()) return file.Problem();
  const auto size = static_cast<std::size_t>(file.Size());
  const std::size_t head = std::min(size, kHeadBytes);
  auto data = file.Read(head);
  if (!data) return kCannotRead;
  // A present but empty string is also a verdict, meaning no problem; only an absent value leads
  // on to the full read.
  if (auto problem = gdi::BmpProblemFromHeaders(data.get(), head, size, budget)) return *problem;
  data = file.Read(size);
  if (!data) return kCannotRead;
  gdi::BmpImage image;
  return gdi::ReadBmp(data.get(), size, image, budget);
}
