// The face table: which font file draws which face name.
#include <string>

#include "../base/case_fold.h"
#include "font.h"

#ifndef MX_DEFAULT_FONT_DIR
// No slash at the end: FontFileFor adds one.
#define MX_DEFAULT_FONT_DIR "/usr/share/fonts/truetype/dejavu"
#endif

namespace {

struct FaceFiles {
  const char* Regular;
  const char* Bold;
  const char* Italic;
  const char* BoldItalic;
};

constexpr FaceFiles kSans{"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf",
                          "DejaVuSans-BoldOblique.ttf"};
constexpr FaceFiles kSerif{"DejaVuSerif.ttf", "DejaVuSerif-Bold.ttf", "DejaVuSerif-Italic.ttf",
                           "DejaVuSerif-BoldItalic.ttf"};
constexpr FaceFiles kMono{"DejaVuSansMono.ttf", "DejaVuSansMono-Bold.ttf",
                          "DejaVuSansMono-Oblique.ttf", "DejaVuSansMono-BoldOblique.ttf"};

struct FaceEntry {
  const char* Name;  // compared without regard to case
  const FaceFiles* Files;
};

// Any face not listed draws as the first entry's files.
constexpr FaceEntry kFaces[] = {
    {"MS Sans Serif", &kSans},    {"DejaVu Sans", &kSans},   {"Arial", &kSans},
    {"Times New Roman", &kSerif}, {"DejaVu Serif", &kSerif}, {"Courier New", &kMono},
    {"DejaVu Sans Mono", &kMono},
};

// Set on first use, so it is ready even when another file's static initialiser asks for a font.
std::string& Directory() {
  static std::string directory = MX_DEFAULT_FONT_DIR;
  return directory;
}

}  // namespace

namespace gdi {

// Reaches only fonts created afterwards; existing ones hold the face they opened.
void SetFontDirectory(const std::string& directory) { Directory() = directory; }

const std::string& FontDirectory() { return Directory(); }

std::string FontFileFor(const std::string& faceName, int weight, bool italic) {
  // Starting from the first entry gives a name that matches nothing a file all the same, so the
  // table must keep at least one entry. Weight and slant then choose within the family: Arial in
  // italic at weight 600 gives DejaVuSans-BoldOblique.ttf, at 500 DejaVuSans-Oblique.ttf.
  const FaceFiles* files = kFaces[0].Files;
  for (const FaceEntry& entry : kFaces)
    if (base::EqualNoCase(faceName, entry.Name)) files = entry.Files;
  const bool bold = weight >= FW_SEMIBOLD;
  const char* file =
      bold ? (italic ? files->BoldItalic : files->Bold) : (italic ? files->Italic : files->Regular);
  return Directory() + "/" + file;
}

}  // namespace gdi
