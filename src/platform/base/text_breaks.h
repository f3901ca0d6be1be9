// Where Unicode's rules let a text be cut, as ICU's break iterators find it: into the words of
// the scripts that are written without spaces between words.
#pragma once

#include <string_view>
#include <vector>

namespace base {

// Whether `c` belongs to a script that is written without spaces between its words (Han, the
// kana, Thai, Lao, Khmer, Myanmar and the like), whose words only a dictionary tells apart.
bool WrittenWithoutSpaces(char32_t c);

// The words of a UTF-8 text by Unicode's word-break rules, in order, as views into it; what
// lies between words (spaces, punctuation) is left out.
std::vector<std::string_view> UnicodeWords(std::string_view text);

}  // namespace base
