// Frames of the stand-in moving images and the slides of the slide show.
#include <cmath>

#include "noise.h"
#include "pictures.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Centres the text: on a 320-pixel canvas a 100-pixel text starts at x = 110.
void Caption(Canvas& c, std::string_view text) {
  const int width = Canvas::TextWidth(text, 1);
  c.Text((c.Width() - width) / 2, c.Height() - 12, text, 1, {235, 235, 235});
}

}  // namespace

// A red and white tram crossing a street from left to right.
Canvas TramFrame(int frame, int count) {
  Canvas c(160, 120, {});
  c.VerticalGradient(0, 70, {150, 190, 225}, {205, 222, 235});
  for (int x = 0; x < 160; x += 22) {
    // Hash is below 1, so heights run from 34 to 59. The seed does not depend on the frame, so the
    // houses stay the same throughout.
    const int height = 34 + static_cast<int>(noise::Hash(x, 0, 101) * 26);
    const Rgb wall = Mix({214, 196, 160}, {190, 150, 120}, noise::Hash(x, 1, 101));
    c.FillRect(x, 74 - height, x + 21, 74, wall);
    for (int wy = 74 - height + 6; wy < 68; wy += 10) {
      for (int wx = x + 3; wx < x + 18; wx += 6) c.FillRect(wx, wy, wx + 3, wy + 5, {90, 96, 110});
    }
  }
  c.FillRect(0, 74, 160, 120, {120, 120, 124});
  c.FillRect(0, 92, 160, 94, {200, 200, 204});
  c.FillRect(0, 100, 160, 102, {200, 200, 204});
  c.FillRect(0, 40, 160, 41, {40, 40, 40});  // the overhead wire
  // Multiplying first keeps the integer division from giving 0. With 12 frames, x is -70 at frame
  // 0 (the 66-pixel tram is out of sight), 45 at frame 6 and 140 at frame 11.
  const int x = -70 + (230 * frame) / count;
  const Rgb red{204, 30, 36};
  c.FillRect(x, 60, x + 66, 96, red);
  c.FillRect(x, 74, x + 66, 80, {245, 245, 240});
  for (int wx = x + 4; wx < x + 62; wx += 12) c.FillRect(wx, 63, wx + 9, 72, {170, 210, 230});
  c.Line({x + 30.0, 60}, {x + 36.0, 41}, 1.5, {40, 40, 40});
  for (int wheel : {10, 24, 44, 58}) c.FillCircle(x + wheel, 97, 3.5, {30, 30, 30});
  return c;
}

// A fountain of lava above a volcano, glowing at night.
Canvas EruptionFrame(int frame, int count) {
  Canvas c(160, 120, {});
  c.VerticalGradient(0, 120, {14, 12, 30}, {60, 30, 40});
  // One full sine wave over the frames, so the last leads back into the first: with 12 frames it
  // is 0.5 at frame 0, 1 at frame 3 and 0 at frame 9.
  const double pulse = 0.5 + 0.5 * std::sin(2 * kPi * frame / count);
  c.FillCircle(80, 40, 34 + 8 * pulse, {200, 80, 40}, 0.25);
  c.FillCircle(80, 44, 20 + 5 * pulse, {240, 120, 50}, 0.25);
  // Drawn after the glow, so the mountain hides its lower part.
  c.FillPolygon({{0, 120}, {62, 46}, {98, 46}, {160, 120}}, {46, 34, 34});
  c.FillEllipse(80, 47, 18, 3, {255, 150, 50});
  for (int i = 0; i < 36; ++i) {
    const double speed = 20 + noise::Hash(i, 0, 111) * 30;
    // Straight up, give or take 0.55 radians.
    const double angle = kPi / 2 + (noise::Hash(i, 1, 111) - 0.5) * 1.1;
    // Each spark has its own phase and starts again when it reaches 1: at frame 6 of 12, a phase
    // of 0.7 gives 1.2, which wraps to 0.2.
    const double t = std::fmod(frame / static_cast<double>(count) + noise::Hash(i, 2, 111), 1.0);
    const double x = 80 + std::cos(angle) * speed * t * 1.6;
    // Rows grow downwards, so the sine term lifts the spark and the squared term pulls it back. At
    // speed 30 straight up, t = 0.5 gives row 23.
    const double y = 46 - std::sin(angle) * speed * t * 2.2 + 40 * t * t;
    c.FillCircle(x, y, 1.8, Mix({255, 230, 120}, {230, 60, 20}, t));
  }
  c.Polyline({{72, 50}, {64, 70}, {58, 92}, {50, 120}}, 2.5, {236, 90, 30});
  c.Polyline({{90, 50}, {100, 76}, {112, 100}, {118, 120}}, 2.5, {236, 90, 30});
  return c;
}

