/*
 * Breaks blocks into lines and puts them on pages, block by block and only as far as a query
 * needs. LayOutNextBlock takes the next block and Place gives each of its lines a page and a top;
 * most queries go through LayOutUntil, which stops once later blocks cannot change the answer. The
 * progress fields are mutable, so even const queries move the layout on. A span from PageLines
 * points into the growing vector of lines and must not be kept across a query that may lay out
 * more.
 */
#include "text_layout.h"

#include <algorithm>

#include "../base/utf8.h"
#include "../gdi/text_render.h"

namespace artctl {

// The other constructor gets no font, so LineStep is set here before the first block is laid out.
// Once all blocks are used up, later queries return before they would need the font.
TextLayout::TextLayout(const std::vector<TextBlock>& blocks, const gdi::FontInstance& font,
                       int width, int height)
    : TextLayout(std::make_shared<const std::vector<TextBlock>>(blocks), true, nullptr, width,
                 height) {
  Font = &font;
  LineStep = std::max(1, font.Metrics().tmHeight);
  while (LayOutNextBlock()) {
  }
  Font = nullptr;  // the caller's: not kept
}

TextLayout::TextLayout(std::shared_ptr<const std::vector<TextBlock>> blocks, bool withIcons,
                       std::shared_ptr<const gdi::FontInstance> font, int width, int height)
    : Blocks(std::move(blocks)),
      WithIcons(withIcons),
      SharedFont(std::move(font)),
      Font(SharedFont.get()),
      Width(width),
      Height(height),
      LineStep(Font ? std::max(1, Font->Metrics().tmHeight) : 1) {
  // Counted up front because PageOf needs the number before the whole text is laid out.
  for (const TextBlock& block : *Blocks) {
    if (block.Icon.empty()) ++Paragraphs;
  }
}

// A new paragraph (or the icon line that opens it) gets the gap, unless it starts a page.
void TextLayout::Place(LaidOutLine line, bool opensParagraph) const {
  // With a line step of 16 and a height of 40 the gap is 8: after a line at 0, a new paragraph
  // starts at 24, ends at 40 and still fits, and the next line opens a page. PageEmpty holds only
  // until the very first line, which is placed even if it is higher than the page.
  const int gap = LineStep / kParagraphGapDivisor;
  int top = PageEmpty ? 0 : Y + (opensParagraph ? gap : 0);
  if (!PageEmpty && top + LineStep > Height) {
    ++Page;
    top = 0;
  }
  line.Page = Page;
  line.Y = top;
  Y = top + LineStep;
  PageEmpty = false;
  Laid.push_back(std::move(line));
}

bool TextLayout::LayOutNextBlock() const {
  while (NextBlock < Blocks->size() && !WithIcons && !(*Blocks)[NextBlock].Icon.empty())
    ++NextBlock;
  if (NextBlock >= Blocks->size()) return false;
  const TextBlock& block = (*Blocks)[NextBlock++];
  if (!block.Icon.empty()) {
    LaidOutLine line;
    line.Icon = block.Icon;
    line.Text = block.Text;
    line.Paragraph = Paragraph;
    line.Offset = Icon++;
    // Only the first icon line of a run gets the gap; the others and the paragraph after them
    // follow closely.
    Place(std::move(line), !AfterIcon);
    AfterIcon = true;
    return true;
  }
  Icon = 0;
  const std::u32string text = gdi::DecodeText(block.Text.c_str(), -1);
  bool first = true;
  for (const gdi::TextLine& piece : gdi::BreakLines(*Font, text, Width, true, false)) {
    LaidOutLine line;
    line.Text =
        base::EncodeUtf8(std::u32string_view(text).substr(piece.Begin, piece.End - piece.Begin));
    line.Paragraph = Paragraph;
    line.Offset = static_cast<int>(piece.Begin);
    Place(std::move(line), first && !AfterIcon);
    first = false;
  }
  AfterIcon = false;
  ++Paragraph;
  return true;
}

template <class Enough>
void TextLayout::LayOutUntil(Enough enough) const {
  // back() needs a line to look at, hence the test for none. Blocks are laid out whole, so this
  // may run past the point asked for.
  while ((Laid.empty() || !enough(Laid.back())) && LayOutNextBlock()) {
  }
}

int TextLayout::PageCount() const {
  while (LayOutNextBlock()) {
  }
  return Page + 1;
}

const std::vector<LaidOutLine>& TextLayout::Lines() const {
  PageCount();
  return Laid;
}

bool TextLayout::HasPage(int page) const {
  LayOutUntil([page](const LaidOutLine& line) { return line.Page >= page; });
  return page == 0 || (page > 0 && page <= Page);
}

std::span<const LaidOutLine> TextLayout::PageLines(int page) const {
  // Only a line on a later page proves that this page is complete.
  LayOutUntil([page](const LaidOutLine& line) { return line.Page > page; });
  const auto byPage = [](const LaidOutLine& line, int p) { return line.Page < p; };
  // Place never lowers the page number, so the lines are sorted by page and can be searched by
  // halves.
  const auto from = std::lower_bound(Laid.begin(), Laid.end(), page, byPage);
  const auto to = std::lower_bound(from, Laid.end(), page + 1, byPage);
  return {from, to};
}

int TextLayout::PageOf(const TextPosition& position) const {
  // A position in a paragraph of text means its text, not the icon lines in front of it; the
  // icon lines after the last paragraph are a paragraph of their own.
  LayOutUntil([&position](const LaidOutLine& line) { return line.Paragraph > position.Paragraph; });
  const bool inText = position.Paragraph < Paragraphs;
  int page = 0;
  for (const LaidOutLine& line : Laid) {
    if (line.Paragraph > position.Paragraph) break;
    if (line.Paragraph == position.Paragraph && !line.Icon.empty() && inText) continue;
    // The last line that starts at or before the offset holds it: with lines starting at 0, 40 and
    // 80, offset 50 is in the second.
    if (line.Paragraph == position.Paragraph && line.Offset > position.Offset) break;
    page = line.Page;
  }
  return page;
}

TextPosition TextLayout::PageStart(int page) const {
  const std::span<const LaidOutLine> lines = PageLines(page);
  return lines.empty() ? TextPosition{}
                       : TextPosition{lines.front().Paragraph, lines.front().Offset};
}

std::string TextLayout::PageText(int page) const {
  std::string text;
  for (const LaidOutLine& line : PageLines(page)) {
    if (!line.Icon.empty()) text += "[" + line.Icon + "] ";
    text += line.Text + "\n";
  }
  return text;
}

}  // namespace artctl
