// Work on runs of pixels, written so that the compiler turns each into wide vector operations:
// the loops go by blocks of a fixed number of pixels, which it vectorises without knowing the
// run's length.
#pragma once

#include <cstddef>
#include <cstring>

#include "surface.h"

namespace gdi {

constexpr int kPixelBlock = 32;

// Sets `count` pixels from `out` on to `pixel`: one block is set, and the pixels set so far are
// copied after themselves, so that a long run goes at the speed of the C library's copy.
inline void FillPixels(Surface::Pixel* out, int count, Surface::Pixel pixel) {
  const int first = count < kPixelBlock ? count : kPixelBlock;
  for (int i = 0; i < first; ++i) out[i] = pixel;
  for (int done = first; done < count;) {
    const int n = done < count - done ? done : count - done;
    std::memcpy(out + done, out, sizeof(Surface::Pixel) * static_cast<std::size_t>(n));
    done += n;
  }
}

// out[i] = op(out[i]) for `count` pixels.
template <class Op>
inline void TransformPixels(Surface::Pixel* out, int count, Op op) {
  int i = 0;
  for (; i + kPixelBlock <= count; i += kPixelBlock)
    for (int k = 0; k < kPixelBlock; ++k) out[i + k] = op(out[i + k]);
  for (; i < count; ++i) out[i] = op(out[i]);
}

// out[i] = op(in[i], out[i]) for `count` pixels; `in` and `out` do not overlap.
template <class Op>
inline void CombinePixels(Surface::Pixel* out, const Surface::Pixel* in, int count, Op op) {
  int i = 0;
  for (; i + kPixelBlock <= count; i += kPixelBlock)
    for (int k = 0; k < kPixelBlock; ++k) out[i + k] = op(in[i + k], out[i + k]);
  for (; i < count; ++i) out[i] = op(in[i], out[i]);
}

}  // namespace gdi
