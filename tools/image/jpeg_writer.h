// JPEG files of pictures through libjpeg-turbo, at a quality from 1 to 100.
#pragma once

#include <cstdint>
#include <vector>

#include "canvas.h"

std::vector<std::uint8_t> EncodeJpeg(const Canvas& picture, int quality);
