// PNG files of pictures, 8-bit RGB, through libpng's simplified writing.
#pragma once

#include <cstdint>
#include <vector>

#include "canvas.h"

std::vector<std::uint8_t> EncodePng(const Canvas& picture);
