#include "text_layout.h"

#include <algorithm>

#include "../gdi/text_render.h"

namespace artctl {

std::string EncodeUtf8(std::u32string_view text) {
  std::string out;
  for (const char32_t c : text) {
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (c >> 18)));
      out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

TextLayout::TextLayout(const std::vector<TextBlock>& blocks, const gdi::FontInstance& font,
                       int width, int height)
    : LineStep(std::max(1, font.Metrics().tmHeight)) {
  const int gap = LineStep / kParagraphGapDivisor;
  int paragraph = 0;
  int page = 0;
  int y = 0;
  bool pageEmpty = true;
  // A new paragraph (or the icon line that opens it) gets the gap, unless it starts a page.
  const auto place = [&](LaidOutLine line, bool opensParagraph) {
    int top = pageEmpty ? 0 : y + (opensParagraph ? gap : 0);
    if (!pageEmpty && top + LineStep > height) {
      ++page;
      top = 0;
    }
    line.Page = page;
    line.Y = top;
    y = top + LineStep;
    pageEmpty = false;
    Laid.push_back(std::move(line));
  };

  bool afterIcon = false;
  int icon = 0;  // the icon lines in front of a paragraph count as its characters 0, 1, ...
  for (const TextBlock& block : blocks) {
    if (!block.Icon.empty()) {
      LaidOutLine line;
      line.Icon = block.Icon;
      line.Text = block.Text;
      line.Paragraph = paragraph;
      line.Offset = icon++;
      place(std::move(line), !afterIcon);
      afterIcon = true;
      continue;
    }
    icon = 0;
    const std::u32string text = gdi::DecodeText(block.Text.c_str(), -1);
    bool first = true;
    for (const gdi::TextLine& piece : gdi::BreakLines(font, text, width, true, false)) {
      LaidOutLine line;
      line.Text =
          EncodeUtf8(std::u32string_view(text).substr(piece.Begin, piece.End - piece.Begin));
      line.Paragraph = paragraph;
      line.Offset = static_cast<int>(piece.Begin);
      place(std::move(line), first && !afterIcon);
      first = false;
    }
    afterIcon = false;
    ++paragraph;
  }
  Pages = page + 1;
  Paragraphs = paragraph;
}

int TextLayout::PageOf(const TextPosition& position) const {
  // A position in a paragraph of text means its text, not the icon lines in front of it; the
  // icon lines after the last paragraph are a paragraph of their own.
  const bool inText = position.Paragraph < Paragraphs;
  int page = 0;
  for (const LaidOutLine& line : Laid) {
    if (line.Paragraph > position.Paragraph) break;
    if (line.Paragraph == position.Paragraph && !line.Icon.empty() && inText) continue;
    if (line.Paragraph == position.Paragraph && line.Offset > position.Offset) break;
    page = line.Page;
  }
  return page;
}

TextPosition TextLayout::PageStart(int page) const {
  for (const LaidOutLine& line : Laid) {
    if (line.Page == page) return {line.Paragraph, line.Offset};
  }
  return {};
}

std::string TextLayout::PageText(int page) const {
  std::string text;
  for (const LaidOutLine& line : Laid) {
    if (line.Page != page) continue;
    if (!line.Icon.empty()) text += "[" + line.Icon + "] ";
    text += line.Text + "\n";
  }
  return text;
}

}  // namespace artctl
