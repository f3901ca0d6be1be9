/*
 * Turns the button and frame tables into BMP files: each entry is drawn on a surface, copied into
 * a canvas, encoded in memory and paired with its relative path, and only then written out.
 */
#include "named_bitmap_files.h"

#include <utility>

#include "bmp_writer.h"
#include "button_art.h"
#include "byte_buffer.h"
#include "frame_art.h"
#include "looks.h"
#include "named_bitmaps.h"

namespace bitmaps {
namespace {

namespace fs = std::filesystem;

// The surface's pixels as a picture of the tools' image stack.
Canvas PictureOf(const Surface& surface) {
  Canvas picture(surface.Width(), surface.Height(), {});
  for (int y = 0; y < surface.Height(); ++y) {
    for (int x = 0; x < surface.Width(); ++x) {
      const Surface::Pixel p = surface.Get(x, y);
      // Red sits in bits 16 to 23, green in 8 to 15, blue in 0 to 7; the casts drop higher bits,
      // so 0x336699 gives 0x33, 0x66, 0x99.
      picture.Set(x, y,
                  {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                   static_cast<std::uint8_t>(p)});
    }
  }
  return picture;
}

NamedBitmapFile Encoded(std::string path, const Surface& picture) {
  return {std::move(path), EncodeBmp24(PictureOf(picture))};
}

void AddButtons(const ButtonLook& look, std::vector<NamedBitmapFile>& files) {
  // SetFolder must not be null, as its first character is read; "classic" gives
  // "classic/04i01.bmp", an empty one plain "04i01.bmp".
  const std::string prefix = *look.SetFolder ? std::string(look.SetFolder) + "/" : "";
  for (const ButtonArt& button : NamedButtons())
    files.push_back(Encoded(prefix + button.Name, DrawButton(button, look)));
}

}  // namespace

std::vector<NamedBitmapFile> NamedBitmapFiles() {
  std::vector<NamedBitmapFile> files;
  AddButtons(MainButtons(), files);
  AddButtons(ClassicButtons(), files);
  for (const FrameArt& frame : NamedFrames())
    files.push_back(Encoded(frame.Name, DrawFrame(frame, Frames())));
  return files;
}

void WriteNamedBitmaps(const fs::path& dir) {
  // The whole list is built before the first write, so an exception while drawing leaves the
  // folder untouched.
  for (const NamedBitmapFile& file : NamedBitmapFiles())
    WriteFileAtomically((dir / file.Path).string(), file.Bytes);
}

}  // namespace bitmaps
