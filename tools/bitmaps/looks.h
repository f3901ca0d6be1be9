// The colours buttons and frames are drawn in. The main button set matches the media menu's
// green-blue frame; the classic set, for the "Buttons" choice of button sets, is plain grey.
#pragma once

#include <vector>

#include "gdi/color.h"
#include "glyphs.h"
#include "painter.h"

namespace bitmaps {

struct ButtonLook {
  const char* SetFolder;  // subfolder of the bitmaps folder; empty for the main set
  TColor Face;
  BevelShades Bevel;
  GlyphInks Inks;
  TColor Text;
};

struct FrameLook {
  std::vector<TColor> Border;  // from the outer edge inwards
  TColor Face;
  BevelShades WellBevel;
  TColor Screen;
  TColor Paper;
  TColor Title;
  TColor Text;
};

const ButtonLook& MainButtons();
const ButtonLook& ClassicButtons();
const FrameLook& Frames();

}  // namespace bitmaps
