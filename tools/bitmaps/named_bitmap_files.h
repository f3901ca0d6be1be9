// Writing the named bitmaps into a content folder's bitmaps/ folder: every button of each
// button set, every frame and dialog background.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace bitmaps {

struct NamedBitmapFile {
  std::string Path;  // inside the bitmaps/ folder: "04i01.bmp", "classic/04i01.bmp"
  std::vector<std::uint8_t> Bytes;
};

// Draws them all.
std::vector<NamedBitmapFile> NamedBitmapFiles();

// Draws them all into `dir` (made when missing). Throws std::runtime_error naming the file that
// cannot be written.
void WriteNamedBitmaps(const std::filesystem::path& dir);

}  // namespace bitmaps
