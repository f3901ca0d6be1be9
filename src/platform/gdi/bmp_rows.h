// Reading a BMP file row by row: its rows, from the top down, handed to a sink as they are read,
// a part of the file at a time, so that showing a large picture small needs no copy of it.
#pragma once

#include <string>

#include "picture_budget.h"
#include "picture_bytes.h"
#include "picture_rows.h"

namespace gdi {

// Reads the BMP file into `sink`: "" when every row was read, else why not, as ReadBmp says it.
std::string ReadBmpRows(const PictureBytes& file, const PictureBudget& budget, RowSink& sink);

}  // namespace gdi
