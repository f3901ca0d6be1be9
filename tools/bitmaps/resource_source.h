// Writes the C++ source that carries the module's resources: each frame bitmap as the bytes of
// its BMP file and the cursor as its pixels.
#pragma once

#include <string>

namespace bitmaps {

std::string ModuleResourceSource();

}  // namespace bitmaps
