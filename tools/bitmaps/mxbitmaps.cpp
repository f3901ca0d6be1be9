// mxbitmaps: draws the reference work's named bitmaps, or writes the module's resources as C++.
//
//   mxbitmaps named DIR       every button, frame and dialog background into DIR, and the
//                             classic button set into DIR/classic
//   mxbitmaps resources FILE  the media menu's frame bitmaps and the text cursor, as C++ source
#include <cerrno>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "named_bitmap_files.h"
#include "resource_source.h"

namespace {

namespace fs = std::filesystem;

int Resources(const fs::path& file) {
  std::ofstream out(file, std::ios::trunc);
  out << bitmaps::ModuleResourceSource();
  out.close();
  if (out) return 0;
  std::cerr << "mxbitmaps: cannot write " << file.string() << ": " << std::strerror(errno) << "\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc == 3 ? argv[1] : "";
  try {
    if (mode == "named") {
      bitmaps::WriteNamedBitmaps(argv[2]);
      return 0;
    }
    if (mode == "resources") return Resources(argv[2]);
  } catch (const std::exception& error) {
    std::cerr << "mxbitmaps: " << error.what() << "\n";
    return 1;
  }
  std::cerr << "usage: mxbitmaps named DIR | mxbitmaps resources FILE.cpp\n";
  return 2;
}
