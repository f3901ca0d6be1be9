/*
 * Packs the canvas into RGB rows, then has libpng encode them twice: once to learn the size, once
 * into a buffer of that size. Failure of either pass throws with libpng's message.
 */
#include "png_writer.h"

#include <png.h>

#include <stdexcept>
#include <string>

std::vector<std::uint8_t> EncodePng(const Canvas& picture) {
  std::vector<std::uint8_t> rgb;
  rgb.reserve(static_cast<std::size_t>(picture.Width()) * picture.Height() * 3);
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x) {
      const Rgb c = picture.At(x, y);
      rgb.insert(rgb.end(), {c.R, c.G, c.B});
    }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(picture.Width());
  image.height = static_cast<png_uint_32>(picture.Height());
  image.format = PNG_FORMAT_RGB;
  png_alloc_size_t size = 0;
  // A row stride of 0 means rows without padding, 3 x width bytes each, as packed above.
  if (!png_image_write_get_memory_size(image, size, 0, rgb.data(), 0, nullptr))
    throw std::runtime_error(std::string("cannot write a PNG picture: ") + image.message);
  std::vector<std::uint8_t> out(size);
  if (!png_image_write_to_memory(&image, out.data(), &size, 0, rgb.data(), 0, nullptr))
    throw std::runtime_error(std::string("cannot write a PNG picture: ") + image.message);
  // The second pass has set size to the bytes written.
  out.resize(size);
  return out;
}
