/*
 * Paints a frame from the outside in: face, border bands, wells, then texts. Each layer covers
 * what lies beneath it, so the order of the steps matters. Colours come from the look, while
 * positions and roles come from the art.
 */
#include "frame_art.h"

#include "gdi/bitmap.h"
#include "labels.h"

namespace bitmaps {
namespace {

constexpr int kWellBevel = 2;

TColor FillOf(WellFill fill, const FrameLook& look) {
  switch (fill) {
    case WellFill::Screen:
      return look.Screen;
    case WellFill::Paper:
      return look.Paper;
    case WellFill::Face:
      break;
  }
  return look.Face;
}

// The colour is a pointer to a member, so a style can be chosen without a look at hand and is
// resolved against one when the text is written.
struct TextStyle {
  LabelFont Font;
  TColor FrameLook::*Color;
};

TextStyle StyleOf(TextRole role) {
  switch (role) {
    case TextRole::Title:
      return {LabelFont::Title, &FrameLook::Title};
    case TextRole::Label:
      return {LabelFont::Bold, &FrameLook::Text};
    case TextRole::Hint:
      break;
  }
  return {LabelFont::Button, &FrameLook::Text};
}

}  // namespace

Surface DrawFrame(const FrameArt& art, const FrameLook& look) {
  TBitmap bitmap(art.Width, art.Height);
  Painter painter(bitmap.GetSurface());
  TRect edge(0, 0, art.Width, art.Height);
  painter.Fill(edge, look.Face);
  // Each band is drawn along the current edge, which then shrinks by one pixel a side, so the
  // first band is the outermost.
  for (TColor band : look.Border) {
    painter.Outline(edge, band);
    edge = {edge.left + 1, edge.top + 1, edge.right - 1, edge.bottom - 1};
  }
  for (const Well& well : art.Wells) {
    const TRect& r = well.Rect;
    // The bevel lies outside the well's rectangle, which stays whole for its content: a well
    // starting at 10 has its bevel from 8.
    painter.Sunken(
        {r.left - kWellBevel, r.top - kWellBevel, r.right + kWellBevel, r.bottom + kWellBevel},
        look.WellBevel);
    painter.Fill(r, FillOf(well.Fill, look));
  }
  LabelWriter writer(bitmap);
  for (const FrameText& text : art.Texts) {
    const TextStyle style = StyleOf(text.Role);
    writer.Write(text.Text, text.Rect, style.Font, look.*style.Color,
                 text.RightAligned ? Align::Right : Align::Left);
  }
  return bitmap.GetSurface();
}

}  // namespace bitmaps
