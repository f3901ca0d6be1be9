#include "artctl/text_layout.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "gdi/font.h"

namespace {

using artctl::TextBlock;
using artctl::TextLayout;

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
  const TextLayout layout({{"one two three four five six", {}}}, Font(), 30, 3);
  ASSERT_GT(layout.PageCount(), 1);
  for (const auto& line : layout.Lines()) EXPECT_EQ(line.Y, 0) << line.Text;
  EXPECT_EQ(layout.PageCount(), static_cast<int>(layout.Lines().size()));
}

TEST(TextLayout, LinesKnowTheirParagraphAndOffset) {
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

}  // namespace
