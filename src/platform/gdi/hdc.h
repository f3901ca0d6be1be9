// The device-context handle shared by the drawing layer and the window system.
// A device context draws on a surface; the window system makes one for a window's client
// area (origin at the client's top-left corner, clipped to what of the window is visible).
#pragma once

#include "geometry.h"
#include "region.h"
#include "surface.h"

namespace gdi {
class DeviceContext;
}
using HDC = gdi::DeviceContext*;

// Identifies a loaded module; the module's resources (bitmaps, cursors) are found by it.
using HINSTANCE = const void*;

// A device context on `surface`: logical (0, 0) lands on `origin` of the surface, and nothing
// outside `clip` (in surface coordinates) is ever written. The caller deletes it.
HDC CreateSurfaceDC(Surface& surface, TPoint origin, const Region& clip);
void DeleteSurfaceDC(HDC dc);

// Device capabilities.
constexpr int HORZRES = 8;
constexpr int VERTRES = 10;
constexpr int BITSPIXEL = 12;
constexpr int LOGPIXELSX = 88;
constexpr int LOGPIXELSY = 90;
int GetDeviceCaps(HDC dc, int index);
// Logical pixels per inch of every device (96 unless the host says otherwise).
void SetLogPixels(int dpi);
