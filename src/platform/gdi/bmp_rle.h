// Run-length coded BMP pixels (RLE8 and RLE4): runs of one index, literal blocks, and the
// end-of-line, end-of-bitmap and delta codes that skip pixels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace gdi {

// Expands `size` bytes of run-length data into `rows`: `height` bottom-up rows of `width`
// pixels at `bits` (4 or 8) bits per pixel, each padded to 4 bytes. Pixels the data skips stay
// index 0; runs past the end of a row are cut there, so no code writes outside the image.
// Returns "" when done (an end-of-bitmap code, or every row passed), else why the data is bad.
std::string ExpandRunLengths(const std::uint8_t* data, std::size_t size, int width, int height,
                             int bits, std::vector<std::uint8_t>& rows);

}  // namespace gdi
