/*
 * Works on single bytes without decoding: folding changes bytes in place, and counting skips
 * continuation bytes.
 */
#include "text_fold.h"

namespace content {
namespace {

constexpr unsigned char kLatinLead = 0xC3;  // the lead byte of U+00C0 to U+00FF
constexpr unsigned char kTimes = 0x97;      // U+00D7, the multiplication sign: no letter

bool Continues(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::string FoldCase(std::string_view utf8) {
  std::string folded(utf8);
  for (std::size_t i = 0; i < folded.size(); ++i) {
    const auto c = static_cast<unsigned char>(folded[i]);
    if (c >= 'A' && c <= 'Z') {
      folded[i] = static_cast<char>(c - 'A' + 'a');
    } else if (c == kLatinLead && i + 1 < folded.size()) {
      const auto next = static_cast<unsigned char>(folded[i + 1]);
      // É is C3 89 and é is C3 A9, so adding 0x20 to the second byte is enough; 0x9F (ß) lies past
      // the range and stays.
      if (next >= 0x80 && next <= 0x9E && next != kTimes) {
        folded[i + 1] = static_cast<char>(next + 0x20);
      }
      ++i;
    }
  }
  return folded;
}

int CharactersIn(std::string_view utf8, std::size_t bytes) {
  int characters = 0;
  for (std::size_t i = 0; i < bytes && i < utf8.size(); ++i) {
    if (!Continues(utf8[i])) ++characters;
  }
  return characters;
}

std::size_t BytesOf(std::string_view utf8, int characters) {
  std::size_t i = 0;
  for (int seen = 0; i < utf8.size(); ++i) {
    // Stops at the lead byte of the next character, so the last one keeps its continuation bytes:
    // in "éa", 1 character gives 2 bytes.
    if (!Continues(utf8[i]) && seen++ == characters) break;
  }
  return i;
}

}  // namespace content
