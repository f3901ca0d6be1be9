// Four national flags of simple geometric design, in their usual proportions.
#include "pictures.h"

namespace {

constexpr Rgb kWhite{255, 255, 255};

}  // namespace

Canvas FlagAustria() {
  Canvas c(300, 200, kWhite);
  const Rgb red{200, 16, 46};
  c.FillRect(0, 0, 300, 67, red);
  c.FillRect(0, 133, 300, 200, red);
  return c;
}

Canvas FlagJapan() {
  Canvas c(300, 200, kWhite);
  c.FillCircle(150, 100, 60, {188, 0, 45});
  return c;
}

Canvas FlagFrance() {
  Canvas c(300, 200, kWhite);
  c.FillRect(0, 0, 100, 200, {0, 35, 149});
  c.FillRect(200, 0, 300, 200, {237, 41, 57});
  return c;
}

// Square, with a cross whose arms are a sixth longer than they are wide.
Canvas FlagSwitzerland() {
  Canvas c(224, 224, {218, 41, 28});
  constexpr int kUnit = 7;  // the flag is 32 units square
  c.FillRect(13 * kUnit, 6 * kUnit, 19 * kUnit, 26 * kUnit, kWhite);
  c.FillRect(6 * kUnit, 13 * kUnit, 26 * kUnit, 19 * kUnit, kWhite);
  return c;
}
