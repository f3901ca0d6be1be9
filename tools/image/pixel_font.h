// The tools' own 5 x 7 pixel font for labels on maps and pictures: capital letters,
// digits and a little punctuation. Small letters are drawn as capitals.
#pragma once

#include <array>

namespace pixelfont {

inline constexpr int kGlyphWidth = 5;
inline constexpr int kGlyphHeight = 7;
inline constexpr int kAdvance = 6;  // glyph width and one column of space

// Seven rows of five characters, '#' for an ink pixel; an unknown character gives '?'.
const std::array<const char*, kGlyphHeight>& Glyph(char c);

}  // namespace pixelfont
