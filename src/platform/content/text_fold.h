// Text compared without regard to case, for finding words in articles: the capital letters of
// ASCII and of the Latin-1 range (À to Þ) made small, in UTF-8, without changing the length of
// the text, so that an offset in the folded text is the same offset in the text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace content {

std::string FoldCase(std::string_view utf8);
// The number of characters (code points) in the first `bytes` bytes of a UTF-8 text.
int CharactersIn(std::string_view utf8, std::size_t bytes);
// The number of bytes that the first `characters` characters of a UTF-8 text take.
std::size_t BytesOf(std::string_view utf8, int characters);

}  // namespace content
