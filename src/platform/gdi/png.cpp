#include "png.h"

#include <png.h>

#include <cstdint>
#include <iostream>
#include <vector>

namespace {

constexpr png_uint_32 kMaxSide = 16384;

}  // namespace

bool WritePng(const Surface& surface, const TRect& area, const std::string& path) {
  const TRect part = area & surface.Bounds();
  if (part.IsEmpty()) {
    std::cerr << "gdi: nothing to write to " << path << " (empty area)\n";
    return false;
  }
  std::vector<png_byte> rgb(static_cast<std::size_t>(part.Width()) * part.Height() * 3);
  png_byte* out = rgb.data();
  for (int y = part.top; y < part.bottom; ++y) {
    const Surface::Pixel* row = surface.Row(y);
    for (int x = part.left; x < part.right; ++x) {
      *out++ = static_cast<png_byte>(row[x] >> 16);
      *out++ = static_cast<png_byte>(row[x] >> 8);
      *out++ = static_cast<png_byte>(row[x]);
    }
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(part.Width());
  image.height = static_cast<png_uint_32>(part.Height());
  image.format = PNG_FORMAT_RGB;
  if (!png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr)) {
    std::cerr << "gdi: cannot write " << path << ": " << image.message << "\n";
    png_image_free(&image);
    return false;
  }
  return true;
}

bool ReadPng(const std::string& path, Surface& surface) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  if (image.width == 0 || image.height == 0 || image.width > kMaxSide || image.height > kMaxSide) {
    png_image_free(&image);
    return false;
  }
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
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
