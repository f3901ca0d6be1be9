// Picture files of every format the viewers show, each known by its content, not its name: BMP
// (bmp_reader.h), PNG, JPEG, WebP, GIF and SVG (picture_readers.h). A file is read each time it
// is drawn, its rows handed to a sink (picture_rows.h) that keeps them at the size they are shown.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "picture_budget.h"
#include "picture_rows.h"

namespace gdi {

enum class PictureFormat { Unknown, Bmp, Png, Jpeg, Webp, Gif, Svg };

// The format of a file that begins with these bytes (its first 4096 bytes, or all of a shorter
// file).
PictureFormat FormatOf(const std::uint8_t* head, std::size_t size);

// Reads the picture file at `path` into `sink`: "" when every row was read, else why not, as a
// phrase ("not a picture ...", "does not exist", "damaged PNG data ...").
std::string ReadPictureRows(const std::string& path, RowSink& sink,
                            const PictureBudget& budget = kPictureBudget);

// What reading the picture file would say ("" when it reads): a BMP file judged from its headers
// and size as DibFileProblem judges it, a file of another format decoded to its last pixel (an
// SVG file parsed), nothing kept.
std::string PictureFileProblem(const std::string& path,
                               const PictureBudget& budget = kPictureBudget);

}  // namespace gdi
