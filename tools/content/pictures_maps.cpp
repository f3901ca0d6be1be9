// Two atlas maps: the course of the Danube, and a volcanic island. Both are schematic maps
// drawn for the sample work, with coastlines, relief, rivers and labels.
#include <algorithm>
#include <cmath>
#include <string_view>

#include "noise.h"
#include "pictures.h"

namespace {

// Draws two maps in the same style, deciding the colour of each pixel from functions of its
// position and then laying rivers, towns and lettering on top. The sea test and the height
// functions hold the geography, and Relief turns a height into a land colour for both maps. Title,
// scale bar, north arrow and border come last, so their paper and ink cover the terrain. Rivers,
// town dots and names are placed by hand in pixel coordinates and do not follow the terrain
// functions, so moving a coast or a summit means moving them too.
constexpr Rgb kInk{30, 30, 36};
constexpr Rgb kPaper{250, 248, 240};
constexpr Rgb kRiver{44, 96, 204};

void Label(Canvas& c, int x, int y, std::string_view text, int scale, Rgb colour) {
  c.TextWithHalo(x, y, text, scale, colour, kPaper);
}

// Names are lettered twice the font's size: a viewer that fits the map into a smaller window
// shows them at two thirds of it, where single-size letters run together.
constexpr int kNameScale = 2;

// The position is the centre of the dot, and dx and dy shift the name from it, chosen per town; a
// negative dx such as Belgrade's -106 sets the name to the left.
void City(Canvas& c, double x, double y, std::string_view name, int dx, int dy) {
  c.FillCircle(x, y, 4.5, kInk);
  c.FillCircle(x, y, 3, {214, 40, 40});
  Label(c, static_cast<int>(x) + dx, static_cast<int>(y) + dy, name, kNameScale, kInk);
}

void TitlePanel(Canvas& c, std::string_view title) {
  // The 16 extra pixels leave 8 on either side of the text, of which 2 are frame. A title 100 wide
  // gives a panel from x = 8 to 124 with the text from 16 to 116.
  const int width = Canvas::TextWidth(title, 2) + 16;
  c.FillRect(8, 8, 8 + width, 8 + Canvas::TextHeight(2) + 12, kInk);
  c.FillRect(10, 10, 6 + width, 6 + Canvas::TextHeight(2) + 12, kPaper);
  c.Text(16, 14, title, 2, kInk);
}

// Its figures are lettered at the names' size and centred on their ticks, so that they read
// where the map is shown smaller.
void ScaleBar(Canvas& c, int x, int y, int segment, std::string_view a, std::string_view b,
              std::string_view unit) {
  // The point x, y is the top left of the bar, with the figures above it. The first segment is
  // solid and the second hollow. Nothing is computed from the map, so the caller must pass figures
  // that suit the segment's length in pixels.
  const int textTop = y - Canvas::TextHeight(kNameScale) - 4;
  // The last figure is centred on the bar's end, so half its width sticks out there; the unit
  // starts 6 pixels beyond that.
  const int unitX = x + 2 * segment + Canvas::TextWidth(b, kNameScale) / 2 + 6;
  c.FillRect(x - Canvas::TextWidth("0", kNameScale) / 2 - 4, textTop - 4,
             unitX + Canvas::TextWidth(unit, kNameScale) + 4, y + 9, kPaper);
  c.FillRect(x, y, x + segment, y + 5, kInk);
  c.FillRect(x + segment, y, x + 2 * segment, y + 1, kInk);
  c.FillRect(x + segment, y + 4, x + 2 * segment, y + 5, kInk);
  c.FillRect(x + 2 * segment - 1, y, x + 2 * segment, y + 5, kInk);
  const auto figure = [&](int at, std::string_view text) {
    c.Text(at - Canvas::TextWidth(text, kNameScale) / 2, textTop, text, kNameScale, kInk);
  };
  figure(x, "0");
  figure(x + segment, a);
  figure(x + 2 * segment, b);
  c.Text(unitX, y + 5 - Canvas::TextHeight(kNameScale), unit, kNameScale, kInk);
}

void NorthArrow(Canvas& c, double x, double y) {
  c.FillPolygon({{x, y}, {x + 7, y + 22}, {x, y + 17}, {x - 7, y + 22}}, kInk);
  Label(c, static_cast<int>(x) - 4, static_cast<int>(y) + 26, "N", kNameScale, kInk);
}

void Border(Canvas& c) {
  c.FillRect(0, 0, c.Width(), 2, kInk);
  c.FillRect(0, c.Height() - 2, c.Width(), c.Height(), kInk);
  c.FillRect(0, 0, 2, c.Height(), kInk);
  c.FillRect(c.Width() - 2, 0, c.Width(), c.Height(), kInk);
}

// Land colour by height (0 lowland to 1 high mountains).
Rgb Relief(double height) {
  // Neighbouring ranges share their end colour, so no step shows at 0.35 or 0.65. A height of 0.5
  // lies halfway through the middle range and gives about (201, 192, 133). The top range is capped
  // at 1, but nothing guards against a negative height, so callers pass 0 or more.
  if (height < 0.35) return Mix({176, 204, 146}, {206, 214, 150}, height / 0.35);
  if (height < 0.65) return Mix({206, 214, 150}, {196, 170, 116}, (height - 0.35) / 0.3);
  return Mix({196, 170, 116}, {150, 120, 92}, std::min(1.0, (height - 0.65) / 0.35));
}

// The sea of the Danube map: the Black Sea on the east and the Adriatic in the south-west.
bool DanubeSea(double x, double y) {
  // With one noise coordinate held fixed the wobble depends on y alone, so a row crosses this
  // coast at a single x.
  const double wobble = (noise::Fractal(y / 25.0, 3.0, 81, 3) - 0.5) * 22;
  const double blackSeaCoast = 424 + 14 * std::sin((y - 150) / 40.0) + wobble;
  if (y > 150 && x > blackSeaCoast) return true;
  const double adriaticWobble = (noise::Fractal(x / 25.0, 7.0, 82, 3) - 0.5) * 18;
  // The shore slants from y = 246 at the left edge to y = 300 at x = 120, before the wobble is
  // added.
  return y > 300 - (120 - x) * 0.45 + adriaticWobble && x < 120;
}

double DanubeHeight(double x, double y) {
  const double alps = std::exp(-(std::pow((x - 150) / 70.0, 2) + std::pow((y - 222) / 26.0, 2)));
  // The range is part of a ring of radius 95 around (300, 190). As y grows downwards, negative
  // angles lie to the north.
  const double arcAngle = std::atan2(y - 190, x - 300);
  const double arcDistance = std::hypot(x - 300, y - 190) - 95;
  // The ring has full height from -1.6 to 0.3 radians and fades to nothing at -2.2 and 0.9, which
  // leaves it open to the south-west.
  const double taper =
      std::clamp((0.9 - arcAngle) / 0.6, 0.0, 1.0) * std::clamp((arcAngle + 2.2) / 0.6, 0.0, 1.0);
  const double carpathians = taper * std::exp(-std::pow(arcDistance / 16.0, 2));
  const double balkans = std::exp(-(std::pow((x - 350) / 40.0, 2) + std::pow((y - 318) / 12.0, 2)));
  const double rough = noise::Fractal(x / 30.0, y / 30.0, 83, 4);
  // Taking the largest range rather than the sum keeps overlapping ranges from piling up. A peak
  // of 1 with roughness 0.5 gives 0.95 + 0.075 = 1.025, hence the clamp. The last term gives the
  // plains some texture.
  return std::clamp(
      std::max({alps, carpathians * 0.9, balkans * 0.7}) * (0.7 + 0.5 * rough) + rough * 0.15, 0.0,
      1.0);
}

}  // namespace

