// Landscapes and city views of the sample work.
#include <algorithm>
#include <cmath>

#include "noise.h"
#include "pictures.h"

namespace {

// Paints a river delta, a spring among firs, a city at dusk, an erupting volcano and its crater,
// and returns each as a finished canvas. Every picture is built from back to front: a gradient or
// a per-pixel noise pass lays the ground, then shapes go over it, so the order of the calls
// decides what stays visible. The noise is called with fixed seeds, and the functions share
// nothing but constants and the small helpers above them.
constexpr double kPi = 3.14159265358979323846;

// The coast of the delta picture: the x where the sea begins on row y.
double DeltaCoast(double y) {
  // With noise in 0 to 1 the coast stays between x = 237 and 279. The pixel pass of the delta and
  // the river arms both read this function, so a change here moves shore and river mouths
  // together.
  return 258 + 10 * std::sin(y / 23.0) + (noise::Fractal(0.5, y / 18.0, 13, 3) - 0.5) * 22;
}

// A river arm from (x0, y0) to the coast at row y1, gently winding.
std::vector<PointF> RiverArm(double x0, double y0, double y1, double phase) {
  std::vector<PointF> points;
  for (int i = 0; i <= 40; ++i) {
    const double t = i / 40.0;
    // The factor sin(t * pi) is 0 at both ends, so the winding fades out there and an arm runs
    // from y0 to y1 whatever its phase.
    const double y = y0 + (y1 - y0) * t + 7 * std::sin(t * 2 * kPi + phase) * std::sin(t * kPi);
    // The coast counts in full at t = 1, which puts the last point 6 pixels out to sea, so the
    // stroke does not stop short of the shore.
    const double x = x0 + (DeltaCoast(y) + 6 - x0) * t;
    points.push_back({x, y});
  }
  return points;
}

void FirTree(Canvas& c, double x, double baseY, double height, Rgb colour) {
  c.FillRect(static_cast<int>(x) - 1, static_cast<int>(baseY - height * 0.2),
             static_cast<int>(x) + 2, static_cast<int>(baseY), {70, 50, 30});
  // Tiers overlap from the narrow top to the wide bottom. For height 40 the first spans 40 down to
  // 15.6 above the base with half width 7.2, the last 22.4 down to 6 with half width 13.6, which
  // hides the top of the 8-pixel trunk.
  for (int tier = 0; tier < 3; ++tier) {
    const double top = baseY - height + tier * height * 0.22;
    const double bottom = baseY - height * 0.15 - (2 - tier) * height * 0.12;
    const double half = height * (0.18 + tier * 0.08);
    c.FillPolygon({{x, top}, {x + half, bottom}, {x - half, bottom}}, colour);
  }
}

}  // namespace

Canvas DanubeDelta() {
  Canvas c(320, 240, {});
  for (int y = 0; y < c.Height(); ++y) {
    for (int x = 0; x < c.Width(); ++x) {
      const double field = noise::Fractal(x / 45.0, y / 45.0, 11, 4);
      const double reeds = noise::Fractal(x / 5.0, y / 7.0, 12, 2);
      Rgb ground = Mix({62, 104, 48}, {150, 156, 78}, field);
      ground = Mix(ground, {40, 80, 40}, reeds * 0.35);
      const double coast = DeltaCoast(y);
      if (x >= coast) {
        // The water darkens over 60 pixels: 30 pixels out depth is 0.5, and beyond 60 the min
        // holds it at 1.
        const double depth = std::min(1.0, (x - coast) / 60.0);
        ground = Mix({86, 150, 176}, {28, 76, 128}, depth);
        ground = Mix(ground, {200, 225, 235}, noise::Fractal(x / 9.0, y / 3.0, 14, 2) * 0.15);
      } else if (x >= coast - 3) {
        ground = {222, 206, 150};
      }
      c.Set(x, y, ground);
    }
  }
  const Rgb water{78, 122, 140};
  const Rgb reedRim{52, 88, 44};
  struct Lake {
    double X, Y, rx, ry;
  };
  for (const Lake& lake : {Lake{58, 62, 20, 11}, Lake{176, 186, 24, 12}, Lake{150, 44, 15, 8},
                           Lake{206, 150, 9, 15}, Lake{84, 196, 13, 7}}) {
    c.FillEllipse(lake.X, lake.Y, lake.rx + 2, lake.ry + 2, reedRim);
    c.FillEllipse(lake.X, lake.Y, lake.rx, lake.ry, water);
  }
  // The stream starts left of the canvas, out of sight, and runs 2 pixels past x = 110, where the
  // three main arms begin, so the strokes overlap.
  c.Line({-10, 126}, {112, 121}, 15, water);
  c.Polyline(RiverArm(110, 121, 38, 0.5), 7, water);
  c.Polyline(RiverArm(110, 121, 124, 2.0), 10, water);
  c.Polyline(RiverArm(110, 121, 206, 4.0), 8, water);
  c.Polyline(RiverArm(170, 80, 96, 1.0), 3, water);
  c.Polyline(RiverArm(165, 168, 150, 3.0), 3, water);
  return c;
}

