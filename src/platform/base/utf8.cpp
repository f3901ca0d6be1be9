/*
 * Decodes and encodes UTF-8 with ICU's macros. The functions that walk a text step through
 * NextCharacter, so they agree on where each character starts even in malformed text, and each
 * step takes at least one byte, so their loops end.
 */
#include "utf8.h"

#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>

namespace base {

char32_t NextCharacter(std::string_view text, std::size_t& at) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data()) + at;
  const auto first = static_cast<unsigned char>(text[at]);
  if (first < 0x80) {
    ++at;
    return first;
  }
  // A character takes at most four bytes: U8_NEXT sees no more, whatever the text's size.
  const auto length = static_cast<std::int32_t>(std::min<std::size_t>(text.size() - at, 4));
  std::int32_t taken = 0;
  UChar32 c = 0;
  U8_NEXT(bytes, taken, length, c);
  if (c < 0) {
    // Only one byte is consumed, however many U8_NEXT took, so the bytes after it are tried
    // afresh: E2 82 41 reads as U+00E2, U+0082 and U+0041.
    ++at;
    return first;
  }
  at += static_cast<std::size_t>(taken);
  return static_cast<char32_t>(c);
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) out.push_back(NextCharacter(text, at));
  return out;
}

void AppendUtf8(std::string& out, char32_t c) {
  // U8_APPEND_UNSAFE checks nothing, so a value it cannot encode must be replaced first.
  if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
  std::uint8_t bytes[U8_MAX_LENGTH];
  std::int32_t length = 0;
  U8_APPEND_UNSAFE(bytes, length, c);
  out.append(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(length));
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char32_t c : text) AppendUtf8(out, c);
  return out;
}

// A character cut by the limit still counts: one byte of a two-byte character gives 1.
int CharactersIn(std::string_view text, std::size_t bytes) {
  const std::size_t end = std::min(bytes, text.size());
  int characters = 0;
  for (std::size_t at = 0; at < end; ++characters) NextCharacter(text, at);
  return characters;
}

std::size_t BytesOf(std::string_view text, int characters) {
  std::size_t at = 0;
  for (int seen = 0; seen < characters && at < text.size(); ++seen) NextCharacter(text, at);
  return at;
}

}  // namespace base
