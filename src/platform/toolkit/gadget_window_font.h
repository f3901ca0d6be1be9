// TGadgetWindowFont: the font of gadget windows and the buttons built on them, in points.
#pragma once

#include "../gdi/font.h"

class TGadgetWindowFont : public TFont {
 public:
  // pointSize 0: the standard 8 points.
  explicit TGadgetWindowFont(int pointSize = 0, bool bold = false, bool italic = false);
};