Canvas DanubeSource() {
  Canvas c(160, 100, {});
  c.VerticalGradient(0, 40, {170, 200, 225}, {215, 230, 235});
  for (int y = 30; y < 100; ++y) {
    for (int x = 0; x < 160; ++x) {
      c.Set(x, y, Mix({50, 96, 44}, {104, 140, 64}, noise::Fractal(x / 20.0, y / 12.0, 21, 3)));
    }
  }
  for (int i = 0; i < 14; ++i) {
    // Trees stand 11.5 apart and shift by up to 3 either way. The second Hash argument picks a
    // separate random value for place, base, height and colour of the same tree.
    const double x = 6 + i * 11.5 + (noise::Hash(i, 0, 22) - 0.5) * 6;
    FirTree(c, x, 52 + noise::Hash(i, 1, 22) * 6, 30 + noise::Hash(i, 2, 22) * 14,
            Mix({24, 60, 34}, {40, 80, 44}, noise::Hash(i, 3, 22)));
  }
  c.FillEllipse(62, 78, 24, 9, {90, 84, 78});
  c.FillEllipse(62, 78, 20, 7, {92, 142, 170});
  // The stream begins inside the pool and has its colour, so it cuts through the stone rim; it
  // ends at x = 165, past the right edge.
  c.Polyline({{80, 80}, {100, 86}, {122, 84}, {140, 92}, {165, 96}}, 4, {92, 142, 170});
  c.FillEllipse(40, 82, 6, 4, {128, 124, 118});
  c.FillEllipse(86, 72, 5, 3, {128, 124, 118});
  return c;
}

Canvas ViennaSkyline() {
  Canvas c(320, 240, {});
  c.VerticalGradient(0, 100, {30, 36, 92}, {168, 92, 124});
  c.VerticalGradient(100, 176, {168, 92, 124}, {250, 178, 104});
  c.FillCircle(238, 154, 16, {255, 224, 160});

  const Rgb night{44, 30, 58};
  const Rgb lit{250, 212, 126};
  constexpr int kHorizon = 176;
  // The step depends on the random width, plus 1 for a gap that lets the sky through. The last
  // house may pass x = 320, so FillRect has to cope with that.
  for (int x = 0; x < 320;) {
    const int width = 14 + static_cast<int>(noise::Hash(x, 0, 31) * 18);
    const int height = 26 + static_cast<int>(noise::Hash(x, 1, 31) * 36);
    c.FillRect(x, kHorizon - height, x + width, kHorizon, night);
    // A house 20 wide and 40 high at x = 0 has window columns at 3, 8 and 13 and rows at 141, 148,
    // 155, 162 and 169; about a third of them are lit if the hash is even.
    for (int wy = kHorizon - height + 5; wy < kHorizon - 6; wy += 7) {
      for (int wx = x + 3; wx < x + width - 3; wx += 5) {
        if (noise::Hash(wx, wy, 32) < 0.35) c.FillRect(wx, wy, wx + 2, wy + 3, lit);
      }
    }
    x += width + 1;
  }
  // The cathedral with its spire.
  c.FillRect(92, 118, 134, kHorizon, night);
  c.FillPolygon({{92, 118}, {113, 96}, {134, 118}}, night);
  c.FillPolygon({{104, 118}, {108, 70}, {111, 62}, {113, 34}, {115, 62}, {118, 70}, {122, 118}},
                night);
  c.FillRect(110, 80, 116, 86, lit);
  // A domed church.
  c.FillRect(166, 132, 204, kHorizon, night);
  c.FillRect(172, 122, 198, 134, night);
  c.FillEllipse(185, 122, 16, 16, night);
  c.FillRect(183, 98, 188, 108, night);
  c.FillRect(185, 90, 186, 98, night);
  c.FillRect(182, 93, 189, 94, night);
  // The big wheel.
  const double wx = 276, wy = 128, radius = 32;
  c.Line({wx, wy}, {wx - 18, kHorizon}, 3, night);
  c.Line({wx, wy}, {wx + 18, kHorizon}, 3, night);
  c.Ring(wx, wy, radius, 2.5, night);
  for (int i = 0; i < 12; ++i) {
    const double a = i * kPi / 6;
    const PointF rim{wx + radius * std::cos(a), wy + radius * std::sin(a)};
    c.Line({wx, wy}, rim, 1, night);
    // The cabin hangs from the rim point and stays upright at any angle. The lowest ends at row
    // 165, clear of the horizon at 176.
    c.FillRect(static_cast<int>(rim.X) - 3, static_cast<int>(rim.Y), static_cast<int>(rim.X) + 3,
               static_cast<int>(rim.Y) + 5, night);
  }
  c.FillRect(0, kHorizon, 320, kHorizon + 5, {30, 20, 40});
  // The river with the sun's reflection.
  c.VerticalGradient(kHorizon + 5, 240, {70, 52, 92}, {22, 24, 56});
  for (int y = kHorizon + 7; y < 240; y += 3) {
    // The reflection widens towards the viewer around the sun's x of 238: half width 8.45 on row
    // 183, 27.35 on row 237.
    const double spread = 6 + (y - kHorizon) * 0.35;
    for (int x = static_cast<int>(238 - spread); x < 238 + spread; ++x) {
      if (noise::Value(x / 3.0, y, 33) > 0.55) c.Blend(x, y, {255, 200, 130}, 0.8);
    }
  }
  return c;
}

