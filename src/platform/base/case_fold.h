// Text compared without regard to case, as find, the article filter, the search, the sorting of
// titles and the names of sections, keys, resources and faces compare it: Unicode's simple case
// folding, as ICU gives it. Each character folds to one character, so a folded text has as many
// characters as the text (though not always as many bytes: the Kelvin sign folds to "k").
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace base {

char32_t FoldCase(char32_t c);
// The folded text, in UTF-8; a byte that starts no valid sequence folds as its Latin-1 character.
std::string FoldCase(std::string_view text);

bool EqualNoCase(std::string_view a, std::string_view b);
bool StartsWithNoCase(std::string_view text, std::string_view prefix);
// Less than, equal to or greater than zero as `a` sorts before, with or after `b`: by the code
// points of the folded texts.
int CompareNoCase(std::string_view a, std::string_view b);
// A hash of the folded text: texts that EqualNoCase calls equal hash alike. For finding a few
// texts among very many without folding each into a string of its own; ASCII is folded and
// hashed eight bytes at a step.
std::uint64_t HashNoCase(std::string_view text);

// The version of Unicode whose case folding these follow ("15.0"): a table of folded texts or
// their hashes made under another holds for this one only where that version says the same.
std::string CaseFoldingVersion();

}  // namespace base
