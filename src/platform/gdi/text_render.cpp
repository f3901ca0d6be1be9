#include "text_render.h"

#include <algorithm>
#include <array>

#include "../base/text_breaks.h"
#include "raster.h"

namespace gdi {

namespace {

// (over * a + under * (255 - a) + 127) / 255 for each of the pixels' channels: red and blue side
// by side in one word, green in another, each in a 16-bit lane that the sum cannot overflow,
// and v / 255 as (v + 1 + (v >> 8)) >> 8, which is exact for every v up to 255 * 255 + 127.
constexpr Surface::Pixel Blend(Surface::Pixel ink, Surface::Pixel under, unsigned a) {
  constexpr std::uint32_t kRedBlue = 0x00FF00FFu, kGreen = 0x0000FF00u;
  constexpr std::uint32_t kHalf = 0x007F007Fu, kOne = 0x00010001u;
  const auto divide = [](std::uint32_t v) { return ((v + kOne + ((v >> 8) & kRedBlue)) >> 8); };
  const std::uint32_t redBlue =
      divide((ink & kRedBlue) * a + (under & kRedBlue) * (255 - a) + kHalf) & kRedBlue;
  const std::uint32_t green =
      divide(((ink & kGreen) >> 8) * a + ((under & kGreen) >> 8) * (255 - a) + kHalf) & 0xFFu;
  return redBlue | green << 8;
}

// The blends of an ink with one colour beneath, for every coverage.
struct BlendTable {
  Surface::Pixel Ink = 0;
  Surface::Pixel Under = 0;
  Surface::Pixel Result[256];
};

// Text mostly lies on ground of one colour, and the same text is drawn again at every repaint:
// the last few inks and grounds keep their tables of blends, made for a ground the second time
// running that it comes under a glyph.
class Blender {
 public:
  explicit Blender(Surface::Pixel ink) : Ink(ink) {}

  // The table of the ground met last, once made; null before.
  const BlendTable* Current() const { return Current_; }

  Surface::Pixel Over(Surface::Pixel under, unsigned a) {
    if (Current_ && Current_->Under == under) return Current_->Result[a];
    for (BlendTable& table : Tables()) {
      if (table.Ink == Ink && table.Under == under && Made(table)) {
        Current_ = &table;
        return table.Result[a];
      }
    }
    if (under != Seen) {
      Seen = under;
      return Blend(Ink, under, a);
    }
    BlendTable& table = Tables()[Next()++ % kTables];
    table.Ink = Ink;
    table.Under = under;
    for (unsigned i = 0; i < 256; ++i) table.Result[i] = Blend(Ink, under, i);
    Current_ = &table;
    return table.Result[a];
  }

 private:
  static constexpr std::size_t kTables = 8;
  static std::array<BlendTable, kTables>& Tables() {
    static std::array<BlendTable, kTables> tables = [] {
      std::array<BlendTable, kTables> t{};
      for (BlendTable& each : t) each.Result[255] = ~0u;  // not made yet (see Made)
      return t;
    }();
    return tables;
  }
  static std::size_t& Next() {
    static std::size_t next = 0;
    return next;
  }
  // A made table holds the ink itself for full coverage, which has no top byte.
  static bool Made(const BlendTable& table) { return table.Result[255] == table.Ink; }

  Surface::Pixel Ink;
  Surface::Pixel Seen = 0xFF000000u;  // no pixel's colour: pixels hold 0x00RRGGBB
  const BlendTable* Current_ = nullptr;
};

void BlendGlyph(Surface& surface, const Glyph& glyph, int left, int top, const Region& clip,
                Surface::Pixel ink, Blender& blends) {
  const TRect box(left, top, Saturated(static_cast<long long>(left) + glyph.Width),
                  Saturated(static_cast<long long>(top) + glyph.Height));
  for (const TRect& part : clip.Rectangles()) {
    const TRect area = box & part;
    for (int y = area.top; y < area.bottom; ++y) {
      const std::uint8_t* coverage =
          glyph.Coverage.data() + static_cast<std::size_t>(y - top) * glyph.Width;
      Surface::Pixel* row = surface.Row(y);
      for (int x = area.left; x < area.right; ++x) {
        const unsigned a = coverage[x - left];
        // Over the ground of the current table every coverage is looked up, none (the ground
        // kept) and full (the ink) too, without a branch on it.
        if (const BlendTable* table = blends.Current(); table && row[x] == table->Under) {
          row[x] = table->Result[a];
        } else if (a != 0) {
          row[x] = a == 255 ? ink : blends.Over(row[x], a);
        }
      }
    }
  }
}

// The places inside a paragraph's words where a line may end too: where Unicode's line-breaking
// rules let it, beside a character of a script written without spaces or a wide one. A
// paragraph without such characters has none, and breaks at its blanks alone.
class UnspacedBreaks {
 public:
  explicit UnspacedBreaks(std::u32string_view paragraph) {
    if (std::none_of(paragraph.begin(), paragraph.end(), base::BreaksWithoutSpaces)) return;
    Allowed.assign(paragraph.size() + 1, false);
    for (const std::size_t at : base::UnicodeLineBreaks(paragraph)) {
      if (at == 0 || at >= paragraph.size()) continue;
      const char32_t before = paragraph[at - 1], after = paragraph[at];
      Allowed[at] = before != U' ' && after != U' ' &&
                    (base::BreaksWithoutSpaces(before) || base::BreaksWithoutSpaces(after));
    }
  }

  // Whether a line may end before the paragraph's character `at`, inside a word.
  bool Before(std::size_t at) const { return at < Allowed.size() && Allowed[at]; }

 private:
  std::vector<bool> Allowed;
};

}  // namespace

void DrawRun(DeviceContext& dc, const FontInstance& font, TPoint cell, std::u32string_view run,
             const Region& clip, COLORREF color, std::ptrdiff_t mnemonic) {
  const Surface::Pixel ink = Surface::FromColor(color);
  Blender blends(ink);
  const TPoint origin = dc.ToSurface(cell);
  const long long baseline = static_cast<long long>(origin.y) + font.Metrics().tmAscent;
  long long pen = origin.x;
  long long markLeft = 0, markRight = 0;
  for (std::size_t i = 0; i < run.size(); ++i) {
    const Glyph& glyph = font.GlyphFor(run[i]);
    if (!glyph.Coverage.empty())
      BlendGlyph(dc.Target(), glyph, Saturated(pen + glyph.Left), Saturated(baseline - glyph.Top),
                 clip, ink, blends);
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
      const UnspacedBreaks unspaced(text.substr(start, end - start));
      const auto breaksBefore = [&](std::size_t at) { return unspaced.Before(at - start); };
      std::size_t pos = start;
      while (pos < end) {
        std::size_t lineEnd = pos;
        while (lineEnd < end) {
          std::size_t next = lineEnd;
          while (next < end && text[next] == U' ') ++next;
          if (next < end) ++next;
          while (next < end && text[next] != U' ' && !breaksBefore(next)) ++next;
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
