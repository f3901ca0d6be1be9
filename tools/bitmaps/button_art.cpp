#include "button_art.h"

#include <algorithm>

#include "gdi/bitmap.h"
#include "labels.h"

namespace bitmaps {
namespace {

constexpr int kBevel = 2;
constexpr int kGap = 3;  // between glyph and label

// The largest font in which the label fits the room, smallest last.
LabelFont FittingFont(LabelWriter& writer, const char* label, int room,
                      std::initializer_list<LabelFont> choices) {
  LabelFont chosen = *(choices.end() - 1);
  for (LabelFont f : choices) {
    if (writer.Measure(label, f).cx <= room) return f;
  }
  return chosen;
}

void GlyphBesideLabel(Painter& painter, LabelWriter& writer, const ButtonArt& art,
                      const ButtonLook& look, const TRect& inner) {
  const int glyph = std::min(inner.Height(), 18);
  const LabelFont font =
      FittingFont(writer, art.Label, inner.Width() - glyph - kGap,
                  {LabelFont::Bold, LabelFont::Button, LabelFont::Small});
  const int text = writer.Measure(art.Label, font).cx;
  const int left = inner.left + std::max(0, (inner.Width() - glyph - kGap - text) / 2);
  const int top = inner.top + (inner.Height() - glyph) / 2;
  DrawGlyph(painter, art.Picture, {left, top, left + glyph, top + glyph}, look.Inks);
  writer.Write(art.Label, {left + glyph + kGap, inner.top, inner.right, inner.bottom}, font,
               look.Text, Align::Left);
}

void GlyphAboveLabel(Painter& painter, LabelWriter& writer, const ButtonArt& art,
                     const ButtonLook& look, const TRect& inner) {
  const LabelFont font =
      FittingFont(writer, art.Label, inner.Width(), {LabelFont::Button, LabelFont::Small});
  const int text = writer.Measure(art.Label, font).cy;
  const int glyph = std::min(inner.Width(), inner.Height() - text - 1);
  const int left = inner.left + (inner.Width() - glyph) / 2;
  DrawGlyph(painter, art.Picture, {left, inner.top, left + glyph, inner.top + glyph}, look.Inks);
  writer.Write(art.Label, {inner.left, inner.bottom - text, inner.right, inner.bottom}, font,
               look.Text, Align::Centre);
}

}  // namespace

Surface DrawButton(const ButtonArt& art, const ButtonLook& look) {
  TBitmap bitmap(art.Width, art.Height);
  Painter painter(bitmap.GetSurface());
  const TRect all(0, 0, art.Width, art.Height);
  painter.Fill(all, look.Face);
  painter.Raised(all, look.Bevel);
  const TRect inner(kBevel + 1, kBevel + 1, art.Width - kBevel - 1, art.Height - kBevel - 1);
  LabelWriter writer(bitmap);
  if (art.Arrange == Arrangement::GlyphAbove)
    GlyphAboveLabel(painter, writer, art, look, inner);
  else
    GlyphBesideLabel(painter, writer, art, look, inner);
  return bitmap.GetSurface();
}

}  // namespace bitmaps
