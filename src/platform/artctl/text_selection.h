// A selection in an article's text: the characters between two places, as a reader marks them
// by dragging over the text or by a double click on a word, and the text they hold.
#pragma once

#include <string>
#include <vector>

#include "text_layout.h"

namespace artctl {

struct TextSelection {
  TextPosition Anchor;  // where the selection began
  TextPosition Caret;   // where it ends now, before or after the anchor

  bool Empty() const;
  // The two places in the order of the text.
  TextPosition Begin() const;
  TextPosition End() const;
  // The characters of paragraph `paragraph` that it holds, from `from` to `to` (not included);
  // false when it holds none of them.
  bool InParagraph(int paragraph, int& from, int& to) const;
};

bool operator<(const TextPosition& a, const TextPosition& b);
bool operator==(const TextPosition& a, const TextPosition& b);

// The text of the paragraphs of `blocks` (icon lines are not paragraphs) that the selection
// holds, UTF-8, a line break between paragraphs.
std::string SelectedText(const std::vector<TextBlock>& blocks, const TextSelection& selection);
// The word of paragraph `paragraph` at character `offset`: letters, digits and the marks inside
// a word (an apostrophe, a hyphen between letters), the place just after a word counting as in
// it; empty at a blank or a stop.
TextSelection WordAt(const std::vector<TextBlock>& blocks, int paragraph, int offset);

}  // namespace artctl
