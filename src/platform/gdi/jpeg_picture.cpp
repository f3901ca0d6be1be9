// JPEG pictures through libjpeg-turbo's scan-line reading, in blue, green, red and a fourth byte,
// as its TurboJPEG interface decodes them, turned as their Exif data says they were taken.
// libjpeg reports errors by a long jump: the parts that may jump hold only plain data.
#include <csetjmp>
#include <cstddef>
#include <cstdio>
// After what it uses and does not include: size_t and FILE.
#include <jpeglib.h>

#include <vector>

#include "picture_orientation.h"
#include "picture_readers.h"

namespace gdi {
namespace {

// A progressive file goes over the whole picture once a scan: more scans than any encoder
// writes only cost time.
constexpr int kMostScans = 500;

struct Errors {
  jpeg_error_mgr Manager;
  jmp_buf Jump;
  char Message[JMSG_LENGTH_MAX];
};

void OnError(j_common_ptr info) {
  auto* errors = reinterpret_cast<Errors*>(info->err);
  (*info->err->format_message)(info, errors->Message);
  std::longjmp(errors->Jump, 1);
}

// Warnings (damaged data that decodes all the same) are not reported: what decodes is shown.
void OnMessage(j_common_ptr, int) {}

void OnProgress(j_common_ptr info) {
  auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
  if (decompress->input_scan_number > kMostScans) {
    auto* errors = reinterpret_cast<Errors*>(info->err);
    std::snprintf(errors->Message, sizeof errors->Message, "more than %d scans", kMostScans);
    std::longjmp(errors->Jump, 1);
  }
}

bool ReadHeader(jpeg_decompress_struct& info, Errors& errors, jpeg_progress_mgr& progress,
                long maxMemory, const std::uint8_t* data, std::size_t size) {
  if (setjmp(errors.Jump)) return false;
  jpeg_create_decompress(&info);
  info.progress = &progress;
  info.mem->max_memory_to_use = maxMemory;
  jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
  jpeg_save_markers(&info, JPEG_APP0 + 1, 0xFFFF);
  jpeg_read_header(&info, TRUE);
  const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
  info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGRX;
  return true;
}

// CMYK as Adobe's programs write it, inverted (255 no ink), or as others do.
std::uint32_t FromCmyk(const JSAMPLE* p, bool inverted) {
  const auto ink = [&](int i) { return inverted ? p[i] : 255 - p[i]; };
  const auto channel = [&](int i) {
    return static_cast<std::uint32_t>(ink(i) * ink(3) + 127) / 255;
  };
  return channel(0) << 16 | channel(1) << 8 | channel(2);
}

bool ReadRows(jpeg_decompress_struct& info, Errors& errors, JSAMPLE* samples, std::uint32_t* row,
              RowSink& sink) {
  if (setjmp(errors.Jump)) return false;
  jpeg_start_decompress(&info);
  const bool cmyk = info.out_color_space == JCS_CMYK;
  const auto width = info.output_width;
  while (info.output_scanline < info.output_height) {
    const int y = static_cast<int>(info.output_scanline);
    JSAMPROW line = cmyk ? samples : reinterpret_cast<JSAMPROW>(row);
    jpeg_read_scanlines(&info, &line, 1);
    if (!sink.Wants(y)) continue;
    if (cmyk)
      for (JDIMENSION x = 0; x < width; ++x)
        row[x] = FromCmyk(samples + 4 * x, info.saw_Adobe_marker);
    sink.Row(y, row);
  }
  jpeg_finish_decompress(&info);
  return true;
}

// How the rows are to be turned: from the first APP1 segment that holds Exif data.
Orientation OrientationOf(const jpeg_decompress_struct& info) {
  for (jpeg_saved_marker_ptr marker = info.marker_list; marker; marker = marker->next) {
    if (marker->marker != JPEG_APP0 + 1) continue;
    if (const Orientation turn = ExifOrientation(marker->data, marker->data_length);
        turn != Orientation::Normal)
      return turn;
  }
  return Orientation::Normal;
}

}  // namespace

std::string ReadJpegRows(const std::uint8_t* data, std::size_t size, const PictureBudget& budget,
                         RowSink& sink) {
  jpeg_decompress_struct info{};
  Errors errors{};
  info.err = jpeg_std_error(&errors.Manager);
  errors.Manager.error_exit = OnError;
  errors.Manager.emit_message = OnMessage;
  jpeg_progress_mgr progress{};
  progress.progress_monitor = OnProgress;
  std::string problem;
  // As much memory as the largest picture of the budget takes as a progressive file.
  if (!ReadHeader(info, errors, progress, static_cast<long>(budget.MaxPixels) * 8, data, size))
    problem = errors.Message;
  if (problem.empty()) problem = BudgetProblem(info.image_width, info.image_height, budget);
  if (problem.empty()) {
    OrientedRows turned(sink, OrientationOf(info));
    turned.Begin(static_cast<int>(info.image_width), static_cast<int>(info.image_height),
                 Opacity::Opaque);
    std::vector<std::uint32_t> row(info.image_width);
    std::vector<JSAMPLE> samples(info.out_color_space == JCS_CMYK ? 4 * info.image_width : 0);
    if (ReadRows(info, errors, samples.data(), row.data(), turned)) {
      turned.End(true);
    } else {
      problem = errors.Message;
    }
  }
  jpeg_destroy_decompress(&info);
  return problem;
}

}  // namespace gdi
