#include "dib.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>

#include "bitmap_resources.h"

namespace {

// Larger images are refused rather than allocated: nothing this system shows comes near.
constexpr std::int64_t kMaxSide = 16384;
constexpr std::int64_t kMaxPixels = 64 * 1024 * 1024;
constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;

std::uint16_t Read16(const unsigned char* p) {
  return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}
std::uint32_t Read32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

bool SupportedDepth(int bits) {
  return bits == 1 || bits == 4 || bits == 8 || bits == 24 || bits == 32;
}

int TableSize(int bits) { return bits <= 8 ? 1 << bits : 0; }

}  // namespace

namespace gdi {

Surface::Pixel DibPixel(const BITMAPINFOHEADER& header, const std::uint8_t* bits,
                        const Surface::Pixel* table, int colors, int x, int y) {
  const int height = header.biHeight < 0 ? -header.biHeight : header.biHeight;
  const int row = header.biHeight < 0 ? y : height - 1 - y;
  const std::uint8_t* line = bits + DibRowBytes(header.biWidth, header.biBitCount) * row;
  int index = 0;
  switch (header.biBitCount) {
    case 1:
      index = (line[x >> 3] >> (7 - (x & 7))) & 1;
      break;
    case 4:
      index = (line[x >> 1] >> ((x & 1) ? 0 : 4)) & 0x0F;
      break;
    case 8:
      index = line[x];
      break;
    case 24: {
      const std::uint8_t* p = line + 3 * x;
      return static_cast<Surface::Pixel>(p[2]) << 16 | p[1] << 8 | p[0];
    }
    case 32: {
      const std::uint8_t* p = line + 4 * x;
      return static_cast<Surface::Pixel>(p[2]) << 16 | p[1] << 8 | p[0];
    }
    default:
      return 0;
  }
  return index < colors ? table[index] : 0;
}

}  // namespace gdi

TDib::TDib(const char* path) {
  if (!path) {
    Fail("no file name");
    return;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Fail(std::string("cannot open ") + path);
    return;
  }
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  if (size < 0 || size > kMaxPixels * 4 + 64 * 1024) {
    Fail(std::string("unusable file size: ") + path);
    return;
  }
  in.seekg(0);
  std::vector<unsigned char> data(static_cast<std::size_t>(size));
  if (!in.read(reinterpret_cast<char*>(data.data()), size)) {
    Fail(std::string("cannot read ") + path);
    return;
  }
  Parse(data.data(), data.size());
}

TDib::TDib(const void* data, std::size_t size) {
  if (!data) {
    Fail("no data");
    return;
  }
  Parse(static_cast<const unsigned char*>(data), size);
}

TDib::TDib(HINSTANCE module, const char* resourceName) {
  const auto bytes = resourceName ? FindBitmapResource(module, resourceName) : nullptr;
  if (!bytes) {
    Fail(std::string("no bitmap resource ") + (resourceName ? resourceName : "(null)"));
    return;
  }
  Parse(bytes->data(), bytes->size());
}

TDib::TDib(int width, int height, int bitsPerPixel) {
  if (!SupportedDepth(bitsPerPixel)) {
    Fail("unsupported depth");
    return;
  }
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide ||
      static_cast<std::int64_t>(width) * height > kMaxPixels) {
    Fail("unsupported size");
    return;
  }
  Info.bmiHeader.biWidth = width;
  Info.bmiHeader.biHeight = height;
  Info.bmiHeader.biBitCount = static_cast<std::uint16_t>(bitsPerPixel);
  Colors = TableSize(bitsPerPixel);
  Info.bmiHeader.biClrUsed = static_cast<std::uint32_t>(Colors);
  Bits.assign(DibRowBytes(width, bitsPerPixel) * height, 0);
  Info.bmiHeader.biSizeImage = static_cast<std::uint32_t>(Bits.size());
  Ok = true;
}

TDib::TDib(const Surface& surface) : TDib(surface.Width(), surface.Height(), 24) {
  if (!Ok) return;
  for (int y = 0; y < surface.Height(); ++y)
    for (int x = 0; x < surface.Width(); ++x)
      SetPixelColor(x, y, Surface::ToColor(surface.Get(x, y)));
}

void TDib::Fail(std::string why) {
  Info = BITMAPINFO();
  Colors = 0;
  Bits.clear();
  Ok = false;
  Error = std::move(why);
}

