/*
 * Implements the drawing target behind an HDC and the handle functions built on it. A context
 * either borrows a caller's surface, which must then outlive it, or shares ownership of one, and
 * only the second kind can switch surfaces. A fill is moved into surface coordinates first and
 * then cut by each rectangle of the clip.
 */
#include "device_context.h"

namespace gdi {

int logPixels = 96;  // shared by every device context

DeviceContext::DeviceContext(Surface& surface, TPoint origin, Region clip)
    : Target_(&surface), Origin_(origin) {
  SetClip(std::move(clip));
}

// Members initialise in declaration order, and Owned_ comes after Target_ and Clip_, so both read
// `surface` before the move empties it.
DeviceContext::DeviceContext(std::shared_ptr<Surface> surface)
    : Target_(surface.get()), Clip_(surface->Bounds()), Owned_(std::move(surface)) {}

bool DeviceContext::SelectSurface(std::shared_ptr<Surface> surface) {
  if (!IsMemory() || !surface) return false;
  Owned_ = std::move(surface);
  Target_ = Owned_.get();
  Origin_ = {};
  Clip_ = Region(Target_->Bounds());
  return true;
}

void DeviceContext::SetClip(Region clip) {
  Clip_ = std::move(clip);
  Clip_.Intersect(Target_->Bounds());
}

}  // namespace gdi

HDC CreateSurfaceDC(Surface& surface, TPoint origin, const Region& clip) {
  return new gdi::DeviceContext(surface, origin, clip);
}

void DeleteSurfaceDC(HDC dc) { delete dc; }

void FillSolidRect(HDC dc, const TRect& rect, COLORREF color) {
  if (!dc) return;
  const TRect target = dc->ToSurface(rect);
  const Surface::Pixel pixel = Surface::FromColor(color);
  for (const TRect& clip : dc->Clip().Rectangles()) dc->Target().Fill(target & clip, pixel);
}

int GetDeviceCaps(HDC dc, int index) {
  switch (index) {
    case LOGPIXELSX:
    case LOGPIXELSY:
      return gdi::logPixels;
    case BITSPIXEL:
      return 32;
    case HORZRES:
      return dc ? dc->Target().Width() : 0;
    case VERTRES:
      return dc ? dc->Target().Height() : 0;
    default:
      return 0;
  }
}

void SetLogPixels(int dpi) { gdi::logPixels = dpi > 0 ? dpi : 96; }
