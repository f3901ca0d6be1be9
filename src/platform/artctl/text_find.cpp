/*
 * Searches a case-folded copy of each paragraph for each folded text and turns the byte positions
 * found into character positions. Hits are collected text by text, so a final sort puts them in
 * reading order.
 */
#include "text_find.h"

#include <algorithm>
#include <tuple>

#include "../base/case_fold.h"
#include "../base/utf8.h"

namespace artctl {

std::vector<TextMatch> FindInBlocks(const std::vector<TextBlock>& blocks,
                                    const std::vector<std::string>& texts) {
  std::vector<std::string> wanted;
  for (const std::string& text : texts) {
    if (!text.empty()) wanted.push_back(base::FoldCase(text));
  }
  std::vector<TextMatch> matches;
  if (wanted.empty()) return matches;
  int paragraph = 0;
  for (const TextBlock& block : blocks) {
    if (!block.Icon.empty()) continue;
    const std::string folded = base::FoldCase(block.Text);
    for (const std::string& text : wanted) {
      // Going on after the whole hit keeps hits of one text apart: "aa" in "aaaa" is found at 0
      // and 2, not at 1. Hits of different texts may overlap.
      for (std::size_t at = folded.find(text); at != std::string::npos;
           at = folded.find(text, at + text.size())) {
        const int begin = base::CharactersIn(folded, at);
        matches.push_back(
            {paragraph, begin, begin + base::CharactersIn(folded.substr(at), text.size())});
      }
    }
    ++paragraph;
  }
  std::sort(matches.begin(), matches.end(), [](const TextMatch& a, const TextMatch& b) {
    return std::tie(a.Paragraph, a.Begin, a.End) < std::tie(b.Paragraph, b.Begin, b.End);
  });
  return matches;
}

}  // namespace artctl
