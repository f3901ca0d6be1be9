// Picture files made in a test through the libraries' own encoders, and the libraries' own
// decoding of them, to compare with what the viewers draw. Pixels are 0xAARRGGBB words (blue,
// green, red and opacity bytes), rows from the top.
#pragma once

#include <gif_lib.h>
#include <png.h>
// After png.h, which declares the size_t and FILE that it uses.
#include <jpeglib.h>
#include <turbojpeg.h>
#include <webp/decode.h>
#include <webp/encode.h>
#include <webp/mux.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace picture_test {

using Bytes = std::vector<std::uint8_t>;

struct Image {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint32_t> Argb;
  std::uint32_t At(int x, int y) const { return Argb[static_cast<std::size_t>(y) * Width + x]; }
};

// A photo-like picture: broad gradients, a disc and fine noise, from `seed`; with `alpha`, a
// cut-out whose edge fades over 12 pixels on a clear ground.
inline Image Photo(int width, int height, unsigned seed, bool alpha = false) {
  Image p{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      seed = seed * 1103515245u + 12345u;
      const int noise = static_cast<int>((seed >> 16) & 15) - 8;
      const double d = std::hypot(x - width * 0.6, y - height * 0.4) / (0.3 * height);
      const auto channel = [&](double v) {
        return static_cast<std::uint32_t>(std::clamp(static_cast<int>(v) + noise, 0, 255));
      };
      const std::uint32_t r = channel(40 + 180.0 * x / width + (d < 1 ? 30 : 0));
      const std::uint32_t g = channel(60 + 150.0 * y / height);
      const std::uint32_t b = channel(200 - 120.0 * d);
      std::uint32_t a = 255;
      if (alpha) a = static_cast<std::uint32_t>(std::clamp((1.2 - d) * 255, 0.0, 255.0));
      p.Argb[static_cast<std::size_t>(y) * width + x] = a << 24 | r << 16 | g << 8 | b;
    }
  return p;
}

// PNG through libpng's simplified writer, in one of its formats (PNG_FORMAT_BGR, _BGRA, _GRAY,
// _GA, _LINEAR_RGB_ALPHA ...): the pixels are given to it as blue, green, red and opacity.
inline Bytes PngOf(const Image& p, png_uint_32 format) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(p.Width);
  image.height = static_cast<png_uint_32>(p.Height);
  image.format = PNG_FORMAT_BGRA;
  // Written from the 8-bit pixels as the format asks: the writer converts.
  png_image source = image;
  Bytes converted;
  const void* buffer = p.Argb.data();
  if (format != PNG_FORMAT_BGRA) {
    png_alloc_size_t size = 0;
    Bytes first;
    if (!png_image_write_get_memory_size(source, size, 0, buffer, 0, nullptr))
      throw std::runtime_error(source.message);
    first.resize(size);
    if (!png_image_write_to_memory(&source, first.data(), &size, 0, buffer, 0, nullptr))
      throw std::runtime_error(source.message);
    png_image reread{};
    reread.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&reread, first.data(), size))
      throw std::runtime_error(reread.message);
    reread.format = format;
    converted.resize(PNG_IMAGE_SIZE(reread));
    if (!png_image_finish_read(&reread, nullptr, converted.data(), 0, nullptr))
      throw std::runtime_error(reread.message);
    image.format = format;
    buffer = converted.data();
  }
  png_alloc_size_t size = 0;
  if (!png_image_write_get_memory_size(image, size, 0, buffer, 0, nullptr))
    throw std::runtime_error(image.message);
  Bytes out(size);
  if (!png_image_write_to_memory(&image, out.data(), &size, 0, buffer, 0, nullptr))
    throw std::runtime_error(image.message);
  out.resize(size);
  return out;
}

// libpng's own writing appends to `out`.
inline void WriteInto(png_structp png, Bytes& out) {
  png_set_write_fn(
      png, &out,
      [](png_structp s, png_bytep data, png_size_t n) {
        auto* bytes = static_cast<Bytes*>(png_get_io_ptr(s));
        bytes->insert(bytes->end(), data, data + n);
      },
      nullptr);
}

