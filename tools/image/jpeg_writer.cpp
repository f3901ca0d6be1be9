/*
 * Turns a canvas into JPEG bytes in memory. EncodeJpeg owns the row buffer, the library state and
 * the output pointer, and lends them to Compress, which feeds the library one row at a time. A
 * library error runs OnError, which jumps back into Compress; that returns false, and EncodeJpeg
 * cleans up before it throws.
 */
#include "jpeg_writer.h"

#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
// After what it uses and does not include: size_t and FILE.
#include <jpeglib.h>

#include <stdexcept>
#include <string>

namespace {

// libjpeg reports errors by a long jump: the part that may jump holds only plain data.
struct Errors {
  // Must stay first: OnError casts the library's pointer to this member back to the whole Errors.
  jpeg_error_mgr Manager;
  jmp_buf Jump;
  char Message[JMSG_LENGTH_MAX];
};

void OnError(j_common_ptr info) {
  auto* errors = reinterpret_cast<Errors*>(info->err);
  (*info->err->format_message)(info, errors->Message);
  std::longjmp(errors->Jump, 1);
}

bool Compress(jpeg_compress_struct& info, Errors& errors, const Canvas& picture, int quality,
              JSAMPLE* row, unsigned char** bytes, unsigned long* size) {
  // Set before the first library call, since even creating the compressor can fail and jump.
  if (setjmp(errors.Jump)) return false;
  jpeg_create_compress(&info);
  jpeg_mem_dest(&info, bytes, size);
  info.image_width = static_cast<JDIMENSION>(picture.Width());
  info.image_height = static_cast<JDIMENSION>(picture.Height());
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // Reads in_color_space, so it follows that line; it also resets the quality, so jpeg_set_quality
  // comes after it.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      const Rgb c = picture.At(x, y);
      row[3 * x] = c.R;
      row[3 * x + 1] = c.G;
      row[3 * x + 2] = c.B;
    }
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  return true;
}

}  // namespace

std::vector<std::uint8_t> EncodeJpeg(const Canvas& picture, int quality) {
  jpeg_compress_struct info{};
  Errors errors{};
  info.err = jpeg_std_error(&errors.Manager);
  errors.Manager.error_exit = OnError;
  unsigned char* bytes = nullptr;
  unsigned long size = 0;
  std::vector<JSAMPLE> row(static_cast<std::size_t>(picture.Width()) * 3);
  const bool done = Compress(info, errors, picture, quality, row.data(), &bytes, &size);
  jpeg_destroy_compress(&info);
  std::vector<std::uint8_t> out;
  if (done) out.assign(bytes, bytes + size);
  std::free(bytes);
  if (!done)
    throw std::runtime_error(std::string("cannot write a JPEG picture: ") + errors.Message);
  return out;
}