Canvas DanubeMap() {
  Canvas c(480, 360, {});
  for (int y = 0; y < 360; ++y) {
    for (int x = 0; x < 480; ++x) {
      if (DanubeSea(x + 0.5, y + 0.5)) {
        c.Set(x, y, Mix({150, 190, 226}, {120, 166, 212}, noise::Value(x / 20.0, y / 20.0, 84)));
      } else {
        c.Set(x, y, Relief(DanubeHeight(x + 0.5, y + 0.5)));
      }
    }
  }
  // Coastline: land pixels next to the sea.
  for (int y = 1; y < 359; ++y) {
    for (int x = 1; x < 479; ++x) {
      // This asks the sea function again at the same pixel centres as the first pass, so both
      // agree on what is land. The loops leave out the outermost pixels, which the border covers.
      if (!DanubeSea(x + 0.5, y + 0.5) &&
          (DanubeSea(x + 1.5, y + 0.5) || DanubeSea(x - 0.5, y + 0.5) ||
           DanubeSea(x + 0.5, y + 1.5) || DanubeSea(x + 0.5, y - 0.5))) {
        c.Set(x, y, {70, 110, 160});
      }
    }
  }
  // The towns below stand on points of this list, and four of the tributaries end on one, with the
  // Tisza 2 pixels off. Move a point and its town or tributary must follow.
  const std::vector<PointF> course = {{18, 150},  {70, 140},  {120, 110}, {150, 124}, {176, 130},
                                      {215, 135}, {234, 141}, {262, 152}, {268, 170}, {270, 212},
                                      {282, 240}, {292, 258}, {316, 270}, {336, 262}, {360, 288},
                                      {392, 292}, {414, 280}, {418, 252}, {426, 240}};
  c.Polyline(SmoothCurve(course, 8), 3.5, kRiver);
  for (double endY : {230.0, 241.0, 252.0}) {
    c.Line({424, 241}, {444, endY}, 1.5, kRiver);
  }
  const std::vector<std::vector<PointF>> tributaries = {
      {{150, 210}, {146, 170}, {150, 124}},               // Inn
      {{196, 226}, {232, 232}, {270, 236}, {282, 240}},   // Drava
      {{186, 276}, {230, 270}, {262, 262}, {292, 258}},   // Sava
      {{330, 96}, {318, 140}, {296, 190}, {284, 238}},    // Tisza
      {{360, 140}, {372, 200}, {384, 260}, {392, 292}}};  // Olt
  for (const auto& river : tributaries) c.Polyline(SmoothCurve(river, 8), 1.5, kRiver);

  City(c, 70, 140, "ULM", -16, -21);
  City(c, 176, 130, "LINZ", -44, 8);
  City(c, 215, 135, "VIENNA", -20, -22);
  City(c, 262, 152, "BUDAPEST", 8, -4);
  City(c, 292, 258, "BELGRADE", -106, 6);
  City(c, 392, 292, "RUSE", 8, 4);
  Label(c, 118, 234, "ALPS", 2, {110, 76, 44});
  Label(c, 300, 66, "CARPATHIANS", kNameScale, {110, 76, 44});
  Label(c, 412, 186, "BLACK", kNameScale, {30, 70, 130});
  Label(c, 424, 202, "SEA", kNameScale, {30, 70, 130});
  Label(c, 8, 318, "ADRIATIC", kNameScale, {30, 70, 130});
  Label(c, 384, 216, "DELTA", kNameScale, kRiver);
  Label(c, 296, 300, "DANUBE", 2, kRiver);
  Label(c, 8, 162, "SOURCE", kNameScale, kInk);

  TitlePanel(c, "THE DANUBE");
  ScaleBar(c, 336, 344, 44, "100", "200", "KM");
  NorthArrow(c, 452, 22);
  Border(c);
  return c;
}

