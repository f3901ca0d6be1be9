// A line of the host's lists too wide for the list: cut after a whole word, with an ellipsis,
// as the search results' lines of context are.
#include <gtest/gtest.h>

#include <string>

#include "list_box.h"
#include "platform/gdi/font.h"
#include "platform/gdi/memory_dc.h"

namespace {

// The length passed is in bytes, so a letter or dash that UTF-8 stores in several bytes is
// measured whole.
int WidthOf(const TDC& dc, const std::string& text) {
  TSize extent;
  dc.GetTextExtentPoint(text.c_str(), static_cast<int>(text.size()), extent);
  return static_cast<int>(extent.cx);
}

TEST(ListLines, ALineTooWideEndsAfterItsLastWholeWordWithAnEllipsis) {
  TMemoryDC dc;
  const TFont font("MS Sans Serif", -13);
  // Selected before any measuring, since the widths in the cases and the fitting itself both
  // depend on the font in the DC.
  dc.SelectObject(font);
  const std::string context = "Volcanoes  \u2014  ...which molten rock, gases and ash escape";
  const int wide = WidthOf(dc, context);
  const struct {
    const char* Case;
    std::string Line;
    // Taken from measured text: one unit less than "rock, gases…" needs forces the cut back to
    // "rock…", while the exact width of "Donau…" must still fit.
    int Width;
    std::string Shown;
  } cases[] = {
      {"a line that fits", context, wide, context},
      {"cut between words, the comma dropped", context,
       WidthOf(dc, "Volcanoes  \u2014  ...which molten rock, gases\u2026") - 1,
       "Volcanoes  \u2014  ...which molten rock\u2026"},
      {"one word that does not fit", "Donaueschingen", WidthOf(dc, "Donau\u2026"), "Donau\u2026"},
      {"letters of another script", "\u0158\u00edjen \u017elut\u00fd k\u016f\u0148",
       WidthOf(dc, "\u0158\u00edjen \u017elut\u00fd\u2026") - 1, "\u0158\u00edjen\u2026"},
  };
  for (const auto& c : cases) {
    const std::string shown = FittedLine(dc, c.Line, c.Width);
    EXPECT_EQ(shown, c.Shown) << c.Case;
    // The ellipsis counts towards the limit too.
    EXPECT_LE(WidthOf(dc, shown), c.Width) << c.Case;
  }
  // The font is destroyed before the DC, being declared after it, so it is deselected first.
  dc.RestoreFont();
}

}  // namespace
