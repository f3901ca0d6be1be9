/*
 * Paints a button into a bitmap and returns the finished surface. The face and bevel go down
 * first, then one of two layouts places the glyph and label inside the area that the bevel and
 * padding leave free. The layouts measure the label before they size the glyph, and throw when the
 * two do not fit, so a button is never returned with its glyph squeezed below the minimum.
 */
#include "button_art.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "gdi/bitmap.h"
#include "labels.h"

namespace bitmaps {
namespace {

constexpr int kBevel = 2;
constexpr int kPadding = 1;  // between the bevel and the content
constexpr int kGap = 3;      // between glyph and label
constexpr int kMaxGlyph = 18;
constexpr int kMinGlyph = 9;  // smaller glyphs cannot be told apart

[[noreturn]] void TooSmall(const ButtonArt& art, const char* what) {
  throw std::runtime_error(std::string(art.Name) + ": no room for the " + what);
}

void GlyphBesideLabel(Painter& painter, LabelWriter& writer, const ButtonArt& art,
                      const ButtonLook& look, const TRect& inner) {
  const int text = writer.Measure(art.Label, art.Font).cx;
  // With an inner area of 74 by 16 and a label 40 wide, the glyph is min(16, 18, 31) = 16. A label
  // wider than the area makes the last term negative, which the check below catches.
  const int glyph = std::min({inner.Height(), kMaxGlyph, inner.Width() - kGap - text});
  if (glyph < kMinGlyph) TooSmall(art, "label beside its glyph");
  // Centres glyph, gap and label as one group: 74 - 16 - 3 - 40 leaves 15, so the glyph starts 7
  // pixels in.
  const int left = inner.left + (inner.Width() - glyph - kGap - text) / 2;
  const int top = inner.top + (inner.Height() - glyph) / 2;
  DrawGlyph(painter, art.Picture, {left, top, left + glyph, top + glyph}, look.Inks);
  writer.Write(art.Label, {left + glyph + kGap, inner.top, inner.right, inner.bottom}, art.Font,
               look.Text, Align::Left);
}

void GlyphAboveLabel(Painter& painter, LabelWriter& writer, const ButtonArt& art,
                     const ButtonLook& look, const TRect& inner) {
  const TSize text = writer.Measure(art.Label, art.Font);
  // The label's height is reserved first and the glyph gets the rest. kMaxGlyph does not apply in
  // this layout.
  const int glyph = std::min(inner.Width(), inner.Height() - text.cy);
  if (text.cx > inner.Width() || glyph < kMinGlyph) TooSmall(art, "label under its glyph");
  const int left = inner.left + (inner.Width() - glyph) / 2;
  DrawGlyph(painter, art.Picture, {left, inner.top, left + glyph, inner.top + glyph}, look.Inks);
  writer.Write(art.Label, {inner.left, inner.bottom - text.cy, inner.right, inner.bottom}, art.Font,
               look.Text, Align::Centre);
}

}  // namespace

Surface DrawButton(const ButtonArt& art, const ButtonLook& look) {
  TBitmap bitmap(art.Width, art.Height);
  Painter painter(bitmap.GetSurface());
  const TRect all(0, 0, art.Width, art.Height);
  painter.Fill(all, look.Face);
  painter.Raised(all, look.Bevel);
  constexpr int edge = kBevel + kPadding;
  const TRect inner(edge, edge, art.Width - edge, art.Height - edge);
  // The writer draws on the same bitmap as the painter, so the label has to come after the face.
  LabelWriter writer(bitmap);
  if (art.Arrange == Arrangement::GlyphAbove)
    GlyphAboveLabel(painter, writer, art, look, inner);
  else
    GlyphBesideLabel(painter, writer, art, look, inner);
  return bitmap.GetSurface();
}

}  // namespace bitmaps
