/*
 * Holds the colour sets for buttons and frames as constant tables, each built on the first call of
 * its function and shared by reference from then on. The values are matched to the struct fields
 * by position, so reordering fields means reordering them here.
 */
#include "looks.h"

namespace bitmaps {

const ButtonLook& MainButtons() {
  static const ButtonLook look = {
      "",
      TColor(214, 230, 224),
      {TColor(250, 253, 252), TColor(234, 244, 240), TColor(110, 160, 146), TColor(0, 76, 63)},
      {TColor(0, 62, 52), TColor(64, 150, 196), TColor(255, 255, 255), TColor(236, 150, 36)},
      TColor(0, 62, 52),
  };
  return look;
}

const ButtonLook& ClassicButtons() {
  static const ButtonLook look = {
      "classic",
      TColor(192, 192, 192),
      {TColor(255, 255, 255), TColor(223, 223, 223), TColor(128, 128, 128), TColor(0, 0, 0)},
      {TColor(0, 0, 0), TColor(0, 0, 128), TColor(255, 255, 255), TColor(192, 0, 0)},
      TColor(0, 0, 0),
  };
  return look;
}

// The five border colours equal bands 1 to 5 of the menu frame's bitmaps; change both together to
// keep them matching.
const FrameLook& Frames() {
  static const FrameLook look = {
      {TColor(0, 76, 63), TColor(51, 153, 127), TColor(153, 255, 255), TColor(110, 183, 153),
       TColor(51, 102, 63)},
      TColor(222, 232, 228),
      {TColor(255, 255, 255), TColor(240, 246, 244), TColor(110, 160, 146), TColor(51, 102, 63)},
      TColor(0, 0, 0),
      TColor(255, 255, 255),
      TColor(0, 76, 63),
      TColor(24, 40, 36),
  };
  return look;
}

}  // namespace bitmaps
