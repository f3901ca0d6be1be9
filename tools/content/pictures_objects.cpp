// A portrait silhouette and a telescope under the night sky.
#include <cmath>

#include "noise.h"
#include "pictures.h"

namespace {

// Draws a black profile portrait in an oval frame and a telescope on its tripod at night, both
// from fixed coordinates with later shapes covering earlier ones. The star helper takes place and
// brightness from hashes of index and seed, so a given seed repeats the same sky; the telescope
// calls it after the sky gradient and before moon and hills, which may then hide stars.
void Stars(Canvas& c, int count, int maxY, int seed) {
  for (int i = 0; i < count; ++i) {
    const int x = static_cast<int>(noise::Hash(i, 0, seed) * c.Width());
    const int y = static_cast<int>(noise::Hash(i, 1, seed) * maxY);
    const double brightness = 0.4 + 0.6 * noise::Hash(i, 2, seed);
    c.Blend(x, y, {255, 255, 240}, brightness);
    // With the hash in 0 to 1 this picks roughly one star in nine and gives it four dimmer arms.
    // An arm may fall one pixel outside the canvas, so Blend has to accept such points.
    if (brightness > 0.93) {
      for (int d : {-1, 1}) {
        c.Blend(x + d, y, {255, 255, 240}, 0.5);
        c.Blend(x, y + d, {255, 255, 240}, 0.5);
      }
    }
  }
}

}  // namespace

Canvas PortraitSilhouette() {
  Canvas c(240, 300, {236, 226, 200});
  const Rgb ink{22, 20, 24};
  // A head in profile facing right, with a wig rolled over the ear and a queue tied with a
  // bow at the back of the neck.
  std::vector<PointF> profile = SmoothCurve({{118, 52},
                                             {146, 55},
                                             {166, 70},
                                             {175, 92},
                                             {177, 112},
                                             {173, 121},
                                             {178, 131},
                                             {191, 148},
                                             {182, 154},
                                             {184, 162},
                                             {179, 167},
                                             {183, 172},
                                             {176, 181},
                                             {180, 193},
                                             {170, 203},
                                             {157, 208},
                                             {155, 230},
                                             {168, 246},
                                             {202, 262}},
                                            6);
  // These points are added unsmoothed to keep the lower edge straight. The outline runs down the
  // face, along the bottom and up the back to its start at (118, 52), so the order of the three
  // parts matters.
  for (const PointF& p : std::vector<PointF>{{220, 300}, {22, 300}, {34, 262}, {76, 242}}) {
    profile.push_back(p);
  }
  const std::vector<PointF> back =
      SmoothCurve({{76, 242}, {86, 218}, {74, 190}, {66, 150}, {74, 100}, {94, 66}, {118, 52}}, 6);
  profile.insert(profile.end(), back.begin(), back.end());
  c.FillPolygon(profile, ink);
  c.FillCircle(72, 160, 12, ink);
  c.FillCircle(74, 184, 12, ink);
  c.FillPolygon({{76, 214}, {50, 198}, {46, 212}, {56, 218}}, ink);
  c.FillPolygon({{76, 214}, {54, 226}, {52, 238}, {66, 234}}, ink);
  c.FillCircle(76, 215, 6, ink);
  c.Line({72, 224}, {60, 262}, 6, ink);
  // An oval mount in a wooden frame.
  for (int y = 0; y < c.Height(); ++y) {
    for (int x = 0; x < c.Width(); ++x) {
      const double dx = (x + 0.5 - 120) / 106.0;
      const double dy = (y + 0.5 - 150) / 140.0;
      // Coming after the figure, the frame cuts off whatever of the shoulders reaches beyond the
      // oval.
      if (dx * dx + dy * dy > 1) {
        c.Set(x, y, Mix({84, 56, 34}, {120, 84, 50}, noise::Fractal(x / 30.0, y / 3.0, 61, 3)));
      }
    }
  }
  // Four gold ellipses, one pixel apart, cover the rough inner edge of the wood. Half a degree
  // moves at most 1.25 pixels on the widest one, so neighbouring rings help to close gaps.
  for (int i = 0; i < 4; ++i) {
    for (int a = 0; a < 720; ++a) {
      const double t = a * 3.14159265358979323846 / 360;
      c.Blend(static_cast<int>(120 + (106 + i) * std::cos(t)),
              static_cast<int>(150 + (140 + i) * std::sin(t)), {206, 166, 84}, 1.0);
    }
  }
  return c;
}

Canvas Telescope() {
  Canvas c(320, 240, {});
  c.VerticalGradient(0, 205, {6, 10, 40}, {24, 40, 86});
  Stars(c, 170, 190, 71);
  c.FillCircle(262, 48, 18, {240, 236, 212});
  // A disc in the sky's colour bites the crescent out of the moon. The colour matches the gradient
  // near row 42, so it must change if the moon moves up or down.
  c.FillCircle(270, 42, 16, {10, 16, 50});
  c.FillPolygon({{0, 240}, {0, 206}, {90, 198}, {200, 210}, {320, 200}, {320, 240}}, {22, 28, 24});
  const Rgb leg{150, 150, 162};
  c.Line({170, 150}, {128, 226}, 3, leg);
  c.Line({170, 150}, {208, 228}, 3, leg);
  c.Line({170, 150}, {172, 234}, 3, leg);
  c.FillRect(163, 142, 178, 154, {90, 90, 100});
  // The same line drawn at width 19 and again at 15 leaves a dark outline of 2 pixels on both
  // sides.
  c.Line({94, 186}, {256, 84}, 19, {60, 60, 72});
  c.Line({94, 186}, {256, 84}, 15, {228, 228, 234});
  c.Line({236, 96}, {266, 78}, 22, {60, 60, 72});
  c.Line({236, 96}, {266, 78}, 18, {206, 206, 214});
  // Brass bands across the tube.
  const double length = std::hypot(162.0, 102.0);
  // Unit vectors along and across the tube, from its ends (94, 186) and (256, 84); the fixed 162
  // and 102 must follow if the tube moves.
  const PointF along{162 / length, -102 / length};
  const PointF across{-along.Y, along.X};
  // Here t is the fraction of the tube's length: 0.32 puts a band's centre at about (145.8,
  // 153.4). Bands are 6 long and 18 across, just inside the outline.
  for (double t : {0.32, 0.62}) {
    const PointF m{94 + 162 * t, 186 - 102 * t};
    auto corner = [&](double a, double b) {
      return PointF{m.X + along.X * a + across.X * b, m.Y + along.Y * a + across.Y * b};
    };
    c.FillPolygon({corner(-3, -9), corner(3, -9), corner(3, 9), corner(-3, 9)}, {206, 164, 64});
  }
  c.Line({96, 185}, {80, 195}, 8, {40, 40, 44});
  c.Line({132, 152}, {190, 116}, 6, {60, 60, 72});
  c.Line({132, 152}, {190, 116}, 4, {196, 196, 204});
  return c;
}