// An interlaced (Adam7) 8-bit RGBA PNG through libpng's own writing.
inline Bytes InterlacedPngOf(const Image& p) {
  Bytes out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  WriteInto(png, out);
  png_set_IHDR(png, info, static_cast<png_uint_32>(p.Width), static_cast<png_uint_32>(p.Height), 8,
               PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_ADAM7, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_set_bgr(png);
  std::vector<png_bytep> rows;
  for (int y = 0; y < p.Height; ++y)
    rows.push_back(reinterpret_cast<png_bytep>(const_cast<std::uint32_t*>(p.Argb.data()) +
                                               static_cast<std::size_t>(y) * p.Width));
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

// A PNG of indices into `colours` (0xAARRGGBB: those not opaque go into a tRNS chunk) through
// libpng's own writing, with `bits` bits a pixel (1, 2, 4 or 8).
inline Bytes PalettePngOf(int width, int height, const std::vector<std::uint32_t>& colours,
                          const std::vector<std::uint8_t>& indices, int bits) {
  Bytes out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  WriteInto(png, out);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), bits,
               PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  std::vector<png_color> palette;
  std::vector<png_byte> opacity;
  for (const std::uint32_t c : colours) {
    palette.push_back(
        {static_cast<png_byte>(c >> 16), static_cast<png_byte>(c >> 8), static_cast<png_byte>(c)});
    opacity.push_back(static_cast<png_byte>(c >> 24));
  }
  png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
  png_set_tRNS(png, info, opacity.data(), static_cast<int>(opacity.size()), nullptr);
  png_write_info(png, info);
  png_set_packing(png);
  std::vector<png_bytep> rows;
  for (int y = 0; y < height; ++y)
    rows.push_back(const_cast<png_bytep>(indices.data()) + static_cast<std::size_t>(y) * width);
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

// libpng's simplified reading, in blue, green, red and opacity.
inline Image DecodePng(const Bytes& file) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, file.data(), file.size()))
    throw std::runtime_error(image.message);
  image.format = PNG_FORMAT_BGRA;
  Image p{static_cast<int>(image.width), static_cast<int>(image.height),
          std::vector<std::uint32_t>(std::size_t{image.width} * image.height)};
  if (!png_image_finish_read(&image, nullptr, p.Argb.data(), 0, nullptr))
    throw std::runtime_error(image.message);
  return p;
}

// JPEG through TurboJPEG, from the pixels' colours.
inline Bytes JpegOf(const Image& p, int quality, int subsampling, int flags = 0) {
  tjhandle handle = tjInitCompress();
  unsigned char* jpeg = nullptr;
  unsigned long size = 0;
  const int result =
      tjCompress2(handle, reinterpret_cast<const unsigned char*>(p.Argb.data()), p.Width, 0,
                  p.Height, TJPF_BGRX, &jpeg, &size, subsampling, quality, flags);
  const std::string error = result ? tjGetErrorStr2(handle) : "";
  tjDestroy(handle);
  if (result) throw std::runtime_error(error);
  Bytes out(jpeg, jpeg + size);
  tjFree(jpeg);
  return out;
}

// The JPEG file with an Exif segment (APP1) after its start that records `orientation` (TIFF tag
// 274, 1 to 8) as a camera writes it, in either byte order.
inline Bytes WithExifOrientation(const Bytes& jpeg, int orientation, bool bigEndian) {
  const auto number = [&](Bytes& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
      out.push_back(static_cast<std::uint8_t>(v >> 8 * (bigEndian ? bytes - 1 - i : i)));
  };
  Bytes exif = {'E', 'x', 'i', 'f', 0, 0};
  exif.insert(exif.end(), 2, bigEndian ? 'M' : 'I');
  number(exif, 42, 2);
  number(exif, 8, 4);  // the first directory, right after this header
  number(exif, 1, 2);  // of one entry: tag, type SHORT, count 1, the value in the first two bytes
  number(exif, 274, 2);
  number(exif, 3, 2);
  number(exif, 1, 4);
  number(exif, static_cast<std::uint32_t>(orientation), 2);
  number(exif, 0, 2);
  number(exif, 0, 4);  // no next directory
  const std::size_t length = exif.size() + 2;
  Bytes out(jpeg.begin(), jpeg.begin() + 2);
  out.insert(out.end(), {0xFF, 0xE1, static_cast<std::uint8_t>(length >> 8),
                         static_cast<std::uint8_t>(length & 0xFF)});
  out.insert(out.end(), exif.begin(), exif.end());
  out.insert(out.end(), jpeg.begin() + 2, jpeg.end());
  return out;
}

