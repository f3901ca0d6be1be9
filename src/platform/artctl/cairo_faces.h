// Cairo font faces drawn from the font files that draw the same face names on screen, for the
// pages and pictures that the programs lay out with cairo, and with them the faces that draw
// what those files lack, as the screen draws it.
#pragma once

#include <cairo.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/c_deleter.h"

struct FT_FaceRec_;

using CairoFace = std::unique_ptr<cairo_font_face_t, CDeleter<cairo_font_face_destroy>>;

// The face drawn from the font file that draws `faceName` at `weight` on screen; the
// sans-serif face of the system when that file cannot be read.
CairoFace FaceFor(const std::string& faceName, int weight);

// The face of `faceName` at `weight` (FaceFor) and, for each character that its file lacks, the
// face that the screen draws that character from (gdi/font_fallback.h).
class CairoTextFaces {
 public:
  CairoTextFaces(const std::string& faceName, int weight);

  // Characters of a text that one face draws.
  struct Run {
    cairo_font_face_t* Face;
    std::string_view Text;  // UTF-8, a part of the text cut
  };

  cairo_font_face_t* Main() const { return MainFace.get(); }
  // The UTF-8 text cut into runs, in order: those of the main face, and those of each character
  // it lacks in the face that holds it (the main face's sign for a missing character when no
  // installed face does).
  std::vector<Run> Runs(std::string_view text) const;

 private:
  cairo_font_face_t* FaceOf(char32_t c) const;

  // What the main face draws with, owned by it; null for the system's face. Made first: the
  // main face sets it as it is made.
  FT_FaceRec_* MainFreeType = nullptr;
  CairoFace MainFace;
};