namespace {

// The summit, which also serves as the origin of the lava field's axes.
constexpr double kIslandX = 226;
constexpr double kIslandY = 186;

// How far up the island a point lies: 1 at the summit, 0 at the coast, below 0 in the sea.
double IslandHeight(double x, double y) {
  const double dx = x - kIslandX;
  // Dividing by 0.74 flattens the island: with a radius of 150, both 75 pixels to the side and
  // 55.5 pixels down give a height of 0.5.
  const double dy = (y - kIslandY) / 0.74;
  const double angle = std::atan2(dy, dx);
  const double radius =
      150 + 14 * std::sin(3 * angle + 0.6) +
      (noise::Fractal(std::cos(angle) * 2 + 5, std::sin(angle) * 2 + 5, 91, 4) - 0.5) * 70;
  return 1 - std::hypot(dx, dy) / radius;
}

bool InLavaField(double x, double y) {
  // The field has its own axes, turned towards the lower right. A point 80 right and 60 below the
  // summit has along = 100 and across = 0, in the middle of the flow, whose half width there is 30
  // give or take 7.
  const double along = ((x - kIslandX) * 0.8 + (y - kIslandY) * 0.6);
  const double across = (-(x - kIslandX) * 0.6 + (y - kIslandY) * 0.8);
  const double width = 8 + along * 0.22 + (noise::Value(along / 12.0, 1.0, 92) - 0.5) * 14;
  return along > 10 && along < 150 && std::abs(across) < width;
}

}  // namespace

