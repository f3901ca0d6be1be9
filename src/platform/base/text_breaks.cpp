#include "text_breaks.h"

#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/utext.h>

#include <cstdint>
#include <memory>
#include <string>

#include "c_deleter.h"

namespace base {
namespace {

using BreakIterator = std::unique_ptr<UBreakIterator, CDeleter<ubrk_close>>;

// An iterator of the kind, made once for each thread (making one loads its rules) and given a
// new text at each use; null when ICU cannot make it.
template <UBreakIteratorType Kind>
UBreakIterator* Iterator() {
  thread_local BreakIterator kept;
  if (!kept) {
    UErrorCode status = U_ZERO_ERROR;
    kept.reset(ubrk_open(Kind, "", nullptr, 0, &status));
    if (U_FAILURE(status)) kept.reset();
  }
  return kept.get();
}

// A UTF-8 text that ICU reads in place: the places it gives are the text's byte offsets.
class Utf8Text {
 public:
  explicit Utf8Text(std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    utext_openUTF8(&Text, text.data(), static_cast<std::int64_t>(text.size()), &status);
    Open = U_SUCCESS(status);
  }
  ~Utf8Text() { utext_close(&Text); }
  Utf8Text(const Utf8Text&) = delete;
  Utf8Text& operator=(const Utf8Text&) = delete;

  // Whether the iterator reads this text now.
  bool SetInto(UBreakIterator* iterator) {
    UErrorCode status = U_ZERO_ERROR;
    if (Open) ubrk_setUText(iterator, &Text, &status);
    return Open && U_SUCCESS(status);
  }

 private:
  UText Text = UTEXT_INITIALIZER;
  bool Open = false;
};

}  // namespace

bool WrittenWithoutSpaces(char32_t c) {
  UErrorCode status = U_ZERO_ERROR;
  const UScriptCode script = uscript_getScript(static_cast<UChar32>(c), &status);
  return U_SUCCESS(status) && uscript_breaksBetweenLetters(script);
}

bool BreaksWithoutSpaces(char32_t c) {
  if (c < 0x80) return false;
  const auto width = static_cast<UEastAsianWidth>(
      u_getIntPropertyValue(static_cast<UChar32>(c), UCHAR_EAST_ASIAN_WIDTH));
  return width == U_EA_WIDE || width == U_EA_FULLWIDTH || WrittenWithoutSpaces(c);
}

std::vector<std::string_view> UnicodeWords(std::string_view text) {
  UBreakIterator* iterator = Iterator<UBRK_WORD>();
  Utf8Text utf8(text);
  if (!iterator || !utf8.SetInto(iterator)) return {text};
  std::vector<std::string_view> words;
  std::int32_t from = ubrk_first(iterator);
  for (std::int32_t to = ubrk_next(iterator); to != UBRK_DONE;
       from = to, to = ubrk_next(iterator)) {
    // What lies between words has a status below the limit of "none"; a word (a number, letters,
    // kana, ideographs) one above it.
    if (ubrk_getRuleStatus(iterator) >= UBRK_WORD_NONE_LIMIT)
      words.push_back(
          text.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from)));
  }
  return words;
}

std::vector<std::size_t> UnicodeLineBreaks(std::u32string_view text) {
  // ICU reads UTF-16: each unit remembers the character it comes from.
  std::u16string units;
  std::vector<std::size_t> characterOf;
  units.reserve(text.size());
  characterOf.reserve(text.size() + 1);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<UChar32>(text[i]);
    if (c >= 0x10000 && c <= 0x10FFFF) {
      units.push_back(U16_LEAD(c));
      units.push_back(U16_TRAIL(c));
      characterOf.insert(characterOf.end(), 2, i);
    } else {
      units.push_back(U_IS_SURROGATE(c) || c > 0x10FFFF ? u'\uFFFD' : static_cast<char16_t>(c));
      characterOf.push_back(i);
    }
  }
  characterOf.push_back(text.size());
  UBreakIterator* iterator = Iterator<UBRK_LINE>();
  UErrorCode status = U_ZERO_ERROR;
  if (iterator)
    ubrk_setText(iterator, units.data(), static_cast<std::int32_t>(units.size()), &status);
  if (!iterator || U_FAILURE(status)) {
    if (text.empty()) return {};
    return {text.size()};
  }
  std::vector<std::size_t> breaks;
  ubrk_first(iterator);
  for (std::int32_t at = ubrk_next(iterator); at != UBRK_DONE; at = ubrk_next(iterator))
    breaks.push_back(characterOf[static_cast<std::size_t>(at)]);
  return breaks;
}

}  // namespace base
