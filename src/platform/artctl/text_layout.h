// The layout of an article's text in a column: its blocks (paragraphs, and media icon lines in
// front of them) broken into word-wrapped lines and the lines gathered into pages of the
// column's height. Positions in the text are a paragraph and a character in it.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "../gdi/font_engine.h"

namespace artctl {

// A place in an article's text: the paragraph (0 is the first of the body) and the character
// in it (0 is its first; characters, not bytes, for text beyond ASCII).
struct TextPosition {
  int Paragraph = 0;
  int Offset = 0;
};

// One block of text: a paragraph, or (with a non-empty Icon) a media icon line whose label is
// Text. An icon line belongs to the paragraph after it (the icon lines after the last paragraph
// to the paragraph number after the last), at the character given by its place among them.
struct TextBlock {
  std::string Text;
  std::string Icon;  // the media type code an icon line shows
};

struct LaidOutLine {
  std::string Text;  // UTF-8
  std::string Icon;  // non-empty: an icon line
  int Paragraph = 0;
  int Offset = 0;  // characters of the paragraph before this line
  int Page = 0;
  int Y = 0;  // top of the line in its page
};

// The layout is made as far as it is asked for: showing a page lays the text out up to the end
// of that page, so that opening a long article costs its first page only. Each part is laid out
// as the whole would be, so the pages are the same whatever is asked for first.
class TextLayout {
 public:
  // Space above every paragraph but the first of a page, in parts of a line height.
  static constexpr int kParagraphGapDivisor = 2;
  // Width of the icon tag in front of an icon line's label.
  static constexpr int kIconWidth = 42;

  TextLayout() = default;
  // Lays `blocks` out in a column `width` wide whose pages are `height` high. Every page holds
  // at least one line, and there is always one page, empty for no text. This form lays out the
  // whole text at once.
  TextLayout(const std::vector<TextBlock>& blocks, const gdi::FontInstance& font, int width,
             int height);
  // The same, laid out as far as asked for, for blocks and a font that the layout shares with
  // its owner; icon lines are left out unless `withIcons`.
  TextLayout(std::shared_ptr<const std::vector<TextBlock>> blocks, bool withIcons,
             std::shared_ptr<const gdi::FontInstance> font, int width, int height);

  // The whole layout: these lay out all the text.
  int PageCount() const;
  const std::vector<LaidOutLine>& Lines() const;

  int LineHeight() const { return LineStep; }
  // Whether there is a page `page` (0 is the first, which is always there).
  bool HasPage(int page) const;
  // The lines of the page, in order (none for a page that is not there).
  std::span<const LaidOutLine> PageLines(int page) const;
  // The page that shows the position; a paragraph after the last (and after the icon lines that
  // follow it) shows the last page, and an offset beyond its paragraph the paragraph's last line.
  int PageOf(const TextPosition& position) const;
  // The position of the first character on the page.
  TextPosition PageStart(int page) const;
  // The text of the page's lines, one line each (icon lines as "[CODE] label").
  std::string PageText(int page) const;

 private:
  // Lays out the next block shown; false when there is none left.
  bool LayOutNextBlock() const;
  // Lays out blocks until the last line laid out satisfies `enough`, or all of them.
  template <class Enough>
  void LayOutUntil(Enough enough) const;
  void Place(LaidOutLine line, bool opensParagraph) const;

  std::shared_ptr<const std::vector<TextBlock>> Blocks;
  bool WithIcons = true;
  std::shared_ptr<const gdi::FontInstance> SharedFont;
  const gdi::FontInstance* Font = nullptr;
  int Width = 1;
  int Height = 1;
  int LineStep = 1;
  int Paragraphs = 0;  // of text, in all the blocks shown

  // How far the layout has come.
  mutable std::vector<LaidOutLine> Laid;
  mutable std::size_t NextBlock = 0;
  mutable int Paragraph = 0;
  mutable int Page = 0;
  mutable int Y = 0;
  mutable bool PageEmpty = true;
  mutable bool AfterIcon = false;
  mutable int Icon = 0;  // the icon lines in front of a paragraph count as its characters 0, 1, ...
};

}  // namespace artctl