// TurboJPEG's own decoding (tjDecompress2), in blue, green, red and an opaque fourth byte.
inline Image DecodeJpeg(const Bytes& file) {
  tjhandle handle = tjInitDecompress();
  int width = 0, height = 0, subsampling = 0, colours = 0;
  if (tjDecompressHeader3(handle, file.data(), file.size(), &width, &height, &subsampling,
                          &colours)) {
    tjDestroy(handle);
    throw std::runtime_error("not a JPEG");
  }
  Image p{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
  const int result = tjDecompress2(handle, file.data(), file.size(),
                                   reinterpret_cast<unsigned char*>(p.Argb.data()), width, 0,
                                   height, TJPF_BGRX, 0);
  tjDestroy(handle);
  if (result) throw std::runtime_error("TurboJPEG failed");
  for (std::uint32_t& v : p.Argb) v |= 0xFF000000u;
  return p;
}

// WebP through libwebp's encoder, lossless or lossy, with the pixels' opacity.
inline Bytes WebpOf(const Image& p, bool lossless) {
  std::uint8_t* data = nullptr;
  const auto* bgra = reinterpret_cast<const std::uint8_t*>(p.Argb.data());
  const std::size_t size = lossless
                               ? WebPEncodeLosslessBGRA(bgra, p.Width, p.Height, 4 * p.Width, &data)
                               : WebPEncodeBGRA(bgra, p.Width, p.Height, 4 * p.Width, 80, &data);
  if (!size) throw std::runtime_error("WebP encoding failed");
  Bytes out(data, data + size);
  WebPFree(data);
  return out;
}

// An animation of the pictures (all of one size), lossless, through libwebp's animation encoder.
inline Bytes AnimatedWebpOf(const std::vector<Image>& frames) {
  WebPAnimEncoderOptions options;
  WebPAnimEncoderOptionsInit(&options);
  WebPAnimEncoder* encoder = WebPAnimEncoderNew(frames[0].Width, frames[0].Height, &options);
  WebPConfig config;
  WebPConfigInit(&config);
  config.lossless = 1;
  int timestamp = 0;
  for (const Image& frame : frames) {
    WebPPicture picture;
    WebPPictureInit(&picture);
    picture.use_argb = 1;
    picture.width = frame.Width;
    picture.height = frame.Height;
    WebPPictureImportBGRA(&picture, reinterpret_cast<const std::uint8_t*>(frame.Argb.data()),
                          4 * frame.Width);
    WebPAnimEncoderAdd(encoder, &picture, timestamp, &config);
    WebPPictureFree(&picture);
    timestamp += 100;
  }
  WebPAnimEncoderAdd(encoder, nullptr, timestamp, nullptr);
  WebPData data;
  WebPDataInit(&data);
  WebPAnimEncoderAssemble(encoder, &data);
  Bytes out(data.bytes, data.bytes + data.size);
  WebPDataClear(&data);
  WebPAnimEncoderDelete(encoder);
  if (out.empty()) throw std::runtime_error("WebP animation encoding failed");
  return out;
}

// A CMYK JPEG through libjpeg's own writing, its inks stored inverted (255: no ink), as Adobe's
// programs write them and mark with their APP14 marker; `inks` holds C, M, Y, K for each pixel.
inline Bytes CmykJpegOf(int width, int height, const std::vector<std::uint8_t>& inks) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* data = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &data, &size);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 4;
  info.in_color_space = JCS_CMYK;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 95, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<JSAMPLE> row(4 * static_cast<std::size_t>(width));
  for (int y = 0; y < height; ++y) {
    for (std::size_t i = 0; i < row.size(); ++i)
      row[i] = static_cast<JSAMPLE>(255 - inks[4 * static_cast<std::size_t>(y) * width + i]);
    JSAMPROW line = row.data();
    jpeg_write_scanlines(&info, &line, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  Bytes out(data, data + size);
  std::free(data);
  return out;
}

// libwebp's own decoding.
inline Image DecodeWebp(const Bytes& file) {
  int width = 0, height = 0;
  std::uint8_t* data = WebPDecodeBGRA(file.data(), file.size(), &width, &height);
  if (!data) throw std::runtime_error("WebP decoding failed");
  Image p{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
  std::memcpy(p.Argb.data(), data, p.Argb.size() * 4);
  WebPFree(data);
  return p;
}

// A GIF of indices into `colours` (0xRRGGBB, at most 256), through giflib's encoder: a screen of
// the given size with one image at (left, top), `transparent` its clear index (-1 for none).
struct GifPicture {
  int ScreenWidth, ScreenHeight, Left, Top, Width, Height;
  std::vector<std::uint32_t> Colours;
  std::vector<std::uint8_t> Indices;
  int Transparent = -1;
  bool Interlaced = false;
};

inline Bytes GifOf(const GifPicture& g) {
  Bytes out;
  int error = 0;
  GifFileType* gif = EGifOpen(
      &out,
      [](GifFileType* file, const GifByteType* data, int n) {
        auto* bytes = static_cast<Bytes*>(file->UserData);
        bytes->insert(bytes->end(), data, data + n);
        return n;
      },
      &error);
  int size = 2;
  while (size < static_cast<int>(g.Colours.size())) size *= 2;
  ColorMapObject* map = GifMakeMapObject(size, nullptr);
  for (std::size_t i = 0; i < g.Colours.size(); ++i)
    map->Colors[i] = {static_cast<GifByteType>(g.Colours[i] >> 16),
                      static_cast<GifByteType>(g.Colours[i] >> 8),
                      static_cast<GifByteType>(g.Colours[i])};
  EGifSetGifVersion(gif, true);
  EGifPutScreenDesc(gif, g.ScreenWidth, g.ScreenHeight, 8, 0, map);
  if (g.Transparent >= 0) {
    GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 0, g.Transparent};
    GifByteType block[4];
    const std::size_t length = EGifGCBToExtension(&control, block);
    EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), block);
  }
  EGifPutImageDesc(gif, g.Left, g.Top, g.Width, g.Height, g.Interlaced, nullptr);
  constexpr int kFirst[] = {0, 4, 2, 1}, kStep[] = {8, 8, 4, 2};
  for (int pass = 0; pass < (g.Interlaced ? 4 : 1); ++pass)
    for (int y = g.Interlaced ? kFirst[pass] : 0; y < g.Height; y += g.Interlaced ? kStep[pass] : 1)
      EGifPutLine(gif, const_cast<GifPixelType*>(g.Indices.data()) + std::size_t(g.Width) * y,
                  g.Width);
  EGifCloseFile(gif, &error);
  GifFreeMapObject(map);
  return out;
}

// An SVG flag as text: three bands, a circle and a thin line, `width` x `height` in pixels.
inline std::string SvgFlag(int width, int height) {
  return "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
         std::to_string(width) + "\" height=\"" + std::to_string(height) +
         "\" viewBox=\"0 0 90 60\">\n"
         "  <rect width=\"90\" height=\"20\" fill=\"#c8102e\"/>\n"
         "  <rect y=\"20\" width=\"90\" height=\"20\" fill=\"#ffffff\"/>\n"
         "  <rect y=\"40\" width=\"90\" height=\"20\" fill=\"#00247d\"/>\n"
         "  <circle cx=\"45\" cy=\"30\" r=\"12\" fill=\"#ffcd00\" fill-opacity=\"0.75\"/>\n"
         "  <line x1=\"5\" y1=\"55\" x2=\"85\" y2=\"5\" stroke=\"#000\" stroke-width=\"0.5\"/>\n"
         "</svg>\n";
}

}  // namespace picture_test
