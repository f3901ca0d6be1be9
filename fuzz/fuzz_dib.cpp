// Arbitrary bytes as a BMP file: the reader must load them or refuse them with a reason, and a
// loaded bitmap must hold exactly the pixels its header describes, in a layout that draws.
#include <cstdint>

#include "fuzz_support.h"
#include "gdi/dib.h"

using fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const TDib dib(bytes, size);
  if (!dib.IsOK()) {
    Check(!dib.ErrorText().empty() && dib.Width() == 0 && dib.SizeImage() == 0);
    return 0;
  }
  const int bits = dib.BitsPerPixel();
  Check(bits == 1 || bits == 4 || bits == 8 || bits == 24 || bits == 32);
  Check(dib.GetInfo()->bmiHeader.biCompression == BI_RGB);
  Check(dib.Width() > 0 && dib.Height() > 0);
  Check(dib.SizeImage() == DibRowBytes(dib.Width(), bits) * static_cast<std::size_t>(dib.Height()));
  Check(dib.NumColors() >= 0 && dib.NumColors() <= (bits <= 8 ? 1 << bits : 0));
  Check(!dib.HasAlpha() || bits == 32);
  const int xs[] = {0, dib.Width() / 2, dib.Width() - 1};
  const int ys[] = {0, dib.Height() / 2, dib.Height() - 1};
  for (const int y : ys)
    for (const int x : xs) Check(dib.GetPixelColor(x, y) != CLR_INVALID);
  Check(dib.GetPixelColor(dib.Width(), 0) == CLR_INVALID);
  return 0;
}