// Parallel light entering a telescope's objective lens, meeting at the focus, and leaving
// through the eyepiece; each frame carries the light further.
Canvas LensFrame(int frame, int count) {
  Canvas c(320, 240, {16, 22, 44});
  constexpr double kLensX = 90;
  constexpr double kFocusX = 226;
  constexpr double kEyepieceX = 262;
  constexpr double kAxis = 118;
  c.Line({20, kAxis}, {300, kAxis}, 1, {70, 80, 110});
  c.FillEllipse(kLensX, kAxis, 7, 62, {150, 200, 240}, 0.8);
  c.FillEllipse(kEyepieceX, kAxis, 4, 22, {150, 200, 240}, 0.8);
  // Counting from frame + 1 makes the last frame reach x = 300, the end of the rays; the first of
  // 12 reaches about 43.
  const double reach = 20 + (300 - 20) * (frame + 1) / static_cast<double>(count);
  const Rgb ray{255, 224, 120};
  for (double offset : {-48.0, -28.0, -10.0, 10.0, 28.0, 48.0}) {
    const PointF start{20, kAxis + offset};
    const PointF atLens{kLensX, kAxis + offset};
    // Similar triangles on both sides of the focus: the offset shrinks by 36/136 and changes sign
    // because the rays cross. An offset of 48 below the axis arrives about 12.7 above it, at
    // 105.3.
    const PointF atEyepiece{kEyepieceX,
                            kAxis - offset * (kEyepieceX - kFocusX) / (kFocusX - kLensX)};
    const PointF out{300, atEyepiece.Y};
    auto segment = [&](PointF a, PointF b) {
      // Light that has not passed the start of the segment draws nothing, which also keeps t above
      // 0.
      if (reach <= a.X) return;
      // The part of the segment already lit: from 90 to 262, a reach of 176 gives 0.5. The end
      // must lie to the right of the start.
      const double t = std::min(1.0, (reach - a.X) / (b.X - a.X));
      c.Line(a, {a.X + (b.X - a.X) * t, a.Y + (b.Y - a.Y) * t}, 1.5, ray);
    };
    segment(start, atLens);
    segment(atLens, atEyepiece);
    segment(atEyepiece, out);
  }
  if (reach > kFocusX) c.FillCircle(kFocusX, kAxis, 3, {255, 255, 255});
  c.Text(54, 196, "OBJECTIVE LENS", 1, {220, 230, 240});
  c.Text(208, 196, "FOCUS", 1, {220, 230, 240});
  c.Text(238, 150, "EYEPIECE", 1, {220, 230, 240});
  c.Text(12, 12, "HOW A TELESCOPE GATHERS LIGHT", 1, {255, 224, 120});
  return c;
}