void TDib::Parse(const unsigned char* data, std::size_t size) {
  if (size < kFileHeaderSize + kInfoHeaderSize) return Fail("too short for a BMP file");
  if (data[0] != 'B' || data[1] != 'M') return Fail("not a BMP file");
  const std::uint32_t bitsOffset = Read32(data + 10);
  const unsigned char* h = data + kFileHeaderSize;
  const std::uint32_t headerSize = Read32(h);
  // Later header versions begin with the same 40 bytes.
  if (headerSize < kInfoHeaderSize || headerSize > size - kFileHeaderSize)
    return Fail("unsupported bitmap header");
  BITMAPINFOHEADER& info = Info.bmiHeader;
  info.biSize = static_cast<std::uint32_t>(kInfoHeaderSize);
  info.biWidth = static_cast<std::int32_t>(Read32(h + 4));
  info.biHeight = static_cast<std::int32_t>(Read32(h + 8));
  info.biPlanes = Read16(h + 12);
  info.biBitCount = Read16(h + 14);
  info.biCompression = Read32(h + 16);
  info.biSizeImage = Read32(h + 20);
  info.biXPelsPerMeter = static_cast<std::int32_t>(Read32(h + 24));
  info.biYPelsPerMeter = static_cast<std::int32_t>(Read32(h + 28));
  info.biClrUsed = Read32(h + 32);
  info.biClrImportant = Read32(h + 36);

  const std::int64_t width = info.biWidth;
  const std::int64_t height =
      info.biHeight < 0 ? -static_cast<std::int64_t>(info.biHeight) : info.biHeight;
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide ||
      width * height > kMaxPixels)
    return Fail("unsupported image size");
  if (info.biPlanes != 1) return Fail("unsupported number of planes");
  if (!SupportedDepth(info.biBitCount)) return Fail("unsupported bits per pixel");
  if (info.biCompression != BI_RGB) return Fail("compressed bitmaps are not supported");

  int colors = 0;
  if (info.biBitCount <= 8) {
    const int full = TableSize(info.biBitCount);
    if (info.biClrUsed > static_cast<std::uint32_t>(full)) return Fail("colour table too large");
    colors = info.biClrUsed ? static_cast<int>(info.biClrUsed) : full;
  }
  const std::size_t tableOffset = kFileHeaderSize + headerSize;
  const std::size_t tableEnd = tableOffset + static_cast<std::size_t>(colors) * 4;
  if (tableEnd > size) return Fail("colour table cut short");
  const std::size_t imageSize =
      DibRowBytes(static_cast<int>(width), info.biBitCount) * static_cast<std::size_t>(height);
  if (bitsOffset < tableEnd || bitsOffset > size || size - bitsOffset < imageSize)
    return Fail("pixel data missing or cut short");

  for (int i = 0; i < colors; ++i) {
    const unsigned char* q = data + tableOffset + 4 * i;
    Info.bmiColors[i] = RGBQUAD{q[0], q[1], q[2], 0};
  }
  Colors = colors;
  info.biClrUsed = static_cast<std::uint32_t>(colors);
  info.biSizeImage = static_cast<std::uint32_t>(imageSize);
  Bits.assign(data + bitsOffset, data + bitsOffset + imageSize);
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

std::size_t TDib::RowOffset(int y) const {
  const int row = IsTopDown() ? y : Height() - 1 - y;
  return DibRowBytes(Width(), BitsPerPixel()) * static_cast<std::size_t>(row);
}

TColor TDib::GetPixelColor(int x, int y) const {
  if (!Ok || x < 0 || y < 0 || x >= Width() || y >= Height()) return CLR_INVALID;
  if (BitsPerPixel() <= 8) return GetColor(GetPixelIndex(x, y));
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
      const std::uint8_t bit = static_cast<std::uint8_t>(0x80 >> (x & 7));
      line[x >> 3] =
          static_cast<std::uint8_t>((index & 1) ? line[x >> 3] | bit : line[x >> 3] & ~bit);
      break;
    }
    case 4: {
      const int shift = (x & 1) ? 0 : 4;
      line[x >> 1] =
          static_cast<std::uint8_t>((line[x >> 1] & ~(0x0F << shift)) | (index & 0x0F) << shift);
      break;
    }
    default:
      line[x] = static_cast<std::uint8_t>(index);
  }
}
