// The words of a text as the search of the work cuts them, for its index and its queries alike:
// the runs of letters and digits of the folded text, and in a run of a script written without
// spaces (Chinese, Japanese, Thai...) the words that Unicode's word-break rules find in it.
#pragma once

#include <cstddef>
#include <string_view>

#include "../base/text_breaks.h"
#include "../base/utf8.h"

namespace content::search_words {

inline bool IsWordByte(char c) {
  const auto b = static_cast<unsigned char>(c);
  return b >= 0x80 || (b >= '0' && b <= '9') || (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z');
}

inline bool HoldsScriptWithoutSpaces(std::string_view run) {
  for (std::size_t at = 0; at < run.size();) {
    if (static_cast<unsigned char>(run[at]) < 0x80) {
      ++at;
    } else if (base::WrittenWithoutSpaces(base::NextCharacter(run, at))) {
      return true;
    }
  }
  return false;
}

// Calls each(word, place) for the words of a folded text, as views into it with their places.
template <class Each>
void ForEachWord(std::string_view folded, Each each) {
  std::size_t i = 0;
  while (i < folded.size()) {
    while (i < folded.size() && !IsWordByte(folded[i])) ++i;
    const std::size_t begin = i;
    unsigned char bytes = 0;  // the run's bytes or'ed together: below 0x80 for ASCII
    for (; i < folded.size() && IsWordByte(folded[i]); ++i)
      bytes |= static_cast<unsigned char>(folded[i]);
    if (i == begin) continue;
    const std::string_view run = folded.substr(begin, i - begin);
    if (bytes < 0x80 || !HoldsScriptWithoutSpaces(run)) {
      each(run, begin);
      continue;
    }
    for (const std::string_view word : base::UnicodeWords(run))
      each(word, begin + static_cast<std::size_t>(word.data() - run.data()));
  }
}

}  // namespace content::search_words
