// Writing the named bitmaps into a content folder's bitmaps/ folder: every button of each
// button set, every frame and dialog background.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bitmaps {

// Draws them all into `dir` (made when missing) and gives the files written, by their paths
// inside `dir` ("04i01.bmp", "classic/04i01.bmp"). Throws std::runtime_error naming the file
// that cannot be written.
std::vector<std::string> WriteNamedBitmaps(const std::filesystem::path& dir);

}  // namespace bitmaps
