/*
 * Works out which characters lie between two places and cuts them from the blocks. Everything
 * rests on the order of TextPosition: Begin and End sort anchor and caret, InParagraph makes a
 * range for one paragraph of them, and SelectedText joins those ranges. Offsets count characters,
 * so they are converted to bytes before UTF-8 text is cut.
 */
#include "text_selection.h"

#include <algorithm>
#include <limits>

#include "../base/utf8.h"

namespace artctl {
namespace {

// The text of paragraph `paragraph`, or null when there is none.
const std::string* Paragraph(const std::vector<TextBlock>& blocks, int paragraph) {
  int index = 0;
  for (const TextBlock& block : blocks) {
    if (!block.Icon.empty()) continue;
    if (index++ == paragraph) return &block.Text;
  }
  return nullptr;
}

bool IsWordCharacter(char32_t c) {
  if (c >= 0x80) return c != 0xA0 && !(c >= 0x2000 && c <= 0x206F);  // no blanks, no punctuation
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// An apostrophe or a hyphen with word characters on both sides belongs to the word.
bool InWord(const std::u32string& text, std::size_t at) {
  if (IsWordCharacter(text[at])) return true;
  // In "don't" the apostrophe belongs to the word, after "dogs" it does not. Two hyphens in a row
  // join nothing, since each has a neighbour that is no word character.
  const bool joiner = text[at] == U'\'' || text[at] == U'-' || text[at] == U'\u2019';
  return joiner && at > 0 && at + 1 < text.size() && IsWordCharacter(text[at - 1]) &&
         IsWordCharacter(text[at + 1]);
}

}  // namespace

bool operator<(const TextPosition& a, const TextPosition& b) {
  return a.Paragraph != b.Paragraph ? a.Paragraph < b.Paragraph : a.Offset < b.Offset;
}

bool operator==(const TextPosition& a, const TextPosition& b) {
  return a.Paragraph == b.Paragraph && a.Offset == b.Offset;
}

bool TextSelection::Empty() const { return Anchor == Caret; }

TextPosition TextSelection::Begin() const { return Caret < Anchor ? Caret : Anchor; }

TextPosition TextSelection::End() const { return Caret < Anchor ? Anchor : Caret; }

bool TextSelection::InParagraph(int paragraph, int& from, int& to) const {
  const TextPosition begin = Begin();
  const TextPosition end = End();
  if (Empty() || paragraph < begin.Paragraph || paragraph > end.Paragraph) return false;
  // From character 5 of paragraph 1 to character 2 of paragraph 3, the ranges are 5 to the largest
  // int, 0 to the largest int, and 0 to 2. The length is not known here, so callers must clip
  // `to`.
  from = paragraph == begin.Paragraph ? begin.Offset : 0;
  to = paragraph == end.Paragraph ? end.Offset : std::numeric_limits<int>::max();
  return from < to;
}

std::string SelectedText(const std::vector<TextBlock>& blocks, const TextSelection& selection) {
  std::string text;
  const TextPosition begin = selection.Begin();
  const TextPosition end = selection.End();
  for (int p = begin.Paragraph; !selection.Empty() && p <= end.Paragraph; ++p) {
    const std::string* paragraph = Paragraph(blocks, p);
    if (!paragraph) break;
    // Added before the range is tested, so a selection that ends at the very start of a paragraph
    // still keeps the line break before it.
    if (p > begin.Paragraph) text += "\n";
    int from = 0, to = 0;
    if (!selection.InParagraph(p, from, to)) continue;
    const int characters = base::CharactersIn(*paragraph, paragraph->size());
    // Both ends are clipped to the paragraph, as `to` may be the largest int; a start beyond the
    // end yields an empty piece.
    const std::size_t first = base::BytesOf(*paragraph, std::min(from, characters));
    const std::size_t last = base::BytesOf(*paragraph, std::min(to, characters));
    text += paragraph->substr(first, last - first);
  }
  return text;
}

TextSelection WordAt(const std::vector<TextBlock>& blocks, int paragraph, int offset) {
  TextSelection word{{paragraph, offset}, {paragraph, offset}};
  const std::string* text = Paragraph(blocks, paragraph);
  if (!text) return word;
  const std::u32string characters = base::DecodeUtf8(*text);
  auto at = static_cast<std::size_t>(std::max(0, offset));
  // A place just after a word's last character is in that word.
  if (at > 0 && at <= characters.size() && (at == characters.size() || !InWord(characters, at)))
    --at;
  // In "a, b" offset 1 has stepped back onto the "a" and goes on; offset 2 has stepped back onto
  // the comma and gives an empty selection.
  if (at >= characters.size() || !InWord(characters, at)) return word;
  std::size_t begin = at, end = at + 1;
  while (begin > 0 && InWord(characters, begin - 1)) --begin;
  while (end < characters.size() && InWord(characters, end)) ++end;
  word.Anchor.Offset = static_cast<int>(begin);
  word.Caret.Offset = static_cast<int>(end);
  return word;
}

}  // namespace artctl