Canvas VolcanoScene() {
  Canvas c(320, 240, {});
  c.VerticalGradient(0, 200, {118, 168, 220}, {206, 222, 234});
  c.FillPolygon({{0, 200}, {0, 168}, {60, 150}, {110, 166}, {230, 150}, {320, 164}, {320, 200}},
                {120, 150, 150});
  auto slopeTop = [](double x) {
    // Each flank falls 132 rows from the rim at 68 to the plain at 200, reached at x = 20 and x =
    // 300. Halfway down the left flank, x = 73 gives 134. All returns must be double, or the
    // lambda's return type cannot be deduced.
    if (x < 126) return 68 + (126 - x) * (132.0 / 106.0);
    if (x > 180) return 68 + (x - 180) * (132.0 / 120.0);
    return 66.0;
  };
  for (int y = 0; y < 240; ++y) {
    for (int x = 0; x < 320; ++x) {
      if (y >= 200) {
        c.Set(x, y, Mix({76, 112, 56}, {120, 140, 70}, noise::Fractal(x / 25.0, y / 8.0, 41, 3)));
      } else if (y >= slopeTop(x)) {
        const double streak = noise::Fractal(x / 4.0, y / 30.0, 42, 3);
        const double height = (200.0 - y) / 134.0;
        c.Set(x, y, Mix(Mix({104, 88, 74}, {70, 60, 56}, height), {136, 118, 96}, streak * 0.5));
      }
    }
  }
  c.FillEllipse(153, 67, 27, 5, {230, 96, 36});
  c.FillEllipse(153, 67, 16, 3, {255, 204, 96});
  const Rgb lava{236, 84, 30};
  c.Polyline({{134, 70}, {126, 92}, {118, 104}, {112, 130}, {96, 160}, {90, 182}}, 3, lava);
  c.Polyline({{170, 70}, {178, 96}, {190, 120}, {196, 150}, {214, 176}}, 3, lava);
  c.Polyline({{150, 71}, {148, 100}, {156, 128}, {150, 150}}, 2, lava);
  for (int i = 0; i < 16; ++i) {
    const double x = 152 + i * 7.5 + std::sin(i * 0.9) * 5;
    const double y = 56 - i * 10.5;
    // Grey runs from 110 to 200, which fits the byte casts below; a 26th puff would give 260 and
    // wrap. The puffs climb past the top edge from i = 6, where y is -7.
    const int grey = 110 + i * 6;
    c.FillCircle(x, y, 9 + i * 2.3,
                 Mix({static_cast<std::uint8_t>(grey), static_cast<std::uint8_t>(grey),
                      static_cast<std::uint8_t>(grey)},
                     {220, 220, 225}, noise::Hash(i, 0, 43) * 0.4),
                 0.8);
  }
  return c;
}

Canvas VolcanoCrater() {
  Canvas c(160, 100, {});
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 160; ++x) {
      c.Set(x, y, Mix({112, 96, 78}, {150, 132, 104}, noise::Fractal(x / 12.0, y / 12.0, 51, 3)));
    }
  }
  c.FillEllipse(80, 50, 70, 42, {160, 142, 120});
  // Each smaller ellipse sits 2 rows lower, so more of the far wall shows than of the near one:
  // here 11 rows above against 7 below.
  c.FillEllipse(80, 52, 56, 33, {92, 78, 68});
  c.FillEllipse(80, 54, 36, 21, {62, 52, 48});
  c.FillEllipse(80, 56, 19, 10, {232, 84, 32});
  c.FillEllipse(80, 56, 8, 4, {255, 196, 84});
  for (int i = 0; i < 5; ++i)
    c.FillCircle(94 + i * 6, 46 - i * 8, 5 + i * 2, {235, 235, 235}, 0.45);
  return c;
}
