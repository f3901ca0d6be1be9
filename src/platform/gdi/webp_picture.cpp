// WebP pictures through libwebp; the first frame of an animation through its animation decoder,
// which lays the frame on the animation's canvas.
#include <webp/decode.h>
#include <webp/demux.h>

#include <memory>
#include <vector>

#include "base/c_deleter.h"
#include "picture_readers.h"

namespace gdi {
namespace {

// Both decode paths pass only statuses other than VP8_STATUS_OK, so the default case stands for
// the remaining failures and never for success.
const char* StatusText(VP8StatusCode status) {
  switch (status) {
    case VP8_STATUS_OUT_OF_MEMORY:
      return "out of memory";
    case VP8_STATUS_UNSUPPORTED_FEATURE:
      return "a WebP feature that is not read";
    case VP8_STATUS_NOT_ENOUGH_DATA:
      return "WebP data cut short";
    default:
      return "damaged WebP data";
  }
}

// Hands on rows of blue, green, red and opacity bytes.
void HandOn(const std::uint8_t* pixels, int width, int height, bool alpha, RowSink& sink) {
  // Begin comes before any row and End after the last, and rows go top to bottom. A row the sink
  // does not want is skipped. Pixels are four bytes without padding between rows, so at width 10
  // row 3 starts at pixel 30, which is byte 120.
  sink.Begin(width, height, alpha ? Opacity::Alpha : Opacity::Opaque);
  for (int y = 0; y < height; ++y)
    if (sink.Wants(y))
      sink.Row(y, reinterpret_cast<const std::uint32_t*>(pixels) + std::size_t(width) * y);
  sink.End(true);
}

std::string ReadFirstFrame(const std::uint8_t* data, std::size_t size, const PictureBudget& budget,
                           RowSink& sink) {
  WebPAnimDecoderOptions options;
  if (!WebPAnimDecoderOptionsInit(&options)) return "out of memory";
  options.color_mode = MODE_BGRA;
  options.use_threads = 0;
  const WebPData bytes{data, size};
  const std::unique_ptr<WebPAnimDecoder, CDeleter<WebPAnimDecoderDelete>> decoder(
      WebPAnimDecoderNew(&bytes, &options));
  WebPAnimInfo info;
  if (!decoder || !WebPAnimDecoderGetInfo(decoder.get(), &info)) return "damaged WebP animation";
  if (std::string problem = BudgetProblem(info.canvas_width, info.canvas_height, budget);
      !problem.empty())
    return problem;
  // GetNext points this at a buffer that the decoder owns, so the rows must be handed on before
  // the decoder is destroyed at return.
  std::uint8_t* canvas = nullptr;
  int timestamp = 0;
  if (!WebPAnimDecoderGetNext(decoder.get(), &canvas, &timestamp)) return "damaged WebP animation";
  HandOn(canvas, static_cast<int>(info.canvas_width), static_cast<int>(info.canvas_height), true,
         sink);
  return {};
}

}  // namespace

std::string ReadWebpRows(const std::uint8_t* data, std::size_t size, const PictureBudget& budget,
                         RowSink& sink) {
  WebPBitstreamFeatures features;
  if (const VP8StatusCode status = WebPGetFeatures(data, size, &features); status != VP8_STATUS_OK)
    return StatusText(status);
  // Checked before the pixel buffer below is sized from these dimensions.
  if (std::string problem = BudgetProblem(features.width, features.height, budget);
      !problem.empty())
    return problem;
  if (features.has_animation) return ReadFirstFrame(data, size, budget, sink);
  // Widening the width first makes the whole product a size_t; a 100 by 50 picture takes 20000
  // bytes, with a stride of 400.
  std::vector<std::uint8_t> pixels(4 * static_cast<std::size_t>(features.width) * features.height);
  WebPDecoderConfig config;
  if (!WebPInitDecoderConfig(&config)) return "out of memory";
  config.output.colorspace = MODE_BGRA;
  // libwebp then writes straight into `pixels`, so the vector frees the memory and the config
  // needs no release.
  config.output.is_external_memory = 1;
  config.output.u.RGBA = {pixels.data(), 4 * features.width, pixels.size()};
  if (const VP8StatusCode status = WebPDecode(data, size, &config); status != VP8_STATUS_OK)
    return StatusText(status);
  // Reached only after a complete decode, so a damaged still picture gives the sink no rows at
  // all.
  HandOn(pixels.data(), features.width, features.height, features.has_alpha, sink);
  return {};
}

}  // namespace gdi
