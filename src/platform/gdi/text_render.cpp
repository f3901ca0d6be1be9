#include "text_render.h"

#include "raster.h"

namespace gdi {

namespace {

void BlendGlyph(Surface& surface, const Glyph& glyph, int left, int top, const Region& clip,
                Surface::Pixel ink) {
  const TRect box(left, top, Saturated(static_cast<long long>(left) + glyph.Width),
                  Saturated(static_cast<long long>(top) + glyph.Height));
  const int inkR = (ink >> 16) & 0xFF, inkG = (ink >> 8) & 0xFF, inkB = ink & 0xFF;
  for (const TRect& part : clip.Rectangles()) {
    const TRect area = box & part;
    for (int y = area.top; y < area.bottom; ++y) {
      const std::uint8_t* coverage =
          glyph.Coverage.data() + static_cast<std::size_t>(y - top) * glyph.Width;
      Surface::Pixel* row = surface.Row(y);
      for (int x = area.left; x < area.right; ++x) {
        const int a = coverage[x - left];
        if (a == 0) continue;
        if (a == 255) {
          row[x] = ink;
          continue;
        }
        const Surface::Pixel d = row[x];
        const auto mix = [a](int over, int under) {
          return (over * a + under * (255 - a) + 127) / 255;
        };
        row[x] = static_cast<Surface::Pixel>(mix(inkR, (d >> 16) & 0xFF) << 16 |
                                             mix(inkG, (d >> 8) & 0xFF) << 8 | mix(inkB, d & 0xFF));
      }
    }
  }
}

}  // namespace

void DrawRun(DeviceContext& dc, const FontInstance& font, TPoint cell, std::u32string_view run,
             const Region& clip, COLORREF color, std::ptrdiff_t mnemonic) {
  const Surface::Pixel ink = Surface::FromColor(color);
  const TPoint origin = dc.ToSurface(cell);
  const long long baseline = static_cast<long long>(origin.y) + font.Metrics().tmAscent;
  long long pen = origin.x;
  long long markLeft = 0, markRight = 0;
  for (std::size_t i = 0; i < run.size(); ++i) {
    const Glyph& glyph = font.GlyphFor(run[i]);
    if (!glyph.Coverage.empty())
      BlendGlyph(dc.Target(), glyph, Saturated(pen + glyph.Left), Saturated(baseline - glyph.Top),
                 clip, ink);
    if (static_cast<std::ptrdiff_t>(i) == mnemonic) {
      markLeft = pen;
      markRight = pen + glyph.Advance;
    }
    pen += glyph.Advance;
  }
  const int thickness = font.LineThickness();
  const auto line = [&](long long left, long long right, int offset) {
    const long long top = baseline + offset;
    FillClipped(
        dc.Target(),
        TRect(Saturated(left), Saturated(top), Saturated(right), Saturated(top + thickness)), clip,
        ink);
  };
  if (font.Log().lfUnderline) line(origin.x, pen, font.UnderlineOffset());
  if (font.Log().lfStrikeOut) line(origin.x, pen, font.StrikeOffset());
  if (markRight > markLeft) line(markLeft, markRight, font.UnderlineOffset());
}

std::vector<TextLine> BreakLines(const FontInstance& font, std::u32string_view text, int width,
                                 bool wordBreak, bool singleLine) {
  std::vector<int> before(text.size() + 1, 0);  // width of text[0, i)
  for (std::size_t i = 0; i < text.size(); ++i)
    before[i + 1] = before[i] + font.GlyphFor(text[i]).Advance;
  std::vector<TextLine> lines;
  const auto emit = [&](std::size_t begin, std::size_t end) {
    std::size_t visible = end;
    while (visible > begin && (text[visible - 1] == U' ' || text[visible - 1] == U'\r')) --visible;
    lines.push_back({begin, end, before[visible] - before[begin]});
  };
  if (singleLine) {
    emit(0, text.size());
    return lines;
  }
  std::size_t start = 0;
  while (true) {
    std::size_t end = text.find(U'\n', start);
    const bool last = end == std::u32string_view::npos;
    if (last) end = text.size();
    if (!wordBreak || start == end) {
      emit(start, end);
    } else {
      std::size_t pos = start;
      while (pos < end) {
        std::size_t lineEnd = pos;
        while (lineEnd < end) {
          std::size_t next = lineEnd;
          while (next < end && text[next] == U' ') ++next;
          while (next < end && text[next] != U' ') ++next;
          if (lineEnd > pos && before[next] - before[pos] > width) break;
          lineEnd = next;
        }
        emit(pos, lineEnd);
        pos = lineEnd;
        while (pos < end && text[pos] == U' ') ++pos;
      }
    }
    if (last) break;
    start = end + 1;
  }
  return lines;
}

std::u32string StripPrefixes(std::u32string_view text, std::ptrdiff_t& mnemonic) {
  mnemonic = -1;
  std::u32string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != U'&') {
      out.push_back(text[i]);
      continue;
    }
    if (++i >= text.size()) break;
    if (text[i] != U'&' && mnemonic < 0) mnemonic = static_cast<std::ptrdiff_t>(out.size());
    out.push_back(text[i]);
  }
  return out;
}

}  // namespace gdi
