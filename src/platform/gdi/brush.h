// Solid brushes: the pattern that fills (FillRect, PatBlt) and that raster operations combine
// with the source.
#pragma once

#include "color.h"

class TBrush {
 public:
  explicit TBrush(TColor color) : Color(color) {}
  TColor GetColor() const { return Color; }

 private:
  TColor Color;
};
