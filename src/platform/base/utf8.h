// UTF-8, the encoding of every text: its characters (code points) read and written. A byte that
// starts no valid sequence (a stray continuation byte, a sequence cut short, an overlong form, a
// surrogate or a value beyond U+10FFFF) stands for the character of its own value, as in
// Latin-1, so that no text is refused and none is lost.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace base {

// The character that starts at `at` (which lies inside the text), with `at` moved past it.
char32_t NextCharacter(std::string_view text, std::size_t& at);

std::u32string DecodeUtf8(std::string_view text);

// A character that no UTF-8 can hold (a surrogate, beyond U+10FFFF) is written as U+FFFD.
void AppendUtf8(std::string& out, char32_t c);
std::string EncodeUtf8(std::u32string_view text);

// The number of characters that start in the first `bytes` bytes of the text.
int CharactersIn(std::string_view text, std::size_t bytes);
// Where the character of that number starts: the text's size for one past its last.
std::size_t BytesOf(std::string_view text, int characters);

}  // namespace base
