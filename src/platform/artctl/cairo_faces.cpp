#include "cairo_faces.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include "../gdi/font.h"

namespace {

FT_Library Library() {
  static FT_Library library = [] {
    FT_Library made = nullptr;
    return FT_Init_FreeType(&made) == 0 ? made : nullptr;
  }();
  return library;
}

const cairo_user_data_key_t kFreeTypeFace{};

}  // namespace

CairoFace FaceFor(const std::string& faceName, int weight) {
  const std::string file = gdi::FontFileFor(faceName, weight, false);
  FT_Face face = nullptr;
  if (Library() && FT_New_Face(Library(), file.c_str(), 0, &face) == 0) {
    CairoFace font(cairo_ft_font_face_create_for_ft_face(face, 0));
    // cairo may keep the face after the last reference is dropped: it closes the file then.
    if (cairo_font_face_set_user_data(font.get(), &kFreeTypeFace, face, [](void* done) {
          FT_Done_Face(static_cast<FT_Face>(done));
        }) == CAIRO_STATUS_SUCCESS) {
      return font;
    }
    font.reset();
    FT_Done_Face(face);
  }
  return CairoFace(cairo_toy_font_face_create(
      "sans-serif", CAIRO_FONT_SLANT_NORMAL,
      weight >= FW_SEMIBOLD ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL));
}
