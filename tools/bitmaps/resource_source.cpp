/*
 * Builds the text of a generated C++ source in one string stream: first a byte array for each menu
 * frame and for the cursor's pixels, then two tables that refer to those arrays by name, and last
 * the spans over the tables.
 */
#include "resource_source.h"

#include <cstdio>
#include <sstream>
#include <vector>

#include "hotword_cursor.h"
#include "menu_frame.h"

namespace bitmaps {
namespace {

void ByteArray(std::ostringstream& out, const std::string& name,
               const std::vector<unsigned char>& bytes) {
  out << "const unsigned char " << name << "[] = {";
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // The break comes before bytes 0, 16, 32 and so on, so a row holds at most sixteen values.
    if (i % 16 == 0) out << "\n   ";
    char hex[8];
    // One value is six characters, such as " 0x0a,", so it fits in hex with its terminator.
    std::snprintf(hex, sizeof hex, " 0x%02x,", bytes[i]);
    out << hex;
  }
  out << "\n};\n\n";
}

}  // namespace

std::string ModuleResourceSource() {
  std::ostringstream out;
  out << "// Written by mxbitmaps at build time: the module's resources.\n"
         "#include \"entry/module_resource_data.h\"\n\n"
         "namespace module_resources {\n"
         "namespace {\n\n";
  const std::vector<NamedIndexedImage> frames = MenuFrameBitmaps();
  // The frame's name becomes part of an identifier here and in the table below, so it must be
  // valid in one.
  for (const NamedIndexedImage& frame : frames)
    ByteArray(out, "k" + frame.Name, EncodeBmp8(frame.Image));
  const win::Cursor cursor = HotwordCursor();
  ByteArray(out, "kCursorPixels", {cursor.Pixels.begin(), cursor.Pixels.end()});
  out << "const BitmapData kBitmaps[] = {\n";
  for (const NamedIndexedImage& frame : frames)
    out << "    {\"" << frame.Name << "\", k" << frame.Name << "},\n";
  out << "};\n\n"
      << "const CursorData kCursors[] = {\n"
      << "    {\"" << cursor.Name << "\", " << cursor.Width << ", " << cursor.Height << ", "
      << cursor.HotSpot.x << ", " << cursor.HotSpot.y << ", kCursorPixels},\n"
      << "};\n\n"
      << "}  // namespace\n\n"
      << "const std::span<const BitmapData> Bitmaps{kBitmaps};\n"
      << "const std::span<const CursorData> Cursors{kCursors};\n\n"
      << "}  // namespace module_resources\n";
  return out.str();
}

}  // namespace bitmaps
