/*
 * Draws small pictures as vector shapes on a 16 by 16 grid, scaled to whatever box the caller
 * gives. A lookup table leads from the glyph to its drawing function, which works through a pen
 * that turns grid units into surface coordinates and carries the inks. Later shapes cover earlier
 * ones, so the order of calls within a drawing is part of the picture. Some drawings are built
 * from shared parts that take their own position or size.
 */
#include "glyphs.h"

#include <algorithm>
#include <map>

namespace bitmaps {
namespace {

// Draws in grid units: (0, 0) is the top-left corner of the box, (16, 16) its bottom-right.
class Pen {
 public:
  // The shorter side sets the unit and the grid is centred along the longer one. A box of 32 by 20
  // gives a unit of 1.25, so the grid is 20 wide and starts 6 from the left.
  Pen(Painter& painter, const TRect& box, const GlyphInks& inks)
      : Inks(inks),
        P(painter),
        Unit(std::min(box.Width(), box.Height()) / 16.0),
        X0(box.left + (box.Width() - Unit * 16) / 2),
        Y0(box.top + (box.Height() - Unit * 16) / 2) {}

  const GlyphInks Inks;

  PointF At(double x, double y) const { return {X0 + x * Unit, Y0 + y * Unit}; }
  void Poly(std::initializer_list<PointF> grid, TColor c) {
    std::vector<PointF> points;
    for (const PointF& g : grid) points.push_back(At(g.X, g.Y));
    P.Polygon(points, c);
  }
  void Box(double l, double t, double r, double b, TColor c) { P.Box(At(l, t), At(r, b), c); }
  // A box with an outline of `w` units drawn inside its edge.
  void Framed(double l, double t, double r, double b, double w, TColor fill, TColor line) {
    // The outline is a full box in the line colour, with a smaller box laid over it, so fill must
    // be opaque paint and not a way to leave the inside untouched.
    Box(l, t, r, b, line);
    Box(l + w, t + w, r - w, b - w, fill);
  }
  void Line(double x0, double y0, double x1, double y1, double w, TColor c) {
    P.Stroke(At(x0, y0), At(x1, y1), w * Unit, c);
  }
  void Dot(double x, double y, double r, TColor c) { P.Disc(At(x, y), r * Unit, c); }
  void Circle(double x, double y, double r, double w, TColor c) {
    P.Ring(At(x, y), r * Unit, w * Unit, c);
  }
  // Centre, radii and stroke width are scaled, but the angles pass through as they are. The
  // callers give degrees, and -180 to 180 closes the ellipse.
  void Arc(double x, double y, double rx, double ry, double w, double from, double to, TColor c) {
    P.Arc(At(x, y), rx * Unit, ry * Unit, w * Unit, from, to, c);
  }

