#include "case_fold.h"

#include <unicode/uchar.h>
#include <unicode/uversion.h>

#include <algorithm>
#include <bit>
#include <cstring>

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

static_assert(std::endian::native == std::endian::little, "a word's first byte is its lowest");

constexpr std::uint64_t EachByte(std::uint8_t b) { return 0x0101010101010101ull * b; }
constexpr std::uint64_t kHighBits = EachByte(0x80);

// Eight ASCII bytes folded at once: 0x20 added to each of A to Z. No sum carries into the next
// byte, since each byte is below 0x80.
constexpr std::uint64_t FoldAsciiWord(std::uint64_t word) {
  const std::uint64_t fromA = word + EachByte(0x80 - 'A');   // high bit: 'A' or above
  const std::uint64_t aboveZ = word + EachByte(0x7F - 'Z');  // high bit: above 'Z'
  return word | ((fromA & ~aboveZ & kHighBits) >> 2);
}

std::uint64_t Load8(const char* bytes) {
  std::uint64_t word;
  std::memcpy(&word, bytes, 8);
  return word;
}

// The `count` bytes of the text from `at` (all of them, or its last 1 to 7) as the low bytes of
// a word, the rest zero: the last of them read as the end of the text's last eight bytes, when
// it has eight.
std::uint64_t WordAt(std::string_view text, std::size_t at, std::size_t count) {
  if (count == 8) return Load8(text.data() + at);
  if (text.size() >= 8) return Load8(text.data() + text.size() - 8) >> (8 * (8 - count));
  std::uint64_t word = 0;
  for (std::size_t i = 0; i < count; ++i)
    word |= std::uint64_t{static_cast<unsigned char>(text[at + i])} << (8 * i);
  return word;
}

// The hash of the bytes of a folded text, taken eight at a time (little-endian, the last word
// filled with zeros), and of their number.
class FoldedBytesHash {
 public:
  bool Aligned() const { return Filled == 0; }
  // `count` bytes (1 to 8) at once, in the order they stand in `word`; only while aligned.
  void Bytes(std::uint64_t word, std::size_t count) {
    if (count == 8) return Word(word);
    Pending = word;
    Filled = count;
  }
  void Byte(unsigned char b) {
    Pending |= std::uint64_t{b} << (8 * Filled);
    if (++Filled == 8) {
      Word(Pending);
      Pending = 0;
      Filled = 0;
    }
  }
  std::uint64_t Final() {
    if (Filled > 0) State = Mix(State ^ Pending);
    std::uint64_t h = State ^ (Length + Filled);
    h = (h ^ (h >> 33)) * 0xFF51AFD7ED558CCDull;
    h = (h ^ (h >> 33)) * 0xC4CEB9FE1A85EC53ull;
    return h ^ (h >> 33);
  }

 private:
  static std::uint64_t Mix(std::uint64_t h) {
    h *= 0x9E3779B97F4A7C15ull;
    return h ^ (h >> 29);
  }
  void Word(std::uint64_t word) {
    State = Mix(State ^ word);
    Length += 8;
  }
  std::uint64_t State = 0;
  std::uint64_t Length = 0;
  std::uint64_t Pending = 0;
  std::size_t Filled = 0;
};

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

std::uint64_t HashNoCase(std::string_view text) {
  FoldedBytesHash hash;
  std::size_t at = 0;
  while (at < text.size()) {
    if (hash.Aligned()) {
      const std::size_t count = std::min<std::size_t>(text.size() - at, 8);
      const std::uint64_t word = WordAt(text, at, count);
      if ((word & kHighBits) == 0) {
        hash.Bytes(FoldAsciiWord(word), count);
        at += count;
        continue;
      }
    }
    if (IsAscii(text[at])) {
      hash.Byte(static_cast<unsigned char>(FoldAscii(text[at++])));
      continue;
    }
    std::string folded;
    AppendUtf8(folded, FoldCase(NextCharacter(text, at)));
    for (const char c : folded) hash.Byte(static_cast<unsigned char>(c));
  }
  return hash.Final();
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  std::size_t i = 0, j = 0;
  while (j < prefix.size()) {
    if (i == text.size() || NextFolded(text, i) != NextFolded(prefix, j)) return false;
  }
  return true;
}

std::string CaseFoldingVersion() {
  UVersionInfo version;
  u_getUnicodeVersion(version);
  char text[U_MAX_VERSION_STRING_LENGTH];
  u_versionToString(version, text);
  return text;
}

}  // namespace base
