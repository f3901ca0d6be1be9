#include "case_fold.h"

#include <unicode/uchar.h>

#include "utf8.h"

namespace base {
namespace {

constexpr char FoldAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsAscii(char c) { return static_cast<unsigned char>(c) < 0x80; }

// The folded character at `at` of the text, with `at` moved past it.
char32_t NextFolded(std::string_view text, std::size_t& at) {
  if (IsAscii(text[at])) return static_cast<char32_t>(FoldAscii(text[at++]));
  return FoldCase(NextCharacter(text, at));
}

}  // namespace

char32_t FoldCase(char32_t c) {
  return static_cast<char32_t>(u_foldCase(static_cast<UChar32>(c), U_FOLD_CASE_DEFAULT));
}

std::string FoldCase(std::string_view text) {
  std::string folded;
  folded.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    if (IsAscii(text[at])) {
      folded.push_back(FoldAscii(text[at++]));
    } else {
      AppendUtf8(folded, FoldCase(NextCharacter(text, at)));
    }
  }
  return folded;
}

int CompareNoCase(std::string_view a, std::string_view b) {
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    const char32_t x = NextFolded(a, i);
    const char32_t y = NextFolded(b, j);
    if (x != y) return x < y ? -1 : 1;
  }
  return (i < a.size()) - (j < b.size());
}

bool EqualNoCase(std::string_view a, std::string_view b) { return CompareNoCase(a, b) == 0; }

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  std::size_t i = 0, j = 0;
  while (j < prefix.size()) {
    if (i == text.size() || NextFolded(text, i) != NextFolded(prefix, j)) return false;
  }
  return true;
}

}  // namespace base