 private:
  Painter& P;
  // Must stay declared before X0 and Y0: members are initialised in the order of declaration, and
  // both of those read it.
  double Unit;
  double X0;
  double Y0;
};

void Play(Pen& p) { p.Poly({{4.5, 2.5}, {13.5, 8}, {4.5, 13.5}}, p.Inks.Ink); }
void Stop(Pen& p) { p.Box(3.5, 3.5, 12.5, 12.5, p.Inks.Ink); }
void Up(Pen& p) { p.Poly({{8, 3}, {14, 12}, {2, 12}}, p.Inks.Ink); }
void Down(Pen& p) { p.Poly({{2, 4}, {14, 4}, {8, 13}}, p.Inks.Ink); }

void Cross(Pen& p) {
  p.Line(4, 4, 12, 12, 2.4, p.Inks.Ink);
  p.Line(12, 4, 4, 12, 2.4, p.Inks.Ink);
}

void Check(Pen& p) {
  // Both strokes meet at (6.5, 12.5); move that point in the two lines together.
  p.Line(2.5, 8.5, 6.5, 12.5, 2.6, p.Inks.Ink);
  p.Line(6.5, 12.5, 13.5, 3.5, 2.6, p.Inks.Ink);
}

void Calendar(Pen& p) {
  p.Framed(2, 3, 14, 14, 1, p.Inks.Paper, p.Inks.Ink);
  // Covers the top of the frame, outline included, so the rings must be drawn after it.
  p.Box(2, 3, 14, 6, p.Inks.Accent);
  p.Line(5, 1.5, 5, 4.5, 1.4, p.Inks.Ink);
  p.Line(11, 1.5, 11, 4.5, 1.4, p.Inks.Ink);
  for (double y : {8.0, 11.0})
    for (double x : {5.0, 8.0, 11.0}) p.Box(x - 0.9, y - 0.9, x + 0.9, y + 0.9, p.Inks.Ink);
  // Repaints the last of the six day marks: it is centred on (11, 11) with the same half width of
  // 0.9.
  p.Box(10.1, 10.1, 11.9, 11.9, p.Inks.Warm);
}

void Globe(Pen& p) {
  p.Dot(8, 8, 6.5, p.Inks.Accent);
  p.Poly({{3.5, 5}, {6.5, 3.5}, {7.5, 6}, {5.5, 9}, {6.5, 12}, {4, 11}, {2.5, 8}}, p.Inks.Paper);
  p.Poly({{9.5, 4}, {13, 5.5}, {13.5, 9}, {11, 12.5}, {10, 9.5}, {11, 7}}, p.Inks.Paper);
  // The rim and the lines come after the land, so that they run across it unbroken.
  p.Circle(8, 8, 6.5, 1.2, p.Inks.Ink);
  p.Arc(8, 8, 3, 6.5, 0.9, -180, 180, p.Inks.Ink);
  p.Line(1.5, 8, 14.5, 8, 0.9, p.Inks.Ink);
}

void Flag(Pen& p) {
  // These two colours are fixed and do not follow the inks of the look.
  constexpr TColor red(178, 34, 52);
  constexpr TColor blue(40, 52, 120);
  p.Box(1, 3, 15, 13, p.Inks.Paper);
  // Paints stripes 0, 2, 4 and 6 of seven, each 10/7 high; the paper beneath shows through as the
  // other three.
  for (int stripe = 0; stripe < 7; stripe += 2) {
    const double top = 3 + stripe * 10.0 / 7;
    p.Box(1, top, 15, top + 10.0 / 7, red);
  }
  // Ends at the lower edge of the fourth stripe, 3 + 4 * 10/7, or about 8.71.
  p.Box(1, 3, 7.5, 3 + 40.0 / 7, blue);
  for (double y : {4.3, 6.9})
    for (double x : {2.4, 4.3, 6.2}) p.Dot(x, y, 0.55, p.Inks.Paper);
  p.Box(0.4, 2.4, 1.2, 15.5, p.Inks.Ink);
}

void Plus(Pen& p) {
  p.Box(2.5, 6.75, 13.5, 9.25, p.Inks.Ink);
  p.Box(6.75, 2.5, 9.25, 13.5, p.Inks.Ink);
}

// The same bar as the horizontal one in Plus, so the two glyphs line up when shown side by side.
void Minus(Pen& p) { p.Box(2.5, 6.75, 13.5, 9.25, p.Inks.Ink); }

// The page is 9 by 12 units with (x, y) as its top-left corner. Its text lines start at y + 3, 5,
// 7 and 9.
void PageAt(Pen& p, double x, double y) {
  p.Framed(x, y, x + 9, y + 12, 1, p.Inks.Paper, p.Inks.Ink);
  for (double line = y + 3; line < y + 11; line += 2)
    p.Box(x + 2, line, x + 7, line + 0.9, p.Inks.Ink);
}

void Page(Pen& p) {
  PageAt(p, 3.5, 2);
  // Lies over the first text line, which PageAt(p, 3.5, 2) puts at y = 5, and runs half a unit
  // further right.
  p.Box(5.5, 5, 11, 5.9, p.Inks.Accent);
}

void Pages(Pen& p) {
  PageAt(p, 1.5, 1);
  // Drawn second so that it covers part of the first page and looks nearer.
  PageAt(p, 5.5, 3.5);
  p.Line(10, 12.5, 14.5, 12.5, 1.3, p.Inks.Accent);
  p.Poly({{15.5, 12.5}, {13, 10.5}, {13, 14.5}}, p.Inks.Accent);
}

// Positions inside the frame are shares of its width and height, so the scene fits both the full
// glyph and the smaller one that has a badge.
void PictureIn(Pen& p, double l, double t, double r, double b) {
  p.Framed(l, t, r, b, 1, p.Inks.Accent, p.Inks.Ink);
  const double w = r - l;
  const double h = b - t;
  p.Dot(l + w * 0.72, t + h * 0.32, h * 0.14, p.Inks.Warm);
  p.Poly({{l + 1, b - 1},
          {l + w * 0.38, t + h * 0.3},
          {l + w * 0.62, t + h * 0.66},
          {l + w * 0.75, t + h * 0.5},
          {r - 1, b - 1}},
         p.Inks.Ink);
}

void Picture(Pen& p) { PictureIn(p, 1.5, 3, 14.5, 13); }

void FilmIn(Pen& p, double l, double t, double r, double b) {
  p.Box(l, t, r, b, p.Inks.Ink);
  const double hole = (b - t) * 0.12;
  // Hole size and spacing are shares of the height, which must be above zero for x to advance. In
  // Film the height is 11, so a hole is 1.32 wide, the step about 2.9, and four holes fit along
  // each edge.
  for (double x = l + 0.8; x + hole <= r - 0.5; x += hole * 2.2) {
    p.Box(x, t + hole * 0.6, x + hole, t + hole * 1.6, p.Inks.Paper);
    p.Box(x, b - hole * 1.6, x + hole, b - hole * 0.6, p.Inks.Paper);
  }
  // The inset of 2.4 holes leaves a strip of ink between the perforations, which end at 1.6, and
  // the window.
  p.Box(l + 1.2, t + hole * 2.4, r - 1.2, b - hole * 2.4, p.Inks.Accent);
}

void Film(Pen& p) { FilmIn(p, 1, 2.5, 15, 13.5); }

void Speaker(Pen& p) {
  p.Poly({{1.5, 6}, {4.5, 6}, {8.5, 2.5}, {8.5, 13.5}, {4.5, 10}, {1.5, 10}}, p.Inks.Ink);
  // Both arcs share the centre of the cone's mouth, so they spread from it as rings of radius 2.5
  // and 5.
  p.Arc(8.5, 8, 2.5, 2.5, 1.3, -50, 50, p.Inks.Accent);
  p.Arc(8.5, 8, 5, 5, 1.3, -55, 55, p.Inks.Accent);
}

void Map(Pen& p) {
  p.Poly({{1, 3.5}, {5.5, 2}, {10.5, 3.5}, {15, 2}, {15, 12.5}, {10.5, 14}, {5.5, 12.5}, {1, 14}},
         p.Inks.Paper);
  p.Poly({{5.5, 2}, {10.5, 3.5}, {10.5, 14}, {5.5, 12.5}}, p.Inks.Accent);
  // The folds: top and bottom corners of the four panel edges.
  constexpr PointF folds[4][2] = {{{1, 3.5}, {1, 14}},
                                  {{5.5, 2}, {5.5, 12.5}},
                                  {{10.5, 3.5}, {10.5, 14}},
                                  {{15, 2}, {15, 12.5}}};
  for (int i = 0; i < 4; ++i) {
    p.Line(folds[i][0].X, folds[i][0].Y, folds[i][1].X, folds[i][1].Y, 1, p.Inks.Ink);
    // The last fold has no neighbour to join; going on would read folds[4], past the end of the
    // array.
    if (i == 3) break;
    p.Line(folds[i][0].X, folds[i][0].Y, folds[i + 1][0].X, folds[i + 1][0].Y, 1, p.Inks.Ink);
    p.Line(folds[i][1].X, folds[i][1].Y, folds[i + 1][1].X, folds[i + 1][1].Y, 1, p.Inks.Ink);
  }
  p.Dot(8, 7, 1.8, p.Inks.Warm);
  p.Poly({{6.4, 7.6}, {9.6, 7.6}, {8, 10.5}}, p.Inks.Warm);
}

void Timeline(Pen& p) {
  p.Line(1.5, 9, 14.5, 9, 1.6, p.Inks.Ink);
  for (double x : {3.0, 6.33, 9.66, 13.0}) p.Line(x, 7, x, 11, 1.2, p.Inks.Ink);
  // Sits on the third tick, with the marker's tip above it at the same x; change the three
  // together.
  p.Dot(9.66, 9, 2, p.Inks.Warm);
  p.Poly({{8.2, 2.5}, {11.1, 2.5}, {9.66, 5.5}}, p.Inks.Accent);
}

// Sizes follow the radius, so the sign keeps its proportions as a full glyph or a badge. With r =
// 7 the stem runs from 1.54 above the centre to 4.34 below it.
void InfoAt(Pen& p, double x, double y, double r) {
  p.Dot(x, y, r, p.Inks.Accent);
  p.Circle(x, y, r, r * 0.14, p.Inks.Ink);
  p.Dot(x, y - r * 0.5, r * 0.16, p.Inks.Paper);
  p.Box(x - r * 0.14, y - r * 0.22, x + r * 0.14, y + r * 0.62, p.Inks.Paper);
}

void Info(Pen& p) { InfoAt(p, 8, 8, 7); }

void Speech(Pen& p) {
  // The ink shapes go first and smaller paper ones over them, which leaves a rim 1.2 wide. The
  // paper tail comes after the disc's rim and opens it, so that bubble and tail join.
  p.Poly({{4, 10.5}, {2.5, 14.5}, {8, 11}}, p.Inks.Ink);
  p.Dot(8, 7, 6.5, p.Inks.Ink);
  p.Dot(8, 7, 5.3, p.Inks.Paper);
  p.Poly({{4.2, 10.2}, {3.8, 12.6}, {6.8, 10.6}}, p.Inks.Paper);
  for (double x : {5.0, 8.0, 11.0}) p.Dot(x, 7, 1.1, p.Inks.Accent);
}

void Note(Pen& p) {
  p.Dot(5, 12, 2.4, p.Inks.Ink);
  p.Line(7.2, 12, 7.2, 2.5, 1.3, p.Inks.Ink);
  p.Poly({{7.2, 2}, {12.5, 4.5}, {12.5, 7}, {7.2, 4.6}}, p.Inks.Ink);
}

void PictureFact(Pen& p) {
  PictureIn(p, 0.5, 1.5, 12.5, 11);
  // The badge goes on last, over the corner of the picture. Its centre at 11.5 plus the radius 4.3
  // reaches 15.8, just inside the grid.
  InfoAt(p, 11.5, 11.5, 4.3);
}

void FilmFact(Pen& p) {
  FilmIn(p, 0.5, 1.5, 12.5, 11);
  InfoAt(p, 11.5, 11.5, 4.3);
}

void NoteFact(Pen& p) {
  Note(p);
  InfoAt(p, 11.5, 11.5, 4.3);
}

using Drawer = void (*)(Pen&);

// The table is built on the first call and shared by later ones. A new glyph needs an entry here
// as well as a drawing function.
const std::map<Glyph, Drawer>& Drawers() {
  static const std::map<Glyph, Drawer> drawers = {
      {Glyph::Play, Play},
      {Glyph::Stop, Stop},
      {Glyph::Up, Up},
      {Glyph::Down, Down},
      {Glyph::Cross, Cross},
      {Glyph::Check, Check},
      {Glyph::Calendar, Calendar},
      {Glyph::Globe, Globe},
      {Glyph::Flag, Flag},
      {Glyph::Plus, Plus},
      {Glyph::Minus, Minus},
      {Glyph::Page, Page},
      {Glyph::Picture, Picture},
      {Glyph::Film, Film},
      {Glyph::Speaker, Speaker},
      {Glyph::Map, Map},
      {Glyph::Timeline, Timeline},
      {Glyph::Info, Info},
      {Glyph::Speech, Speech},
      {Glyph::Pages, Pages},
      {Glyph::Note, Note},
      {Glyph::PictureFact, PictureFact},
      {Glyph::FilmFact, FilmFact},
      {Glyph::NoteFact, NoteFact},
  };
  return drawers;
}

}  // namespace

void DrawGlyph(Painter& painter, Glyph glyph, const TRect& box, const GlyphInks& inks) {
  const auto found = Drawers().find(glyph);
  // A glyph without an entry draws nothing and reports no error.
  if (found == Drawers().end()) return;
  Pen pen(painter, box, inks);
  found->second(pen);
}

}  // namespace bitmaps
