// The text work behind TDC: drawing a run of glyphs and breaking text into lines.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "device_context.h"
#include "font_engine.h"

namespace gdi {

// Draws `run` with its cell's top-left corner at `cell` (logical coordinates): glyphs blended
// over the destination in `color`, underline and strike-out as the font asks, and the
// character at `mnemonic` (if any) underlined; nothing outside `clip` (surface coordinates).
void DrawRun(DeviceContext& dc, const FontInstance& font, TPoint cell, std::u32string_view run,
             const Region& clip, COLORREF color, std::ptrdiff_t mnemonic = -1);

struct TextLine {
  std::size_t Begin = 0;
  std::size_t End = 0;  // blanks at a break are not part of the line
  int Width = 0;
};

// Lines of text: at line feeds unless `singleLine`, and with `wordBreak` also where a line would
// grow wider than `width`: at blanks, and in a text of a script written without spaces (Chinese,
// Japanese, Thai...) where Unicode's line-breaking rules let a line end. A word that is wider
// than that and cannot be broken keeps a line to itself.
std::vector<TextLine> BreakLines(const FontInstance& font, std::u32string_view text, int width,
                                 bool wordBreak, bool singleLine);

// Removes the "&" marks of mnemonics ("&&" stands for "&"); `mnemonic` is the index in the
// result of the first marked character, or -1.
std::u32string StripPrefixes(std::u32string_view text, std::ptrdiff_t& mnemonic);

}  // namespace gdi