// Draws the star background first so that the objects cover it. Any slide number other than 0, 1
// or 2 gives the star cluster.
Canvas SkySlide(int slide) {
  Canvas c(320, 200, {6, 8, 22});
  for (int i = 0; i < 90; ++i) {
    // The slide number in the seed gives each slide its own star positions; rows stop at 179,
    // above the caption.
    c.Blend(static_cast<int>(noise::Hash(i, 0, 121 + slide) * 320),
            static_cast<int>(noise::Hash(i, 1, 121 + slide) * 180), {255, 255, 245},
            0.3 + 0.5 * noise::Hash(i, 2, 121));
  }
  switch (slide) {
    case 0: {
      c.FillCircle(160, 92, 64, {200, 198, 190});
      for (int i = 0; i < 22; ++i) {
        const double a = noise::Hash(i, 0, 131) * 2 * kPi;
        // The square root spreads craters evenly over the disc instead of crowding them at the
        // centre. A distance below 52 and a size below 12 keep them within the moon's radius of
        // 64.
        const double r = std::sqrt(noise::Hash(i, 1, 131)) * 52;
        const double size = 3 + noise::Hash(i, 2, 131) * 9;
        c.FillCircle(160 + r * std::cos(a), 92 + r * std::sin(a), size, {160, 158, 152});
        // A smaller, lighter disc one pixel down and right leaves a darker rim at the upper left.
        c.FillCircle(161 + r * std::cos(a), 93 + r * std::sin(a), size * 0.7, {178, 176, 170});
      }
      c.FillEllipse(140, 70, 24, 16, {150, 148, 144}, 0.6);
      Caption(c, "THE MOON");
      break;
    }
    case 1: {
      for (int y = 42; y < 142; ++y) {
        // Four and a half waves over the 100 rows make the cloud bands.
        const double band = std::sin((y - 42) / 100.0 * 9 * kPi);
        const Rgb colour = Mix({216, 186, 150}, {170, 120, 90}, 0.5 + 0.5 * band);
        for (int x = 110; x < 210; ++x) {
          // Tests the pixel's centre against a radius of 50, which cuts the rows of colour into a
          // disc.
          if (std::hypot(x + 0.5 - 160, y + 0.5 - 92) < 50) c.Set(x, y, colour);
        }
      }
      c.FillEllipse(176, 106, 9, 5, {190, 90, 70});
      for (double moon : {40.0, 72.0, 250.0, 288.0}) c.FillCircle(moon, 92, 3, {230, 230, 220});
      Caption(c, "JUPITER AND FOUR MOONS");
      break;
    }
    case 2: {
      // The far half of the rings, the planet, then the near half over it.
      auto rings = [&c](bool nearHalf) {
        for (double r = 70; r < 96; r += 1) {
          for (int a = 0; a < 900; ++a) {
            const double t = a * kPi / 450;
            // Rows grow downwards, so a sine of 0 or more is the lower half of the ellipse, the
            // one in front of the planet.
            if ((std::sin(t) >= 0) != nearHalf) continue;
            c.Blend(static_cast<int>(160 + r * std::cos(t)),
                    static_cast<int>(92 + r * 0.3 * std::sin(t)),
                    r < 84 ? Rgb{214, 196, 150} : Rgb{180, 160, 120}, 0.9);
          }
        }
      };
      rings(false);
      c.FillCircle(160, 92, 44, {222, 196, 140});
      rings(true);
      Caption(c, "SATURN AND ITS RINGS");
      break;
    }
    default: {
      for (int i = 0; i < 160; ++i) {
        const double a = noise::Hash(i, 0, 141) * 2 * kPi;
        // The power draws stars towards the centre: a hash of 0.5 gives a radius of about 20, not
        // 35.
        const double r = std::pow(noise::Hash(i, 1, 141), 1.8) * 70;
        const double x = 160 + r * std::cos(a);
        const double y = 90 + r * std::sin(a);
        const double size = 0.8 + noise::Hash(i, 2, 141) * 1.6;
        c.FillCircle(x, y, size, Mix({200, 220, 255}, {255, 240, 200}, noise::Hash(i, 3, 141)));
      }
      Caption(c, "A STAR CLUSTER");
      break;
    }
  }
  return c;
}
