/*
 * Builds a bitmap file in memory and, as a separate step, writes bytes to disk. Both encoders
 * start from the same header builder, append to the vector it returns, and pad each row to the
 * stride that the header sizes were computed from. Headers, colour table and pixel rows must
 * follow in that order, because the header records where the pixels begin.
 */
#include "bmp_writer.h"

#include <fstream>

namespace bitmaps {
namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::int32_t kPixelsPerMetre = 3780;  // 96 dots per inch

// Appends integers least significant byte first, whatever the machine's own byte order. It holds a
// reference, so the vector must outlive it.
class ByteWriter {
 public:
  explicit ByteWriter(std::vector<unsigned char>& out) : Out(out) {}
  void U8(std::uint32_t v) { Out.push_back(static_cast<unsigned char>(v & 0xFF)); }
  void U16(std::uint32_t v) {
    U8(v);
    U8(v >> 8);
  }
  void U32(std::uint32_t v) {
    U16(v & 0xFFFF);
    U16(v >> 16);
  }

 private:
  std::vector<unsigned char>& Out;
};

// Rounds a row up to a multiple of four bytes, as the format requires. Five pixels of 24 bits are
// 120 bits, which gives (120 + 31) / 32 = 4 words, or 16 bytes: 15 of pixels and one of padding.
std::uint32_t RowStride(int width, int bitsPerPixel) {
  return ((static_cast<std::uint32_t>(width) * bitsPerPixel + 31) / 32) * 4;
}

// File header and information header for a bottom-up image.
std::vector<unsigned char> Headers(int width, int height, int bitsPerPixel, std::uint32_t colors) {
  const std::uint32_t imageSize = RowStride(width, bitsPerPixel) * height;
  // The pixels start at 54 without a colour table and at 14 + 40 + 1024 = 1078 with 256 colours.
  const std::uint32_t offset = kFileHeaderSize + kInfoHeaderSize + colors * 4;
  std::vector<unsigned char> bytes;
  bytes.reserve(offset + imageSize);
  ByteWriter w(bytes);
  w.U8('B');
  w.U8('M');
  w.U32(offset + imageSize);
  w.U32(0);
  w.U32(offset);
  w.U32(kInfoHeaderSize);
  w.U32(static_cast<std::uint32_t>(width));
  // A positive height marks the rows as stored bottom-up, so the encoders loop from the last row
  // to the first.
  w.U32(static_cast<std::uint32_t>(height));
  w.U16(1);
  w.U16(static_cast<std::uint32_t>(bitsPerPixel));
  w.U32(0);  // no compression
  w.U32(imageSize);
  w.U32(kPixelsPerMetre);
  w.U32(kPixelsPerMetre);
  w.U32(colors);
  w.U32(0);  // all colours are important
  return bytes;
}

void PadRow(std::vector<unsigned char>& bytes, std::size_t rowStart, std::uint32_t stride) {
  while (bytes.size() - rowStart < stride) bytes.push_back(0);
}

}  // namespace

std::vector<unsigned char> EncodeBmp24(const Surface& surface) {
  const int w = surface.Width();
  const int h = surface.Height();
  std::vector<unsigned char> bytes = Headers(w, h, 24, 0);
  ByteWriter out(bytes);
  const std::uint32_t stride = RowStride(w, 24);
  for (int y = h - 1; y >= 0; --y) {
    const std::size_t rowStart = bytes.size();
    for (int x = 0; x < w; ++x) {
      const Surface::Pixel p = surface.Get(x, y);
      // The file wants blue, green, red, taken here from the low byte upwards; U8 masks off the
      // higher bits.
      out.U8(p);
      out.U8(p >> 8);
      out.U8(p >> 16);
    }
    PadRow(bytes, rowStart, stride);
  }
  return bytes;
}

std::vector<unsigned char> EncodeBmp8(const IndexedImage& image) {
  std::vector<unsigned char> bytes = Headers(image.Width, image.Height, 8, 256);
  ByteWriter out(bytes);
  for (const Rgb& c : image.Colors) {
    out.U8(c.B);
    out.U8(c.G);
    out.U8(c.R);
    // Each table entry is four bytes long, the last one reserved as zero.
    out.U8(0);
  }
  const std::uint32_t stride = RowStride(image.Width, 8);
  for (int y = image.Height - 1; y >= 0; --y) {
    const std::size_t rowStart = bytes.size();
    for (int x = 0; x < image.Width; ++x) out.U8(image.At(x, y));
    PadRow(bytes, rowStart, stride);
  }
  return bytes;
}

bool WriteFileBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  // Closing flushes what is still buffered, so a failure at that point also shows in the result.
  file.close();
  return static_cast<bool>(file);
}

}  // namespace bitmaps
