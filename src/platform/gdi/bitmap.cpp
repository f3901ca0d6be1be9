/*
 * Builds device bitmaps, either black ones of a given size or copies of a DIB whose pixels are
 * converted to the surface's format one by one.
 */
#include "bitmap.h"

TBitmap::TBitmap(int width, int height) : Pixels(std::make_shared<Surface>(width, height)) {}

TBitmap::TBitmap(const TDib& dib) : Pixels(std::make_shared<Surface>()), Ok(dib.IsOK()) {
  if (!Ok) return;
  Pixels->Resize(dib.Width(), dib.Height());
  const BITMAPINFO& info = *dib.GetInfo();
  Surface::Pixel table[256];
  // Converts the palette once, before the pixel loop that hands it to DibPixel.
  for (int i = 0; i < dib.NumColors(); ++i) table[i] = Surface::FromColor(dib.GetColor(i));
  const auto* bits = static_cast<const std::uint8_t*>(dib.GetBits());
  for (int y = 0; y < dib.Height(); ++y) {
    Surface::Pixel* row = Pixels->Row(y);
    for (int x = 0; x < dib.Width(); ++x)
      row[x] = gdi::DibPixel(info.bmiHeader, bits, table, dib.NumColors(), x, y);
  }
}

TBitmap::TBitmap(HINSTANCE module, const char* resourceName)
    : TBitmap(TDib(module, resourceName)) {}
