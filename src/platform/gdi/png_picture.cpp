// PNG pictures through libpng's row by row reading. libpng reports errors by a long jump: the
// parts that may jump hold only plain data, and everything with a destructor lives outside them.
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

#include "picture_readers.h"

namespace gdi {
namespace {

// Deflate codes at most 258 bytes in about 2 bits: 1032 bytes a byte. A picture whose rows
// would need more is not what its bytes say; twice that leaves room for the rows' filter bytes.
constexpr std::int64_t kDeflateBitsPerByte = 2 * 1032 * 8;

struct Reading {
  const std::uint8_t* Data;
  std::size_t Size;
  std::size_t At;
  char Error[200];
};

void OnError(png_structp png, png_const_charp message) {
  auto* reading = static_cast<Reading*>(png_get_error_ptr(png));
  std::snprintf(reading->Error, sizeof reading->Error, "%s", message);
  png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

void ReadBytes(png_structp png, png_bytep out, png_size_t count) {
  auto* reading = static_cast<Reading*>(png_get_io_ptr(png));
  if (reading->Size - reading->At < count) png_error(png, "PNG data cut short");
  std::memcpy(out, reading->Data + reading->At, count);
  reading->At += count;
}

struct Header {
  png_uint_32 Width = 0;
  png_uint_32 Height = 0;
  int BitsPerPixel = 0;
  bool Alpha = false;
  int Passes = 1;
};

// The header, with the transformations that give 8-bit blue, green, red and opacity bytes.
bool ReadHeader(png_structp png, png_infop info, Header& header) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_info(png, info);
  header.Width = png_get_image_width(png, info);
  header.Height = png_get_image_height(png, info);
  header.BitsPerPixel = png_get_bit_depth(png, info) * png_get_channels(png, info);
  const int type = png_get_color_type(png, info);
  header.Alpha = (type & PNG_COLOR_MASK_ALPHA) || png_get_valid(png, info, PNG_INFO_tRNS);
  png_set_expand(png);
  png_set_scale_16(png);
  png_set_gray_to_rgb(png);
  png_set_bgr(png);
  png_set_alpha_mode(png, PNG_ALPHA_PNG, PNG_DEFAULT_sRGB);
  if (!header.Alpha) png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
  header.Passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  return true;
}

// Rows one at a time into `row`, each handed on; an interlaced picture needs its every pass in
// `whole` before a row is done.
bool ReadRows(png_structp png, const Header& header, std::uint32_t* row, std::uint32_t* whole,
              RowSink& sink) {
  if (setjmp(png_jmpbuf(png))) return false;
  const int height = static_cast<int>(header.Height);
  if (!whole) {
    for (int y = 0; y < height; ++y) {
      png_read_row(png, reinterpret_cast<png_bytep>(row), nullptr);
      if (sink.Wants(y)) sink.Row(y, row);
    }
    return true;
  }
  for (int pass = 0; pass < header.Passes; ++pass)
    for (int y = 0; y < height; ++y)
      png_read_row(png, reinterpret_cast<png_bytep>(whole + std::size_t{header.Width} * y),
                   nullptr);
  for (int y = 0; y < height; ++y)
    if (sink.Wants(y)) sink.Row(y, whole + std::size_t{header.Width} * y);
  return true;
}

}  // namespace

std::string ReadPngRows(const std::uint8_t* data, std::size_t size, const PictureBudget& budget,
                        RowSink& sink) {
  Reading reading{data, size, 0, ""};
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &reading, OnError, OnWarning);
  if (!png) return "out of memory";
  png_infop info = png_create_info_struct(png);
  std::string problem;
  Header header;
  if (!info) {
    problem = "out of memory";
  } else {
    png_set_read_fn(png, &reading, ReadBytes);
    if (!ReadHeader(png, info, header)) problem = reading.Error;
  }
  if (problem.empty()) problem = BudgetProblem(header.Width, header.Height, budget);
  if (problem.empty())
    problem = CodedSizeProblem(header.Width, header.Height, size,
                               kDeflateBitsPerByte / std::max(1, header.BitsPerPixel), "PNG data");
  if (problem.empty()) {
    sink.Begin(static_cast<int>(header.Width), static_cast<int>(header.Height),
               header.Alpha ? Opacity::Alpha : Opacity::Opaque);
    std::vector<std::uint32_t> row(header.Width);
    std::vector<std::uint32_t> whole;
    if (header.Passes > 1) whole.resize(std::size_t{header.Width} * header.Height);
    if (ReadRows(png, header, row.data(), whole.empty() ? nullptr : whole.data(), sink)) {
      sink.End(true);
    } else {
      problem = reading.Error;
    }
  }
  png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
  return problem;
}

}  // namespace gdi
