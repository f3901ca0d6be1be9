// The readers of the picture formats other than BMP, each with the library made for it: the
// bytes of a whole file in, its rows out to a sink (picture_rows.h), "" when every row was read,
// else why not. Each checks the picture's size against the budget before it decodes a pixel.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "picture_budget.h"
#include "picture_rows.h"

namespace gdi {

// PNG through libpng: every colour type and depth, interlaced or not, transparency from an
// alpha channel or a tRNS chunk; colours at 8 bits, corrected to sRGB where the file's gamma
// says they are not.
std::string ReadPngRows(const std::uint8_t* data, std::size_t size, const PictureBudget& budget,
                        RowSink& sink);
// JPEG through libjpeg-turbo: grey, colour and CMYK (Adobe's inverted form included).
std::string ReadJpegRows(const std::uint8_t* data, std::size_t size, const PictureBudget& budget,
                         RowSink& sink);
// WebP through libwebp: lossy or lossless, with alpha; of an animation, its first frame.
std::string ReadWebpRows(const std::uint8_t* data, std::size_t size, const PictureBudget& budget,
                         RowSink& sink);
// GIF through giflib: the first frame on the picture's screen (clear where it does not reach),
// its transparent colour clear.
std::string ReadGifRows(const std::uint8_t* data, std::size_t size, const PictureBudget& budget,
                        RowSink& sink);
// SVG through librsvg: drawn at the size the sink asks for, from its width and height (at 96
// dots an inch) or, without them, its viewBox. Nothing outside the file is read: a reference to
// another file or an address draws nothing.
std::string ReadSvgRows(const std::uint8_t* data, std::size_t size, const PictureBudget& budget,
                        RowSink& sink);

}  // namespace gdi
