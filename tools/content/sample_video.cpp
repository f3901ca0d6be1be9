#include "sample_video.h"

#include <cmath>
#include <iterator>

#include "noise.h"
#include "sounds.h"
#include "wav_writer.h"
#include "webm_writer.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kWidth = 320, kHeight = 240, kRate = 24;
constexpr double kBeamY = 62;

struct Bell {
  double X;     // of the point it hangs from, on the beam
  double Size;  // its height
};
// The highest-sounding bell is the smallest; one for each stroke of kCityBellStrokes.
constexpr Bell kBells[] = {{86, 46}, {166, 58}, {252, 72}};
static_assert(std::size(kBells) == std::size(kCityBellStrokes));

// How far a bell has swung (radians) `since` seconds after its stroke: a swing that dies away.
double Swing(double since) {
  if (since < 0) return 0;
  return 0.42 * std::exp(-0.9 * since) * std::sin(2 * kPi * 0.8 * since);
}

PointF Turned(PointF pivot, PointF p, double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  return {pivot.X + p.X * c - p.Y * s, pivot.Y + p.X * s + p.Y * c};
}

// The bell's outline from its crown down to its lip, as fractions of its height.
constexpr PointF kProfile[] = {{0.16, 0.08}, {0.28, 0.14}, {0.31, 0.36}, {0.35, 0.62},
                               {0.44, 0.84}, {0.52, 0.96}, {0.50, 1.00}};

std::vector<PointF> Outline(PointF pivot, double size, double angle, double narrower) {
  std::vector<PointF> points;
  for (const PointF& p : kProfile) points.push_back({p.X * size * narrower, p.Y * size});
  for (auto p = std::rbegin(kProfile); p != std::rend(kProfile); ++p)
    points.push_back({-p->X * size * narrower, p->Y * size});
  for (PointF& p : points) p = Turned(pivot, p, angle);
  return points;
}

void DrawSky(Canvas& c) {
  c.VerticalGradient(0, kHeight, {38, 44, 92}, {214, 128, 92});
  for (int i = 0; i < 40; ++i) {  // the first stars
    const int x = static_cast<int>(noise::Hash(i, 0, 301) * kWidth);
    const int y = static_cast<int>(noise::Hash(i, 1, 301) * 90);
    c.Blend(x, y, {255, 250, 230}, 0.4 + 0.5 * noise::Hash(i, 2, 301));
  }
}

// The walls of the belfry around its opening, and the beam the bells hang from.
void DrawBelfry(Canvas& c) {
  const Rgb stone{112, 100, 92}, dark{74, 66, 62};
  c.FillRect(0, 0, 24, kHeight, stone);
  c.FillRect(kWidth - 24, 0, kWidth, kHeight, stone);
  c.FillRect(0, 0, kWidth, 20, stone);
  c.FillRect(0, 200, kWidth, kHeight, stone);
  for (int y = 0; y < kHeight; y += 12) {  // the courses of the stones
    c.FillRect(0, y, 24, y + 1, dark);
    c.FillRect(kWidth - 24, y, kWidth, y + 1, dark);
  }
  c.FillPolygon({{24, 20}, {160, 20}, {24, 70}}, stone);  // the pointed arch
  c.FillPolygon({{160, 20}, {296, 20}, {296, 70}}, stone);
  c.FillRect(16, 196, kWidth - 16, 204, dark);  // the sill
  c.FillRect(24, static_cast<int>(kBeamY) - 8, kWidth - 24, static_cast<int>(kBeamY), {92, 60, 38});
}

void DrawBell(Canvas& c, const Bell& bell, double since) {
  const double angle = Swing(since);
  const PointF pivot{bell.X, kBeamY};
  c.FillPolygon(Outline(pivot, bell.Size, angle, 1.0), {150, 108, 48});
  c.FillPolygon(Outline(Turned(pivot, {-0.06 * bell.Size, 0.1 * bell.Size}, angle), bell.Size * 0.8,
                        angle, 0.4),
                {204, 160, 84});
  // The clapper lags behind the bell, and meets its lip at the stroke.
  const double clapper = angle * 0.35;
  const PointF ball = Turned(pivot, {0, bell.Size * 0.9}, clapper);
  c.Line(Turned(pivot, {0, bell.Size * 0.15}, clapper), ball, 2, {60, 44, 30});
  c.FillCircle(ball.X, ball.Y, bell.Size * 0.07, {60, 44, 30});
  c.FillRect(static_cast<int>(bell.X) - 4, static_cast<int>(kBeamY) - 2,
             static_cast<int>(bell.X) + 4, static_cast<int>(kBeamY) + 4, {40, 40, 44});
  // The stroke: a flash at the lip.
  const PointF lip = Turned(pivot, {0, bell.Size}, angle);
  if (since >= 0 && since < 0.12)
    c.FillCircle(lip.X, lip.Y, 6 + 30 * since, {255, 244, 200}, 0.9 - 6 * since);
}

// Rings of sound spreading out from a struck bell and fading.
void DrawRings(Canvas& c, const Bell& bell, double since) {
  const PointF lip = Turned({bell.X, kBeamY}, {0, bell.Size}, Swing(since));
  for (double ring = 0; ring < 3; ++ring) {
    const double age = since - ring * 0.25;
    if (age <= 0 || age > 1.6) continue;
    c.Ring(lip.X, lip.Y, bell.Size * 0.5 + 70 * age, 2,
           Mix({255, 236, 170}, {214, 128, 92}, age / 1.6));
  }
}

Canvas BellsFrame(int frame) {
  Canvas c(kWidth, kHeight, {});
  DrawSky(c);
  const double t = static_cast<double>(frame) / kRate;
  for (std::size_t i = 0; i < std::size(kBells); ++i)
    DrawRings(c, kBells[i], t - kCityBellStrokes[i].At);
  DrawBelfry(c);
  for (std::size_t i = 0; i < std::size(kBells); ++i)
    DrawBell(c, kBells[i], t - kCityBellStrokes[i].At);
  return c;
}

}  // namespace

std::vector<std::uint8_t> CathedralBellsVideo() {
  WebmVideo video;
  video.Width = kWidth;
  video.Height = kHeight;
  video.Rate = kRate;
  video.Frames = static_cast<int>(kCityBellsSeconds * kRate);
  video.Draw = BellsFrame;
  video.Sound = CityBells();
  video.SampleRate = kSampleRate;
  return EncodeWebm(video);
}
