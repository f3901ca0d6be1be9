#include "named_bitmap_files.h"

#include <stdexcept>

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
      picture.Set(x, y,
                  {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                   static_cast<std::uint8_t>(p)});
    }
  }
  return picture;
}

void Write(const fs::path& dir, const std::string& name, const Surface& picture,
           std::vector<std::string>& written) {
  WriteFileAtomically((dir / name).string(), EncodeBmp24(PictureOf(picture)));
  written.push_back(name);
}

void WriteButtons(const fs::path& dir, const ButtonLook& look, std::vector<std::string>& written) {
  const fs::path folder = dir / look.SetFolder;
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) throw std::runtime_error("cannot make " + folder.string() + ": " + error.message());
  const std::string prefix = *look.SetFolder ? std::string(look.SetFolder) + "/" : "";
  for (const ButtonArt& button : NamedButtons())
    Write(dir, prefix + button.Name, DrawButton(button, look), written);
}

}  // namespace

std::vector<std::string> WriteNamedBitmaps(const fs::path& dir) {
  std::vector<std::string> written;
  WriteButtons(dir, MainButtons(), written);
  WriteButtons(dir, ClassicButtons(), written);
  for (const FrameArt& frame : NamedFrames())
    Write(dir, frame.Name, DrawFrame(frame, Frames()), written);
  return written;
}

}  // namespace bitmaps
