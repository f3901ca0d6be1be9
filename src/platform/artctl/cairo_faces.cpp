#include "cairo_faces.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include "../base/utf8.h"
#include "../gdi/font.h"
#include "../gdi/font_fallback.h"

namespace {

FT_Library Library() {
  static FT_Library library = [] {
    FT_Library made = nullptr;
    return FT_Init_FreeType(&made) == 0 ? made : nullptr;
  }();
  return library;
}

const cairo_user_data_key_t kFreeTypeFace{};

// The cairo face of a face in a font file and the FreeType face it draws with, which the cairo
// face owns; no faces when the file cannot be read.
struct OpenedFace {
  CairoFace Cairo;
  FT_Face FreeType = nullptr;
};

OpenedFace OpenFace(const std::string& file, int index) {
  FT_Face face = nullptr;
  if (!Library() || FT_New_Face(Library(), file.c_str(), index, &face) != 0) return {};
  CairoFace font(cairo_ft_font_face_create_for_ft_face(face, 0));
  // cairo may keep the face after the last reference is dropped: it closes the file then.
  if (cairo_font_face_set_user_data(font.get(), &kFreeTypeFace, face, [](void* done) {
        FT_Done_Face(static_cast<FT_Face>(done));
      }) == CAIRO_STATUS_SUCCESS) {
    return {std::move(font), face};
  }
  font.reset();
  FT_Done_Face(face);
  return {};
}

CairoFace SystemFace(int weight) {
  return CairoFace(cairo_toy_font_face_create(
      "sans-serif", CAIRO_FONT_SLANT_NORMAL,
      weight >= FW_SEMIBOLD ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL));
}

bool Holds(FT_Face face, char32_t c) { return FT_Get_Char_Index(face, c) != 0; }

// The fallback faces opened so far, kept for the life of the process as the screen keeps its
// choices, so that every job (and its regular and bold text) draws from one face of each file.
struct Fallback {
  const gdi::FaceLocation* From;
  OpenedFace Opened;
};

std::vector<std::unique_ptr<Fallback>>& OpenedFallbacks() {
  static auto* opened = new std::vector<std::unique_ptr<Fallback>>;
  return *opened;
}

const OpenedFace& FallbackAt(const gdi::FaceLocation* location) {
  for (const std::unique_ptr<Fallback>& known : OpenedFallbacks()) {
    if (known->From == location) return known->Opened;
  }
  OpenedFallbacks().push_back(
      std::make_unique<Fallback>(Fallback{location, OpenFace(location->File, location->Index)}));
  return OpenedFallbacks().back()->Opened;
}

// The face of the screen's font file for the name and weight, else the system's; `freeType` is
// set to what it draws with (null for the system's face).
CairoFace ScreenFace(const std::string& faceName, int weight, FT_Face& freeType) {
  OpenedFace opened = OpenFace(gdi::FontFileFor(faceName, weight, false), 0);
  freeType = opened.FreeType;
  return opened.Cairo ? std::move(opened.Cairo) : SystemFace(weight);
}

}  // namespace

CairoFace FaceFor(const std::string& faceName, int weight) {
  FT_Face drawsWith = nullptr;
  return ScreenFace(faceName, weight, drawsWith);
}

CairoTextFaces::CairoTextFaces(const std::string& faceName, int weight)
    : MainFace(ScreenFace(faceName, weight, MainFreeType)) {}

cairo_font_face_t* CairoTextFaces::FaceOf(char32_t c) const {
  // The system's face (no file of the screen's) finds what it lacks itself.
  if (!MainFreeType || c < 0x20 || Holds(MainFreeType, c)) return Main();
  const gdi::FaceLocation* location = gdi::FallbackFaceFor(c);
  if (!location) return Main();
  const OpenedFace& fallback = FallbackAt(location);
  return fallback.FreeType && Holds(fallback.FreeType, c) ? fallback.Cairo.get() : Main();
}

std::vector<CairoTextFaces::Run> CairoTextFaces::Runs(std::string_view text) const {
  std::vector<Run> runs;
  cairo_font_face_t* face = nullptr;  // of the run under way, from `from`
  std::size_t from = 0;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t begin = at;
    cairo_font_face_t* next = FaceOf(base::NextCharacter(text, at));
    if (next == face) continue;
    if (begin > from) runs.push_back({face, text.substr(from, begin - from)});
    face = next;
    from = begin;
  }
  if (from < text.size()) runs.push_back({face, text.substr(from)});
  return runs;
}
