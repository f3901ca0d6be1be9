// A picture file is known by its first bytes, whatever its name, and a file too short to say is
// no picture.
#include <gtest/gtest.h>

#include <string>

#include "gdi/picture_file.h"

namespace {

// A container or prologue settles nothing alone: RIFF counts as WebP only with WEBP at byte 8, and
// an XML declaration only when an svg element follows. Text ahead of the tag, as in "svg <svg>",
// rules SVG out.
TEST(PictureFormat, IsKnownByTheFilesFirstBytes) {
  using gdi::PictureFormat;
  // Heads whose zero bytes matter get an explicit length, since a bare literal ends at its first
  // zero: the BM head arrives as three bytes, the PNG head as all 16.
  const struct {
    std::string Head;
    PictureFormat Format;
  } cases[] = {
      {"BM\x36\x00", PictureFormat::Bmp},
      {std::string("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR", 16), PictureFormat::Png},
      {"\xFF\xD8\xFF\xE0", PictureFormat::Jpeg},
      {"GIF89a\x01\x00", PictureFormat::Gif},
      {"GIF87a", PictureFormat::Gif},
      {std::string("RIFF\x10\0\0\0WEBPVP8 ", 16), PictureFormat::Webp},
      {std::string("RIFF\x10\0\0\0WAVEfmt ", 16), PictureFormat::Unknown},
      {std::string("RIFF\0\0", 6), PictureFormat::Unknown},
      {"<svg xmlns=\"http://www.w3.org/2000/svg\"/>", PictureFormat::Svg},
      {"\xEF\xBB\xBF\n  <?xml version=\"1.0\"?>\n<!-- a flag -->\n<svg>", PictureFormat::Svg},
      {"<?xml version=\"1.0\"?><html/>", PictureFormat::Unknown},
      {"svg <svg>", PictureFormat::Unknown},
      {"B", PictureFormat::Unknown},
      {"", PictureFormat::Unknown},
  };
  for (const auto& c : cases)
    EXPECT_EQ(gdi::FormatOf(reinterpret_cast<const std::uint8_t*>(c.Head.data()), c.Head.size()),
              c.Format)
        << c.Head;
}

}  // namespace
