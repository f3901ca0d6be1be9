// Cairo font faces drawn from the font files that draw the same face names on screen, for the
// pages and pictures that the programs lay out with cairo.
#pragma once

#include <cairo.h>

#include <memory>
#include <string>

#include "base/c_deleter.h"

using CairoFace = std::unique_ptr<cairo_font_face_t, CDeleter<cairo_font_face_destroy>>;

// The face drawn from the font file that draws `faceName` at `weight` on screen; the
// sans-serif face of the system when that file cannot be read.
CairoFace FaceFor(const std::string& faceName, int weight);
