/*
 * Checks how blocks of text and icons are broken into lines and pages of a given width and height.
 * The first tests build small layouts and compare lines, offsets and page numbers with values
 * worked out by hand. The last one builds random blocks, lays them out once in full as the
 * reference, and holds layouts made from a shared block list against it page by page. All of them
 * measure with the same kind of font, so line breaks depend on real glyph widths.
 */
#include "artctl/text_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "gdi/font.h"

namespace {

using artctl::TextBlock;
using artctl::TextLayout;

// The font is static because the reference handed out points into it and must outlive every layout
// built on it.
const gdi::FontInstance& Font() {
  static const TFont font("MS Sans Serif", -13);
  return *font.Instance();
}

TEST(TextLayout, NoTextIsOneEmptyPage) {
  const TextLayout layout({}, Font(), 200, 100);
  EXPECT_EQ(layout.PageCount(), 1);
  EXPECT_EQ(layout.PageText(0), "");
  EXPECT_EQ(layout.PageOf({5, 5}), 0);
}

TEST(TextLayout, PageLowerThanALineStillHoldsOneLine) {
  // A page height of 3 is less than one line, so each line lands on a page of its own at Y 0 and
  // the page count equals the line count. More than one page is required first, or the loop would
  // prove little.
  const TextLayout layout({{"one two three four five six", {}}}, Font(), 30, 3);
  ASSERT_GT(layout.PageCount(), 1);
  for (const auto& line : layout.Lines()) EXPECT_EQ(line.Y, 0) << line.Text;
  EXPECT_EQ(layout.PageCount(), static_cast<int>(layout.Lines().size()));
}

TEST(TextLayout, LinesKnowTheirParagraphAndOffset) {
  // The width just fits the wider of the two halves, so the first paragraph must break after
  // "beta"; "gamma" then starts at offset 11 (5 + 1 + 4 + 1). The icon line carries paragraph 1,
  // the number of the text that follows it, because icon blocks are not counted as paragraphs.
  const TextLayout layout({{"alpha beta gamma delta", {}}, {"PIC", "PIC"}, {"omega", {}}}, Font(),
                          std::max(Font().Width(U"alpha beta"), Font().Width(U"gamma delta")) + 1,
                          1000);
  std::string seen;
  for (const auto& line : layout.Lines()) {
    seen += std::to_string(line.Paragraph) + ":" + std::to_string(line.Offset) + ":" + line.Icon +
            ":" + line.Text + "|";
  }
  EXPECT_EQ(seen, "0:0::alpha beta|0:11::gamma delta|1:0:PIC:PIC|1:0::omega|");
}

// A layout made as far as it is asked for gives the pages of the whole layout, whatever is asked
// first: pages in order, a position deep in the text, or the page count.
TEST(TextLayout, PartLayoutsGiveThePagesOfTheWholeLayout) {
  // A fixed seed gives the same blocks on each run, so a failure can be repeated.
  std::mt19937 random(17);
  const std::vector<std::string> words = {"a",   "river",   "of", "Europe", "flows",  "through",
                                          "ten", "nations", "to", "the",    "Black",  "Sea,",
                                          "its", "delta",   "is", "wide.",  "Vienna", "Budapest"};
  auto blocks = std::make_shared<std::vector<TextBlock>>();
  for (int i = 0; i < 120; ++i) {
    if (random() % 4 == 0) blocks->push_back({"Picture " + std::to_string(i), "PIC"});
    std::string paragraph;
    // The loop runs down to and including 0, so a paragraph has 1 to 60 words and is never empty.
    for (int w = static_cast<int>(random() % 60); w >= 0; --w)
      paragraph += (paragraph.empty() ? "" : " ") + words[random() % words.size()];
    blocks->push_back({paragraph, {}});
  }
  const auto font = TFont("MS Sans Serif", -13).Instance();
  struct Order {
    const char* Name;
    std::function<void(const TextLayout&)> AskFirst;
  };
  const Order orders[] = {
      {"pages in order", [](const TextLayout&) {}},
      {"a position deep in the text",
       [](const TextLayout& l) {
         l.PageOf({90, 3});
       }},
      {"the page count", [](const TextLayout& l) { l.PageCount(); }},
      {"a late page", [](const TextLayout& l) { l.PageText(20); }},
  };
  for (const bool icons : {true, false}) {
    // The reference layout gets a list already stripped of icon blocks, while the part layout gets
    // the full list and the flag; both must come to the same pages.
    std::vector<TextBlock> shown;
    for (const TextBlock& block : *blocks) {
      if (icons || block.Icon.empty()) shown.push_back(block);
    }
    const TextLayout whole(shown, *font, 180, 150);
    // Page 20 has to exist, as one of the orders asks for it first.
    ASSERT_GT(whole.PageCount(), 20);
    for (const Order& order : orders) {
      const TextLayout part(blocks, icons, font, 180, 150);
      order.AskFirst(part);
      const std::string where = std::string(order.Name) + (icons ? " with icons" : "");
      // Goes one page past the end on purpose: there HasPage must turn false, and text and start
      // must still agree with the reference.
      for (int page = 0; page <= whole.PageCount(); ++page) {
        ASSERT_EQ(part.HasPage(page), page < whole.PageCount()) << where << ", page " << page;
        ASSERT_EQ(part.PageText(page), whole.PageText(page)) << where << ", page " << page;
        const artctl::TextPosition a = part.PageStart(page), b = whole.PageStart(page);
        ASSERT_TRUE(a.Paragraph == b.Paragraph && a.Offset == b.Offset) << where << ", " << page;
      }
      // A new layout for each question makes PageOf the first thing asked of it. The steps of 7
      // end on 119, the last paragraph, and offset 1000 lies beyond any paragraph, since 60 words
      // of at most 8 letters make 539 characters.
      for (int paragraph = 0; paragraph < 125; paragraph += 7)
        for (int offset : {0, 40, 1000})
          ASSERT_EQ(TextLayout(blocks, icons, font, 180, 150).PageOf({paragraph, offset}),
                    whole.PageOf({paragraph, offset}))
              << where << ", paragraph " << paragraph << " offset " << offset;
      ASSERT_EQ(part.PageCount(), whole.PageCount()) << where;
    }
  }
}

}  // namespace
