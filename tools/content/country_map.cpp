/*
 * Renders one country's map with cairo and copies the pixels into a Canvas. MapWorld::Add has to
 * come first for the subject and its neighbours, as Draw finds them by the indexes Add returned.
 * Draw derives a single projection from the subject's outline and places the outlines, the marker
 * and the neighbours' names through it, so they line up. It paints from back to front, sea first
 * and texts last, and each layer may cover the ones before it.
 */
#include "country_map.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/artctl/cairo_faces.h"
#include "platform/gdi/font.h"

namespace {

constexpr const char* kFace = "DejaVu Sans";
constexpr double kPi = 3.14159265358979323846;

using Colour = Rgb;
constexpr Colour kSea = {168, 204, 232};
constexpr Colour kLand = {237, 232, 214};
constexpr Colour kNeighbour = {219, 230, 194};
constexpr Colour kCountry = {242, 184, 102};
constexpr Colour kBorder = {107, 107, 107};
constexpr Colour kInk = {38, 38, 38};
constexpr Colour kMarker = {204, 20, 20};

using Box = MapWorld::Bounds;

// A Box starts inverted, West at 1e9 and East at -1e9, so the first point sets all four sides.
void Extend(Box& box, PointF p) {
  box.West = std::min(box.West, p.X);
  box.East = std::max(box.East, p.X);
  box.South = std::min(box.South, p.Y);
  box.North = std::max(box.North, p.Y);
}

// Shoelace sum in square degrees: j trails i from the last point, which closes the ring. The
// triangle (0,0), (2,0), (2,1) sums to 2 and gives 1. The sign depends on the winding, hence the
// abs.
double AreaOf(const std::vector<PointF>& ring) {
  double twice = 0;
  for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++)
    twice += ring[j].X * ring[i].Y - ring[i].X * ring[j].Y;
  return std::abs(twice) / 2;
}

// Longitude and latitude to pixels: an equirectangular projection about the view's centre,
// its degrees of longitude shortened by the cosine of its latitude.
struct Projection {
  // Scale is in pixels per degree of latitude; Shrink converts it for longitude.
  double Longitude = 0, Latitude = 0, Scale = 1, Shrink = 1;
  PointF operator()(PointF p, double shift) const {
    return {kMapWidth / 2.0 + (p.X + shift - Longitude) * Shrink * Scale,
            kMapHeight / 2.0 - (p.Y - Latitude) * Scale};
  }
};

// The view: the country's largest ring, with room around it for its neighbours.
template <typename Country>
Projection ViewOf(const Country& country) {
  Box box;
  double largest = -1;
  for (const auto& ring : country.Rings) {
    const double area = AreaOf(ring.Points);
    if (area > largest) {
      largest = area;
      box = ring.Box;
    }
  }
  // Without rings the box would stay inverted, so it becomes the centre point, and the 2 degree
  // minimum below gives it an extent.
  if (largest < 0) Extend(box, country.Centre);
  Projection view;
  view.Longitude = (box.West + box.East) / 2;
  view.Latitude = std::clamp((box.South + box.North) / 2, -80.0, 80.0);
  view.Shrink = std::max(0.2, std::cos(view.Latitude * kPi / 180));
  // A ring 10 degrees wide and 5 high at latitude 60 has Shrink 0.5, so wide and high are both 8
  // and Scale is min(60, 45) = 45. The smaller scale makes both directions fit.
  const double wide = std::max((box.East - box.West) * view.Shrink, 2.0) * 1.6;
  const double high = std::max(box.North - box.South, 2.0) * 1.6;
  view.Scale = std::min(kMapWidth / wide, kMapHeight / high);
  return view;
}

void SetColour(cairo_t* cr, Colour c) {
  cairo_set_source_rgb(cr, c.R / 255.0, c.G / 255.0, c.B / 255.0);
}

// The rings of a country as one path, at each copy of the world that reaches the view.
template <typename Country>
void PathOf(cairo_t* cr, const Country& country, const Projection& view) {
  // In a view centred on longitude 178, a point at -175 appears through the shift of 360, as 185.
  for (const double shift : {-360.0, 0.0, 360.0}) {
    for (const auto& ring : country.Rings) {
      const PointF a = view({ring.Box.West, ring.Box.North}, shift);
      const PointF b = view({ring.Box.East, ring.Box.South}, shift);
      // a is the box's top left corner and b its bottom right, so a ring wholly outside the
      // picture is skipped before its points are projected.
      if (b.X < 0 || a.X > kMapWidth || b.Y < 0 || a.Y > kMapHeight) continue;
      const PointF first = view(ring.Points.front(), shift);
      cairo_move_to(cr, first.X, first.Y);
      for (const PointF& p : ring.Points) {
        const PointF at = view(p, shift);
        cairo_line_to(cr, at.X, at.Y);
      }
      cairo_close_path(cr);
    }
  }
}

