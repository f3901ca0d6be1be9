// SVG pictures through librsvg, drawn by cairo on the sink's ground at the size the sink keeps
// them at. The handle is
// made from the file's bytes without a base address, so that librsvg loads nothing that the file
// refers to.
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "base/c_deleter.h"
#include "picture_readers.h"

namespace gdi {
namespace {

// Sizes past this are not what a picture means, whatever its units.
constexpr double kLargestSide = 1 << 20;

std::string Failure(GError* error, const char* what) {
  std::string text = what;
  if (error) {
    std::string message = error->message;
    message.erase(message.find_last_not_of(" \n") + 1);
    text += ": " + message;
    g_error_free(error);
  }
  return text;
}

// Its size in pixels: its width and height, or its viewBox's.
bool OwnSize(RsvgHandle* handle, double& width, double& height) {
  if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height) && width > 0 && height > 0)
    return true;
  gboolean hasWidth = FALSE, hasHeight = FALSE, hasViewBox = FALSE;
  RsvgLength w, h;
  RsvgRectangle box;
  rsvg_handle_get_intrinsic_dimensions(handle, &hasWidth, &w, &hasHeight, &h, &hasViewBox, &box);
  if (!hasViewBox || !(box.width > 0) || !(box.height > 0)) return false;
  width = box.width;
  height = box.height;
  return true;
}

int Pixels(double length) {
  return static_cast<int>(std::ceil(std::clamp(length, 1.0, kLargestSide)));
}

}  // namespace

std::string ReadSvgRows(const std::uint8_t* data, std::size_t size, const PictureBudget& budget,
                        RowSink& sink) {
  GError* error = nullptr;
  const std::unique_ptr<RsvgHandle, CDeleter<g_object_unref>> handle(
      rsvg_handle_new_from_data(data, size, &error));
  if (!handle) return Failure(error, "damaged SVG data");
  rsvg_handle_set_dpi(handle.get(), 96);
  double width = 0, height = 0;
  if (!OwnSize(handle.get(), width, height))
    return "an SVG picture with neither a size nor a viewBox";
  const TSize shown = sink.SizeFor(TSize(Pixels(width), Pixels(height)));
  if (shown.cx <= 0 || shown.cy <= 0) return {};
  if (std::string problem = BudgetProblem(shown.cx, shown.cy, budget); !problem.empty())
    return problem;

  const std::unique_ptr<cairo_surface_t, CDeleter<cairo_surface_destroy>> surface(
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, shown.cx, shown.cy));
  const std::unique_ptr<cairo_t, CDeleter<cairo_destroy>> cr(cairo_create(surface.get()));
  if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS) return "out of memory";
  // Drawn on the ground that the sink lays pictures on, as a page lays a drawing on its ground.
  const Surface::Pixel ground = sink.Ground();
  cairo_set_source_rgb(cr.get(), ((ground >> 16) & 0xFF) / 255.0, ((ground >> 8) & 0xFF) / 255.0,
                       (ground & 0xFF) / 255.0);
  cairo_paint(cr.get());
  const RsvgRectangle viewport{0, 0, static_cast<double>(shown.cx), static_cast<double>(shown.cy)};
  if (!rsvg_handle_render_document(handle.get(), cr.get(), &viewport, &error))
    return Failure(error, "the SVG picture cannot be drawn");
  cairo_surface_flush(surface.get());
  const unsigned char* pixels = cairo_image_surface_get_data(surface.get());
  const int stride = cairo_image_surface_get_stride(surface.get());
  sink.Begin(shown.cx, shown.cy, Opacity::Opaque);
  for (int y = 0; y < shown.cy; ++y)
    if (sink.Wants(y))
      sink.Row(y, reinterpret_cast<const std::uint32_t*>(pixels + std::ptrdiff_t(stride) * y));
  sink.End(true);
  return {};
}

}  // namespace gdi
