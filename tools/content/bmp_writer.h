// BMP files: 24 bits per pixel, or 8 bits per pixel with a colour table (the picture's own
// colours when it has at most 256, otherwise its 256 most used ones).
#pragma once

#include <string>

#include "canvas.h"

void WriteBmp24(const std::string& path, const Canvas& picture);
void WriteBmp8(const std::string& path, const Canvas& picture);
