// Finding texts in an article's paragraphs, without regard to case: the places where any of
// them occurs, for the view to mark and to page to.
#pragma once

#include <string>
#include <vector>

#include "text_layout.h"

namespace artctl {

// One place found: characters Begin to End (not included) of a paragraph of text (numbered
// as TextPosition numbers them: icon lines are not paragraphs).
struct TextMatch {
  int Paragraph = 0;
  int Begin = 0;
  int End = 0;
};

// Every place in the text blocks where one of `texts` occurs, in the order of the text; the
// places of one text do not overlap. Empty texts are passed over.
std::vector<TextMatch> FindInBlocks(const std::vector<TextBlock>& blocks,
                                    const std::vector<std::string>& texts);

}  // namespace artctl
