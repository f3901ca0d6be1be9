// Where Unicode's rules let a text be cut, as ICU's break iterators find it: into the words of
// the scripts that are written without spaces between words, and into lines.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace base {

// Whether `c` belongs to a script that is written without spaces between its words (Han, the
// kana, Thai, Lao, Khmer, Myanmar and the like), whose words only a dictionary tells apart.
bool WrittenWithoutSpaces(char32_t c);

// Whether a line may end beside `c` where no space follows: a character of a script written
// without spaces, or a wide one (the ideographs, the kana, Hangul, the CJK punctuation, the
// full-width forms).
bool BreaksWithoutSpaces(char32_t c);

// The words of a UTF-8 text by Unicode's word-break rules, in order, as views into it; what
// lies between words (spaces, punctuation) is left out.
std::vector<std::string_view> UnicodeWords(std::string_view text);

// The places where Unicode's line-breaking rules let a line end, ascending: at place p a line may
// end before text[p]. The end of a text that is not empty is always one.
std::vector<std::size_t> UnicodeLineBreaks(std::u32string_view text);

}  // namespace base
