/*
 * Turns a rectangle of a surface into the bytes of an RGB PNG, saves them, and reads PNG files
 * back. To write, the whole file is built in memory: each row is filtered against the one above,
 * handed to PixelRowDeflater as soon as it is made, and the finished stream is wrapped in chunks.
 * Reading goes through libpng's simplified interface instead.
 */
#include "png.h"

#include <png.h>
#include <zlib.h>

#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <vector>

#include "png_deflate.h"

static_assert(std::endian::native == std::endian::little,
              "pixels are written as little-endian words");

namespace {

constexpr png_uint_32 kMaxSide = 16384;
constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::uint8_t kFilterUp = 2;

void PutBig32(std::uint8_t* at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
}

// The check covers the type and the data but not the length. Empty data must skip crc32_z, which
// for a null pointer returns its starting value and would lose the sum over the type.
void AppendChunk(std::string& out, const char* type, const std::uint8_t* data, std::size_t size) {
  std::uint8_t head[8];
  PutBig32(head, static_cast<std::uint32_t>(size));
  std::memcpy(head + 4, type, 4);
  uLong crc = crc32(crc32(0, nullptr, 0), head + 4, 4);
  if (size > 0) crc = crc32_z(crc, data, size);
  std::uint8_t tail[4];
  PutBig32(tail, static_cast<std::uint32_t>(crc));
  out.append(reinterpret_cast<const char*>(head), sizeof head);
  if (size > 0) out.append(reinterpret_cast<const char*>(data), size);
  out.append(reinterpret_cast<const char*>(tail), sizeof tail);
}

// Byte by byte a - b, for the four bytes of two pixels at once.
constexpr std::uint32_t ByteDifferences(std::uint32_t a, std::uint32_t b) {
  constexpr std::uint32_t kHigh = 0x80808080u;
  // With the top bit set in a's byte and cleared in b's, no byte borrows from its neighbour; the
  // exclusive or then restores the true top bit. For bytes 0x05 and 0x07, 0x85 - 0x07 is 0x7E, and
  // flipping the top bit gives 0xFE, which is -2 modulo 256.
  return ((a | kHigh) - (b & ~kHigh)) ^ ((a ^ ~b) & kHigh);
}

// The image data of `part`: each row its filter byte, then for every pixel its red, green and
// blue less those of the pixel above (none above the first row).
gdi::Bytes ImageData(const Surface& surface, const TRect& part) {
  const int width = part.Width();
  gdi::PixelRowDeflater deflater(1 + 3 * static_cast<std::size_t>(width),
                                 static_cast<std::size_t>(part.Height()));
  for (int y = part.top; y < part.bottom; ++y) {
    std::uint8_t* out = deflater.Row();
    *out++ = kFilterUp;
    const Surface::Pixel* row = surface.Row(y) + part.left;
    if (y > part.top &&
        std::memcmp(row, surface.Row(y - 1) + part.left, sizeof(Surface::Pixel) * width) == 0) {
      // The zeros must still be written: TakeRow(true) shortens only the checksum and reads these
      // bytes for its matches.
      std::memset(out, 0, 3 * static_cast<std::size_t>(width));
      deflater.TakeRow(true);
      continue;
    }
    const Surface::Pixel* above = y > part.top ? surface.Row(y - 1) + part.left : nullptr;
    // A pixel's difference 0x00RRGGBB with red and blue swapped holds red, green and blue in
    // their order in (little-endian) memory; the fourth byte written is overwritten by the next
    // pixel's (the row has a byte to spare at its end).
    for (int x = 0; x < width; ++x, out += 3) {
      const std::uint32_t d = ByteDifferences(row[x], above ? above[x] : 0);
      const std::uint32_t rgb = (d >> 16 & 0xFF) | (d & 0xFF00) | (d & 0xFF) << 16;
      std::memcpy(out, &rgb, 4);
    }
    deflater.TakeRow(false);
  }
  return deflater.Finish();
}

}  // namespace

std::string PngBytes(const Surface& surface, const TRect& area) {
  const TRect part = area & surface.Bounds();
  if (part.IsEmpty()) return {};
  const gdi::Bytes data = ImageData(surface, part);
  // Bytes 10 to 12 stay zero: deflate, the standard filters, no interlacing.
  std::vector<std::uint8_t> header(13);
  PutBig32(header.data(), static_cast<std::uint32_t>(part.Width()));
  PutBig32(header.data() + 4, static_cast<std::uint32_t>(part.Height()));
  header[8] = 8;  // bits per channel
  header[9] = 2;  // RGB
  std::string out(reinterpret_cast<const char*>(kSignature), sizeof kSignature);
  AppendChunk(out, "IHDR", header.data(), header.size());
  AppendChunk(out, "IDAT", data.Data.get(), data.Size);
  AppendChunk(out, "IEND", nullptr, 0);
  return out;
}

bool WritePng(const Surface& surface, const TRect& area, const std::string& path) {
  const std::string bytes = PngBytes(surface, area);
  if (bytes.empty()) {
    std::cerr << "gdi: nothing to write to " << path << " (empty area)\n";
    return false;
  }
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    std::cerr << "gdi: cannot write " << path << ": " << std::strerror(errno) << "\n";
    return false;
  }
  bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // Kept now, since fclose may change errno.
  int error = errno;
  // Buffered bytes may reach the disk only here, so a failed close is a failed write too; an
  // earlier error keeps its own reason.
  if (std::fclose(file) != 0 && written) {
    written = false;
    error = errno;
  }
  if (!written) {
    std::cerr << "gdi: cannot write " << path << ": " << std::strerror(error) << "\n";
    std::remove(path.c_str());  // what was written of it
  }
  return written;
}

bool ReadPng(const std::string& path, Surface& surface) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  // Checked before the pixel buffer is sized: at the limit it takes 16384 x 16384 x 3 bytes, or
  // 768 MiB.
  if (image.width == 0 || image.height == 0 || image.width > kMaxSide || image.height > kMaxSide) {
    png_image_free(&image);
    return false;
  }
  image.format = PNG_FORMAT_RGB;
  // The zeros matter: with no background given, libpng blends translucent pixels over what the
  // buffer holds, here black.
  std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
  // A stride of 0 means rows without padding, so the loop below can step 3 bytes a pixel across
  // row ends.
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
    png_image_free(&image);
    return false;
  }
  Surface result(static_cast<int>(image.width), static_cast<int>(image.height));
  const png_byte* in = rgb.data();
  for (int y = 0; y < result.Height(); ++y) {
    Surface::Pixel* row = result.Row(y);
    for (int x = 0; x < result.Width(); ++x, in += 3)
      row[x] = static_cast<Surface::Pixel>(in[0]) << 16 | in[1] << 8 | in[2];
  }
  surface = std::move(result);
  return true;
}