template <typename Country>
void Land(cairo_t* cr, const Country& country, const Projection& view, Colour fill, double border) {
  PathOf(cr, country, view);
  SetColour(cr, fill);
  // The path is kept for the border; cairo_stroke then clears it, so the next country starts with
  // an empty one.
  cairo_fill_preserve(cr);
  SetColour(cr, kBorder);
  cairo_set_line_width(cr, border);
  cairo_stroke(cr);
}

// Text with a pale halo, so that it reads on land and sea alike.
void Label(cairo_t* cr, const std::string& text, double x, double y, double size,
           cairo_font_face_t* face) {
  cairo_set_font_face(cr, face);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text.c_str(), &extents);
  // Text 100 pixels wide centred on x 20 would start at -30 and is moved to 4. The inner max keeps
  // the bounds in order, as std::clamp requires, when the text is wider than the map.
  x = std::clamp(x - extents.width / 2, 4.0, std::max(4.0, kMapWidth - extents.width - 4));
  cairo_move_to(cr, x, y);
  cairo_text_path(cr, text.c_str());
  cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
  cairo_set_line_width(cr, 3);
  cairo_stroke_preserve(cr);
  SetColour(cr, kInk);
  cairo_fill(cr);
}

}  // namespace

std::size_t MapWorld::Add(std::string name, PointF centre, std::vector<std::vector<PointF>> rings) {
  Country country{std::move(name), centre, {}};
  for (std::vector<PointF>& points : rings) {
    if (points.size() < 3) continue;
    Box box;
    for (const PointF& p : points) Extend(box, p);
    country.Rings.push_back({std::move(points), box});
  }
  // A country is added even if all its rings were dropped, so each call yields one index.
  Countries.push_back(std::move(country));
  return Countries.size() - 1;
}

Canvas MapWorld::Draw(std::size_t country, const std::vector<std::size_t>& neighbours,
                      const std::string& capital) const {
  const std::vector<Country>& world = Countries;
  const std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface(
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, kMapWidth, kMapHeight), cairo_surface_destroy);
  const std::unique_ptr<cairo_t, void (*)(cairo_t*)> context(cairo_create(surface.get()),
                                                             cairo_destroy);
  cairo_t* cr = context.get();
  const Country& subject = world[country];
  const CairoFace regular = FaceFor(kFace, FW_NORMAL), bold = FaceFor(kFace, FW_BOLD);
  const Projection view = ViewOf(subject);
  // Even-odd filling leaves holes open, whatever their winding, because a country's rings share
  // one path.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  SetColour(cr, kSea);
  cairo_paint(cr);
  for (std::size_t i = 0; i < world.size(); ++i) {
    const bool neighbour = std::find(neighbours.begin(), neighbours.end(), i) != neighbours.end();
    if (i != country) Land(cr, world[i], view, neighbour ? kNeighbour : kLand, 0.7);
  }
  Land(cr, subject, view, kCountry, 1.4);
  for (std::size_t i : neighbours) {
    const PointF at = view(world[i].Centre, 0);
    // The y of a label is its baseline, so a centre within 12 pixels of the top leaves no room for
    // the letters.
    if (at.X > 0 && at.X < kMapWidth && at.Y > 12 && at.Y < kMapHeight)
      Label(cr, world[i].Name, at.X, at.Y, 11, regular.get());
  }
  // A centre that lies off the view (beyond the sea, for a country of islands) gets no marker,
  // and the name goes to the top.
  const PointF centre = view(subject.Centre, 0);
  if (centre.X >= 0 && centre.X < kMapWidth && centre.Y >= 0 && centre.Y < kMapHeight) {
    cairo_arc(cr, centre.X, centre.Y, 5, 0, 2 * kPi);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    cairo_arc(cr, centre.X, centre.Y, 3.5, 0, 2 * kPi);
    SetColour(cr, kMarker);
    cairo_fill(cr);
    Label(cr, subject.Name, centre.X, std::max(20.0, centre.Y - 10), 15, bold.get());
  } else {
    Label(cr, subject.Name, kMapWidth / 2.0, 20, 15, bold.get());
  }
  if (!capital.empty())
    Label(cr, "Capital: " + capital, kMapWidth / 2.0, kMapHeight - 10, 13, regular.get());
  // Cairo requires a flush before the surface's memory is read directly.
  cairo_surface_flush(surface.get());

  Canvas map(kMapWidth, kMapHeight, {});
  const unsigned char* data = cairo_image_surface_get_data(surface.get());
  const int stride = cairo_image_surface_get_stride(surface.get());
  for (int y = 0; y < kMapHeight; ++y) {
    // The stride counts bytes, so the row is found before the cast. An RGB24 pixel is a
    // native-endian 32-bit word with red in bits 16 to 23 and blue lowest.
    const auto* row =
        reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < kMapWidth; ++x) {
      map.Set(x, y,
              {static_cast<std::uint8_t>(row[x] >> 16), static_cast<std::uint8_t>(row[x] >> 8),
               static_cast<std::uint8_t>(row[x])});
    }
  }
  return map;
}
