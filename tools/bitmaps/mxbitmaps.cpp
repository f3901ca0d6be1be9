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

#include "bmp_writer.h"
#include "button_art.h"
#include "frame_art.h"
#include "looks.h"
#include "named_bitmaps.h"
#include "resource_source.h"

namespace {

namespace fs = std::filesystem;

bool Write(const fs::path& path, const Surface& picture) {
  if (bitmaps::WriteFileBytes(path.string(), bitmaps::EncodeBmp24(picture))) return true;
  std::cerr << "mxbitmaps: cannot write " << path.string() << ": " << std::strerror(errno) << "\n";
  return false;
}

bool WriteButtons(const fs::path& dir, const bitmaps::ButtonLook& look) {
  const fs::path folder = dir / look.SetFolder;
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) {
    std::cerr << "mxbitmaps: cannot make " << folder.string() << ": " << error.message() << "\n";
    return false;
  }
  for (const bitmaps::ButtonArt& button : bitmaps::NamedButtons())
    if (!Write(folder / button.Name, bitmaps::DrawButton(button, look))) return false;
  return true;
}

int Named(const fs::path& dir) {
  if (!WriteButtons(dir, bitmaps::MainButtons()) || !WriteButtons(dir, bitmaps::ClassicButtons()))
    return 1;
  for (const bitmaps::FrameArt& frame : bitmaps::NamedFrames())
    if (!Write(dir / frame.Name, bitmaps::DrawFrame(frame, bitmaps::Frames()))) return 1;
  return 0;
}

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
    if (mode == "named") return Named(argv[2]);
    if (mode == "resources") return Resources(argv[2]);
  } catch (const std::exception& error) {
    std::cerr << "mxbitmaps: " << error.what() << "\n";
    return 1;
  }
  std::cerr << "usage: mxbitmaps named DIR | mxbitmaps resources FILE.cpp\n";
  return 2;
}
