// The layout of an article's text in a column: its blocks (paragraphs, and media icon lines in
// front of them) broken into word-wrapped lines and the lines gathered into pages of the
// column's height. Positions in the text are a paragraph and a character in it.
#pragma once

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

class TextLayout {
 public:
  // Space above every paragraph but the first of a page, in parts of a line height.
  static constexpr int kParagraphGapDivisor = 2;
  // Width of the icon tag in front of an icon line's label.
  static constexpr int kIconWidth = 42;

  TextLayout() = default;
  // Lays `blocks` out in a column `width` wide whose pages are `height` high. Every page holds
  // at least one line, and there is always one page, empty for no text.
  TextLayout(const std::vector<TextBlock>& blocks, const gdi::FontInstance& font, int width,
             int height);

  int PageCount() const { return Pages; }
  int LineHeight() const { return LineStep; }
  const std::vector<LaidOutLine>& Lines() const { return Laid; }
  // The page that shows the position; a paragraph after the last (and after the icon lines that
  // follow it) shows the last page, and an offset beyond its paragraph the paragraph's last line.
  int PageOf(const TextPosition& position) const;
  // The position of the first character on the page.
  TextPosition PageStart(int page) const;
  // The text of the page's lines, one line each (icon lines as "[CODE] label").
  std::string PageText(int page) const;

 private:
  std::vector<LaidOutLine> Laid;
  int Pages = 1;
  int Paragraphs = 0;  // of text
  int LineStep = 1;
};

// UTF-8 for a run of code points.
std::string EncodeUtf8(std::u32string_view text);

}  // namespace artctl
