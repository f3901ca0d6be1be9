// The small pictures on the buttons: each glyph is drawn on a 16 x 16 grid that is scaled into
// the square box it is given.
#pragma once

#include "gdi/color.h"
#include "gdi/geometry.h"
#include "painter.h"

namespace bitmaps {

enum class Glyph {
  Play,
  Stop,
  Up,
  Down,
  Cross,
  Check,
  Calendar,
  Globe,
  Flag,
  Plus,
  Minus,
  Page,
  Picture,
  Film,
  Speaker,
  Map,
  Timeline,
  Info,
  Speech,
  Pages,
  Note,
  PictureFact,
  FilmFact,
  NoteFact,
};

// The colours a glyph is drawn in: outlines and solid shapes, a second colour for fills, the
// white of paper, and a warm colour for small highlights.
struct GlyphInks {
  TColor Ink;
  TColor Accent;
  TColor Paper;
  TColor Warm;
};

void DrawGlyph(Painter& painter, Glyph glyph, const TRect& box, const GlyphInks& inks);

}  // namespace bitmaps
