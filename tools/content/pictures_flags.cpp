// Four national flags of simple geometric design, in their usual proportions; the Swiss one as
// an SVG drawing.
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

// Square, with a cross whose arms are a sixth longer than they are wide: 32 units a side, the
// arms 6 wide and 20 long, drawn as shapes at 224 x 224 pixels (7 a unit).
std::string FlagSwitzerlandSvg() {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"224\" height=\"224\" "
         "viewBox=\"0 0 32 32\">\n"
         "  <title>The flag of Switzerland</title>\n"
         "  <rect width=\"32\" height=\"32\" fill=\"#da291c\"/>\n"
         "  <rect x=\"13\" y=\"6\" width=\"6\" height=\"20\" fill=\"#ffffff\"/>\n"
         "  <rect x=\"6\" y=\"13\" width=\"20\" height=\"6\" fill=\"#ffffff\"/>\n"
         "</svg>\n";
}
