/*
 * Builds the 32-bit surface, either at a given size or converted row by row from a DIB; a resource
 * goes through a temporary TDib.
 */
#include "bitmap.h"

#include <numeric>
#include <vector>

TBitmap::TBitmap(int width, int height) : Pixels(std::make_shared<Surface>(width, height)) {}

TBitmap::TBitmap(const TDib& dib) : Pixels(std::make_shared<Surface>()), Ok(dib.IsOK()) {
  if (!Ok) return;
  Pixels->Resize(dib.Width(), dib.Height());
  const BITMAPINFO& info = *dib.GetInfo();
  Surface::Pixel table[256];
  for (int i = 0; i < dib.NumColors(); ++i) table[i] = Surface::FromColor(dib.GetColor(i));
  const auto* bits = static_cast<const std::uint8_t*>(dib.GetBits());
  std::vector<int> columns(static_cast<std::size_t>(dib.Width()));
  // The identity map: target column x takes source column x, so rows are neither scaled nor
  // shifted.
  std::iota(columns.begin(), columns.end(), 0);
  for (int y = 0; y < dib.Height(); ++y)
    gdi::DibRow(info.bmiHeader, bits, table, dib.NumColors(), 0, y, columns, Pixels->Row(y));
}

TBitmap::TBitmap(HINSTANCE module, const char* resourceName)
    : TBitmap(TDib(module, resourceName)) {}