Canvas VolcanoIslandMap() {
  Canvas c(480, 360, {});
  for (int y = 0; y < 360; ++y) {
    for (int x = 0; x < 480; ++x) {
      const double h = IslandHeight(x + 0.5, y + 0.5);
      Rgb colour;
      if (h < 0) {
        colour = Mix({150, 200, 230}, {70, 120, 180}, std::min(1.0, -h * 2.5));
        if (noise::Value(x / 14.0, y / 3.0, 93) > 0.8) colour = Mix(colour, {235, 245, 250}, 0.4);
      } else if (h < 0.06) {
        colour = {232, 218, 170};
      } else if (h > 0.93) {
        colour = h > 0.965 ? Rgb{226, 70, 30} : Rgb{70, 60, 58};
      } else {
        // Land heights from 0.06 up are stretched so that the relief colours start at 0 above the
        // beach and reach their end at 0.86.
        colour = Relief(std::min(1.0, (h - 0.06) * 1.25));
        if (h > 0.7) colour = Mix(colour, {150, 146, 140}, (h - 0.7) / 0.23);
        if (InLavaField(x + 0.5, y + 0.5)) {
          colour = Mix({58, 52, 52}, {90, 80, 76}, noise::Value(x / 4.0, y / 4.0, 94));
        }
        // A contour falls at each multiple of 0.125: a height of 0.253 gives 2.024, whose fraction
        // 0.024 is under 0.06. As this comes after the lava, the lines cross the field as well.
        const double band = std::fmod(h * 8, 1.0);
        if (band < 0.06 && h > 0.1) colour = Mix(colour, {110, 90, 70}, 0.55);
      }
      c.Set(x, y, colour);
    }
  }
  c.Polyline(SmoothCurve({{214, 180}, {186, 150}, {150, 138}, {118, 116}}, 8), 2, kRiver);
  City(c, 112, 206, "HARBOUR", -90, 8);
  City(c, 300, 112, "OBSERVATORY", -66, -22);
  City(c, 330, 276, "VILLAGE", 8, -6);
  Label(c, 240, 160, "CRATER", kNameScale, kInk);
  Label(c, 290, 236, "LAVA FIELD", kNameScale, kInk);
  Label(c, 60, 300, "SEA", 2, {30, 70, 130});
  TitlePanel(c, "A VOLCANIC ISLAND");
  ScaleBar(c, 344, 344, 44, "1", "2", "KM");
  NorthArrow(c, 452, 22);
  Border(c);
  return c;
}
