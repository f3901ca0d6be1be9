// Cursors: small monochrome images with a hot spot, shown where the pointer is.
#pragma once

#include <string>
#include <vector>

#include "wintypes.h"

namespace win {

struct Cursor {
  // One value per pixel, row by row from the top.
  enum Pixel : unsigned char { Clear = 0, Black = 1, White = 2, Invert = 3 };

  std::string Name;
  int Width = 32;
  int Height = 32;
  TPoint HotSpot;
  std::vector<Pixel> Pixels;

  Pixel At(int x, int y) const {
    if (x < 0 || y < 0 || x >= Width || y >= Height) return Clear;
    return Pixels[static_cast<std::size_t>(y) * Width + x];
  }
};

// Makes a cursor resource of a module known by name, for LoadCursor(instance, name).
void RegisterCursor(HINSTANCE instance, const std::string& name, Cursor cursor);
void UnregisterCursors(HINSTANCE instance);

}  // namespace win

// A module's cursor resource by name, or a standard cursor (instance 0 and IDC_ARROW, IDC_WAIT,
// IDC_IBEAM); null when there is none.
HCURSOR LoadCursor(HINSTANCE instance, const char* name);
HCURSOR LoadCursor(HINSTANCE instance, int id);
// Makes `cursor` the one shown and returns the one shown before.
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();
