/*
 * Draws short strings on small white canvases through a device context and reads the pixels back,
 * so that placement, clipping, filling and line breaking are judged by where ink lands. A typical
 * test selects a TFont, sets modes and colours, draws, then compares the bounds of the ink with
 * extents measured through the same context; the font must be selected first, because the extents
 * depend on it. Font metrics and the choice of font file are checked without drawing. One test
 * changes the program-wide font directory and puts it back for the tests after it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "gdi/dc.h"
#include "gdi/font.h"
#include "gdi/muldiv.h"
#include "gdi_test_support.h"

using gdi_test::Canvas;
using gdi_test::Hex;

namespace {

// Pixels keep blue in the low byte, so kNavy is what TColor(0, 0, 128) leaves on the canvas.
constexpr Surface::Pixel kWhite = 0xFFFFFF, kNavy = 0x000080;

// Rectangles are compared as strings so that a failure prints all four edges. The underline test
// also relies on the left edge coming first, as in "(3, ".
std::string Describe(const TRect& r) {
  return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " +
         std::to_string(r.right) + ", " + std::to_string(r.bottom) + ")";
}

// ETO_OPAQUE fills the box whatever the background mode, and ETO_CLIPPED alone keeps the text
// inside it; the cases separate the two effects.
TEST(Text, ExtTextOutFillsAndClipsToItsRectangleAsAsked) {
  const TRect box(5, 5, 30, 20);
  struct Case {
    std::uint16_t Options;
    int BkMode;
    bool BoxFilled;
    bool InkBeyondBox;
  };
  const Case cases[] = {
      {ETO_OPAQUE | ETO_CLIPPED, OPAQUE, true, false},
      {ETO_CLIPPED, TRANSPARENT, false, false},
      {ETO_OPAQUE, TRANSPARENT, true, true},
      {0, TRANSPARENT, false, true},
  };
  TFont font("MS Sans Serif", -13);
  for (const Case& c : cases) {
    Canvas canvas(80, 30);
    canvas.Dc.SelectObject(font);
    canvas.Dc.SetBkMode(c.BkMode);
    canvas.Dc.SetBkColor(TColor(0, 0, 128));
    canvas.Dc.SetTextColor(TColor::LtRed);
    // Ten W's are far wider than the 25 columns of the box, so without clipping they must run past
    // its right edge. The length -1 means that the text ends at its zero byte.
    canvas.Dc.ExtTextOut(7, 6, c.Options, &box, "WWWWWWWWWW", -1);
    const std::string what = "options " + std::to_string(c.Options);
    // The text starts at (7, 6), so the corner pixel (5, 5) can be coloured only by a fill of the
    // box.
    EXPECT_EQ(Hex(canvas.At(box.left, box.top)), Hex(c.BoxFilled ? kNavy : kWhite)) << what;
    // Right and bottom edges are exclusive: the last pixel of the box is (29, 19).
    EXPECT_EQ(Hex(canvas.At(box.right - 1, box.bottom - 1)), Hex(c.BoxFilled ? kNavy : kWhite))
        << what;
    EXPECT_FALSE(canvas.Ink(kWhite, box).IsEmpty()) << what << ": no text inside the box";
    const TRect beyond(box.right, 0, 80, 30);
    EXPECT_EQ(canvas.Ink(kWhite, beyond).IsEmpty(), !c.InkBeyondBox)
        << what << ": ink beyond the box at " << Describe(canvas.Ink(kWhite, beyond));
    // Vertically the letters fit the box even when unclipped, so the rows above and below stay
    // white in all four cases. In the first case, clipping must hold back the opaque text cells
    // too.
    EXPECT_TRUE(canvas.Ink(kWhite, TRect(0, 0, 80, box.top)).IsEmpty()) << what;
    EXPECT_TRUE(canvas.Ink(kWhite, TRect(0, box.bottom, 80, 30)).IsEmpty()) << what;
  }
}

// No background mode is set here, so the test also relies on a new canvas starting in opaque mode.
// The filled area must be exactly the measured extent, with no gap between the two cells.
TEST(Text, OpaqueModeFillsTheTextCellsWithTheBackgroundColour) {
  TFont font("MS Sans Serif", -13);
  Canvas canvas(60, 30);
  canvas.Dc.SelectObject(font);
  canvas.Dc.SetBkColor(TColor(0, 0, 128));
  canvas.Dc.TextOut(4, 4, "Ab", -1);
  const TSize extent = canvas.Dc.GetTextExtent("Ab", -1);
  EXPECT_EQ(Describe(canvas.Ink()), Describe(TRect(TPoint(4, 4), extent)));
  // An "A" leaves the top left corner of its cell bare, so the background shows there.
  EXPECT_EQ(Hex(canvas.At(4, 4)), Hex(kNavy));
}

TEST(Text, ExtentAgreesWithTheInk) {
  struct Case {
    const char* Face;
    int Height;
    int Weight;
    const char* Text;
  };
  const Case cases[] = {
      {"MS Sans Serif", -13, FW_NORMAL, "Timeline of the World"},
      {"MS Sans Serif", -18, FW_BOLD, "Mount Everest"},
      {"Times New Roman", 20, FW_NORMAL, "Hydrogen (H)"},
      {"Courier New", -12, FW_NORMAL, "1066 AD"},
  };
  for (const Case& c : cases) {
    TFont font(c.Face, c.Height, 0, 0, 0, c.Weight);
    Canvas canvas(300, 60);
    canvas.Dc.SelectObject(font);
    canvas.Dc.SetBkMode(TRANSPARENT);
    canvas.Dc.TextOut(10, 10, c.Text);
    TSize extent;
    ASSERT_TRUE(canvas.Dc.GetTextExtentPoint(c.Text, -1, extent));
    // Antialiasing may reach one column past the cell (the bar of a "T").
    const TRect cell(9, 10, 10 + extent.cx + 1, 10 + extent.cy);
    const TRect ink = canvas.Ink();
    // The intersection equals the ink only if the ink lies wholly within the cell.
    EXPECT_EQ(Describe(ink & cell), Describe(ink)) << c.Text << ": ink outside " << Describe(cell);
    // The slack of 3 includes the extra column: with an extent of 100 the cell ends at 111, so the
    // ink must reach at least 108, two short of the true end at 110. That leaves room for the
    // blank margin of the last letter.
    EXPECT_LE(cell.right - ink.right, 3) << c.Text << ": extent wider than the ink";
    EXPECT_LE(ink.left - cell.left, 3) << c.Text;
    TEXTMETRIC metrics;
    ASSERT_TRUE(canvas.Dc.GetTextMetrics(metrics));
    // The height of an extent comes from the font, not from the letters drawn, so a text without
    // descenders is as tall as any other.
    EXPECT_EQ(extent.cy, metrics.tmHeight) << c.Text;
  }
}

// A negative height excludes the internal leading and a positive one includes it, so -13 gives a
// cell taller than 13 while 16 gives a cell of exactly 16.
TEST(Text, FontHeightIsCharacterHeightWhenNegativeAndCellHeightWhenPositive) {
  for (const int height : {-9, -13, -18, -21, -40}) {
    const TEXTMETRIC m = TFont("MS Sans Serif", height).GetTextMetrics();
    EXPECT_EQ(m.tmHeight - m.tmInternalLeading, -height) << "height " << height;
  }
  for (const int height : {10, 16, 23, 48}) {
    const TEXTMETRIC m = TFont("MS Sans Serif", height).GetTextMetrics();
    EXPECT_EQ(m.tmHeight, height) << "height " << height;
    EXPECT_EQ(m.tmAscent + m.tmDescent, height) << "height " << height;
  }
  // The main article's title at 16 points on a 96 dpi device.
  const TEXTMETRIC title =
      TFont("MS Sans Serif", MulDiv(-16, 96, 72), 0, 0, 0, FW_BOLD).GetTextMetrics();
  // 16 * 96 / 72 is 21.33, which MulDiv rounds to 21, keeping the sign that asks for a character
  // height.
  EXPECT_EQ(title.tmHeight - title.tmInternalLeading, 21);
  EXPECT_GT(TFont("MS Sans Serif").GetTextMetrics().tmHeight, 0) << "height 0 takes a default";
}

// Bold starts at FW_SEMIBOLD, which is 600, so 599 still takes the regular file. Case in the face
// name is ignored, and an unknown or empty face falls back to the sans family while keeping the
// weight asked for.
TEST(Text, WeightAndSlantChooseTheFontFile) {
  struct Case {
    const char* Face;
    int Weight;
    bool Italic;
    const char* File;
  };
  const Case cases[] = {
      {"MS Sans Serif", FW_NORMAL, false, "DejaVuSans.ttf"},
      {"ms sans serif", 599, false, "DejaVuSans.ttf"},
      {"MS Sans Serif", FW_SEMIBOLD, false, "DejaVuSans-Bold.ttf"},
      {"MS Sans Serif", FW_BOLD, false, "DejaVuSans-Bold.ttf"},
      {"MS Sans Serif", FW_NORMAL, true, "DejaVuSans-Oblique.ttf"},
      {"MS Sans Serif", FW_BOLD, true, "DejaVuSans-BoldOblique.ttf"},
      {"No Such Face", FW_NORMAL, false, "DejaVuSans.ttf"},
      {"", FW_BOLD, false, "DejaVuSans-Bold.ttf"},
      {"Times New Roman", FW_NORMAL, false, "DejaVuSerif.ttf"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(gdi::FontFileFor(c.Face, c.Weight, c.Italic), gdi::FontDirectory() + "/" + c.File)
        << c.Face << " " << c.Weight << (c.Italic ? " italic" : "");
}

TEST(Text, BoldTextHasMoreInkThanRegular) {
  const auto inkCount = [](int weight) {
    TFont font("MS Sans Serif", -14, 0, 0, 0, weight);
    Canvas canvas(120, 30);
    canvas.Dc.SelectObject(font);
    canvas.Dc.SetBkMode(TRANSPARENT);
    canvas.Dc.TextOut(2, 2, "Illinois");
    // For grey pixels the comparison of whole values is a comparison of brightness: 0x7F7F7F
    // counts as dark, 0x808080 does not. Faint antialiased edges are thus left out of the count.
    int dark = 0;
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 120; ++x) dark += canvas.At(x, y) < 0x808080;
    return dark;
  };
  // Bold must have over a quarter more dark pixels: with 200 in the regular text, 250 is not
  // enough and 251 is. Multiplying first keeps the integer division from losing the fraction.
  EXPECT_GT(inkCount(FW_BOLD), inkCount(FW_NORMAL) * 5 / 4);
}

// The same word is drawn with and without the underline, so that ink under the baseline can be put
// down to the line alone.
TEST(Text, UnderlineRunsTheWidthOfTheTextBelowTheBaseline) {
  TFont plain("MS Sans Serif", -16);
  TFont underlined("MS Sans Serif", -16, 0, 0, 0, FW_NORMAL, 0, 0, 1);
  const TEXTMETRIC m = plain.GetTextMetrics();
  for (const TFont* font : {&plain, &underlined}) {
    Canvas canvas(80, 30);
    canvas.Dc.SelectObject(*font);
    canvas.Dc.SetBkMode(TRANSPARENT);
    canvas.Dc.TextOut(3, 3, "noon");
    const int width = canvas.Dc.GetTextExtent("noon", -1).cx;
    // The row at 3 + tmAscent is the first one under the baseline. It is skipped because round
    // letters such as "o" may dip slightly into it.
    const TRect below(0, 3 + m.tmAscent + 1, 80, 30);
    if (font == &plain) {
      EXPECT_TRUE(canvas.Ink(kWhite, below).IsEmpty()) << "no descenders in \"noon\"";
    } else {
      EXPECT_EQ(Describe(canvas.Ink(kWhite, below)).substr(0, 4), "(3, ")
          << Describe(canvas.Ink(kWhite, below));
      // The line spans the full advance width, including the blank margins beside the first and
      // last letters, so its right edge is exact and needs no tolerance.
      EXPECT_EQ(canvas.Ink(kWhite, below).right, 3 + width);
    }
  }
}

// The blank at a break is dropped and takes no part in centring, whereas the two blanks inside
// "Tree  Frogs" are kept and measured.
TEST(Text, DrawTextCentredWordBreakBreaksAtBlanksAndCentresEachLine) {
  TFont font("MS Sans Serif", -14, 0, 0, 0, FW_BOLD);
  Canvas canvas(200, 100);
  canvas.Dc.SelectObject(font);
  canvas.Dc.SetBkMode(TRANSPARENT);
  const int firstWidth = canvas.Dc.GetTextExtent("North American", -1).cx;
  const int lineHeight = canvas.Dc.GetTextExtent("N", -1).cy;
  const TRect rect(20, 5, 20 + firstWidth + 10, 95);  // "North American" fits, one more word not
  const int height =
      canvas.Dc.DrawText("North American Tree  Frogs", -1, rect, DT_CENTER | DT_WORDBREAK);
  // DrawText returns the height of the lines it laid out, not that of the rectangle, which has 90
  // rows here.
  EXPECT_EQ(height, 2 * lineHeight);
  const struct {
    const char* Text;
    int Top;
  } lines[] = {{"North American", 5}, {"Tree  Frogs", 5 + lineHeight}};
  for (const auto& line : lines) {
    const TRect ink = canvas.Ink(kWhite, TRect(0, line.Top, 200, line.Top + lineHeight));
    ASSERT_FALSE(ink.IsEmpty()) << line.Text;
    const int width = canvas.Dc.GetTextExtent(line.Text, -1).cx;
    // The rectangle is 10 wider than the first line, so that line starts 5 in, at 25. The
    // tolerances below allow for the blank margins of the outer letters.
    const int left = rect.left + (rect.Width() - width) / 2;
    EXPECT_NEAR(ink.left, left, 2) << line.Text;
    EXPECT_NEAR(ink.right, left + width, 3) << line.Text;
  }
  EXPECT_TRUE(canvas.Ink(kWhite, TRect(0, 5 + 2 * lineHeight, 200, 100)).IsEmpty())
      << "a third line";
}

// The rectangle is 30 columns wide: the first word overflows it but is not split, and "is" and
// "long" do not fit side by side, which makes three lines.
TEST(Text, DrawTextKeepsAWordWiderThanTheRectangleOnItsOwnClippedLine) {
  TFont font("MS Sans Serif", -13);
  Canvas canvas(120, 60);
  canvas.Dc.SelectObject(font);
  canvas.Dc.SetBkMode(TRANSPARENT);
  const TRect rect(10, 5, 40, 55);
  const int lineHeight = canvas.Dc.GetTextExtent("x", -1).cy;
  EXPECT_EQ(canvas.Dc.DrawText("Supercalifragilistic is long", -1, rect, DT_WORDBREAK),
            3 * lineHeight);
  // No flag asks for clipping here; DrawText confines its output to the rectangle by default.
  EXPECT_EQ(Describe(canvas.Ink() & rect), Describe(canvas.Ink())) << "ink outside the rectangle";
}

TEST(Text, DrawTextPlacesASingleLineInItsRectangle) {
  TFont font("MS Sans Serif", -13);
  const TRect rect(10, 10, 110, 50);
  struct Case {
    std::uint16_t Format;
    int Left;  // -1: centred
    int Top;   // -1: centred
  };
  // This canvas serves only to measure, so its size does not matter; the cases need the extent
  // before any canvas is drawn on.
  Canvas probe(1, 1);
  probe.Dc.SelectObject(font);
  const TSize extent = probe.Dc.GetTextExtent("Maps", -1);
  // Halving rounds down, so an odd pixel falls on the right or below: a text 33 wide in these 100
  // columns has 67 / 2 = 33 before it and starts at 43.
  const Case cases[] = {
      {DT_LEFT | DT_SINGLELINE, rect.left, rect.top},
      {DT_RIGHT | DT_SINGLELINE, rect.right - extent.cx, rect.top},
      {DT_CENTER | DT_VCENTER | DT_SINGLELINE, rect.left + (rect.Width() - extent.cx) / 2,
       rect.top + (rect.Height() - extent.cy) / 2},
      {DT_BOTTOM | DT_SINGLELINE, rect.left, rect.bottom - extent.cy},
  };
  for (const Case& c : cases) {
    Canvas canvas(120, 60);
    canvas.Dc.SelectObject(font);
    canvas.Dc.SetBkColor(TColor(0, 0, 128));  // opaque cells show where the text went
    canvas.Dc.SetBkMode(OPAQUE);
    canvas.Dc.DrawText("Maps", -1, rect, c.Format);
    EXPECT_EQ(Describe(canvas.Ink()), Describe(TRect(TPoint(c.Left, c.Top), extent)))
        << "format " << c.Format;
  }
}

// With DT_CALCRECT the rectangle is both input and output: its width limits the lines, then it
// shrinks to the widest one and its bottom is set from the height. Here the right edge goes from
// wide + 4 to wide, and the bottom from 0 to two lines.
TEST(Text, DrawTextCalcRectMeasuresWithoutDrawing) {
  TFont font("MS Sans Serif", -13);
  Canvas canvas(200, 100);
  canvas.Dc.SelectObject(font);
  const int wide = canvas.Dc.GetTextExtent("Volcanoes of", -1).cx;
  TRect rect(0, 0, wide + 4, 0);
  const int height =
      canvas.Dc.DrawText("Volcanoes of Iceland", -1, rect, DT_WORDBREAK | DT_CALCRECT);
  EXPECT_EQ(height, 2 * canvas.Dc.GetTextExtent("V", -1).cy);
  EXPECT_EQ(Describe(rect), Describe(TRect(0, 0, wide, height)));
  EXPECT_TRUE(canvas.Ink().IsEmpty());
}

// By default a single & is removed and underlines the next character, and && stands for one
// literal &. DT_NOPREFIX leaves every & as text.
TEST(Text, AmpersandMarksAMnemonicUnlessNoPrefix) {
  TFont font("MS Sans Serif", -13);
  const auto draw = [&](const char* text, std::uint16_t format) {
    auto canvas = std::make_unique<Canvas>(100, 30);
    canvas->Dc.SelectObject(font);
    canvas->Dc.SetBkMode(TRANSPARENT);
    canvas->Dc.DrawText(text, -1, TRect(2, 2, 100, 30), format);
    return canvas;
  };
  const TEXTMETRIC m = TFont("MS Sans Serif", -13).GetTextMetrics();
  const TRect belowBaseline(0, 2 + m.tmAscent + 1, 100, 30);
  const auto marked = draw("&File", DT_LEFT);
  const auto literal = draw("&File", DT_LEFT | DT_NOPREFIX);
  const auto plain = draw("File", DT_LEFT);
  EXPECT_FALSE(marked->Ink(kWhite, belowBaseline).IsEmpty()) << "the F is underlined";
  EXPECT_TRUE(plain->Ink(kWhite, belowBaseline).IsEmpty());
  // Equal right edges show that the removed & takes up no width either.
  EXPECT_EQ(marked->Ink().right, plain->Ink().right) << "the & is not drawn";
  EXPECT_GT(literal->Ink().right, plain->Ink().right) << "the & is drawn";
  // Both calls should show "R&D", the first by folding the pair and the second by taking the text
  // as it is.
  EXPECT_EQ(draw("R&&D", DT_LEFT)->Ink().right, draw("R&D", DT_LEFT | DT_NOPREFIX)->Ink().right);
}

// A handle finds its font as long as the TFont or a device context holds it, so the order matters:
// select within the scope, draw after it, then restore both contexts before expecting the handle
// to fail.
TEST(Text, FontsAreSelectedByHandleWhileTheyLive) {
  Canvas byObject(80, 24), byHandle(80, 24);
  HFONT handle = 0;
  {
    TFont font("MS Sans Serif", -15, 0, 0, 0, FW_BOLD);
    handle = font.GetHandle();
    byObject.Dc.SelectObject(font);
    EXPECT_TRUE(byHandle.Dc.SelectObject(handle));
  }
  // Both device contexts still hold the font after its object is gone.
  byObject.Dc.TextOut(2, 2, "Sahara");
  byHandle.Dc.TextOut(2, 2, "Sahara");
  // Two blank canvases would also match pixel for pixel, so there must be ink before the
  // comparison means anything.
  ASSERT_FALSE(byObject.Ink().IsEmpty());
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 80; ++x)
      ASSERT_EQ(Hex(byHandle.At(x, y)), Hex(byObject.At(x, y)))
          << "pixel (" << x << ", " << y << ")";
  // Both contexts have to let go: while either still had the font selected, the handle could go on
  // finding it.
  byObject.Dc.RestoreFont();
  byHandle.Dc.RestoreFont();
  Canvas later(10, 10);
  EXPECT_FALSE(later.Dc.SelectObject(handle)) << "the handle of a released font finds nothing";
  EXPECT_FALSE(later.Dc.SelectObject(HFONT{0}));
}

TEST(Text, MissingFontFileIsReportedAndTextStillMeasures) {
  const std::string directory = gdi::FontDirectory();
  // The directory must change before the font is constructed, and the capture encloses only that
  // construction, so the report has to be made there and not at the first drawing.
  gdi::SetFontDirectory("/nonexistent/fonts");
  testing::internal::CaptureStderr();
  TFont font("MS Sans Serif", -13);
  const std::string message = testing::internal::GetCapturedStderr();
  gdi::SetFontDirectory(directory);
  EXPECT_NE(message.find("/nonexistent/fonts/DejaVuSans.ttf"), std::string::npos) << message;
  Canvas canvas(60, 20);
  canvas.Dc.SelectObject(font);
  canvas.Dc.SetBkMode(TRANSPARENT);
  canvas.Dc.TextOut(0, 0, "Atlas");
  // The directory is already back in place, yet the font draws nothing: it stays without a file,
  // and its extents must still be positive so that layouts do not collapse.
  EXPECT_TRUE(canvas.Ink().IsEmpty());
  EXPECT_GT(canvas.Dc.GetTextExtent("Atlas", -1).cx, 0);
  EXPECT_GT(canvas.Dc.GetTextExtent("Atlas", -1).cy, 0);
}

// The byte E9 opens a three-byte UTF-8 sequence that never follows, so the text is read as
// Latin-1, where E9 is the same letter as C3 A9 in UTF-8. Equal widths show that both give one
// character.
TEST(Text, BytesThatAreNotUtf8DrawAsLatin1) {
  TFont font("MS Sans Serif", -13);
  Canvas canvas(1, 1);
  canvas.Dc.SelectObject(font);
  EXPECT_EQ(canvas.Dc.GetTextExtent("caf\xC3\xA9", -1).cx,
            canvas.Dc.GetTextExtent("caf\xE9", -1).cx);
  // The length of 5 is only an upper limit: the zero at index 2 stops the text after "ab".
  EXPECT_EQ(canvas.Dc.GetTextExtent("ab\0cd", 5).cx, canvas.Dc.GetTextExtent("ab", 2).cx)
      << "a zero byte ends the text";
}

TEST(Text, CharactersTheScreenFontLacksAreDrawnFromAFontThatHoldsThem) {
  // A character that the face lacks and no font holds shows the face's box, the same for every
  // such character: Japanese and Korean ones must each show a glyph of their own.
  const TFont font("MS Sans Serif", -16);
  // Returns the whole canvas row by row, so that two characters compare equal only if every pixel
  // agrees. All are drawn at the same point, which keeps position from making a difference.
  const auto drawn = [&](const char* text) {
    Canvas canvas(40, 30);
    canvas.Dc.SelectObject(font);
    canvas.Dc.SetBkMode(TRANSPARENT);
    canvas.Dc.TextOut(4, 4, text);
    EXPECT_FALSE(canvas.Ink().IsEmpty()) << text;
    std::vector<Surface::Pixel> pixels;
    for (int y = 0; y < canvas.Pixels.Height(); ++y)
      for (int x = 0; x < canvas.Pixels.Width(); ++x) pixels.push_back(canvas.At(x, y));
    return pixels;
  };
  const auto box = drawn("\xF4\x8F\xBF\xBD");  // U+10FFFD, a private character
  const char* const held[] = {"日", "本", "ひ", "한"};
  for (const char* text : held) {
    EXPECT_TRUE(drawn(text) != box) << text << " is drawn as a box";
    for (const char* other : held) {
      if (other != text) {
        // Differing from the box is not enough, since one wrong glyph could stand for all four;
        // each pair must differ as well.
        EXPECT_TRUE(drawn(text) != drawn(other)) << text << " and " << other << " look alike";
      }
    }
  }
  Canvas canvas(10, 10);
  canvas.Dc.SelectObject(font);
  // Two full-width characters at 16 pixels would come to 32, so 28 asks for 14 apiece on average
  // and leaves some room for the fallback font's own advances.
  EXPECT_GE(canvas.Dc.GetTextExtent("日本", -1).cx, 28) << "the fallback's full-width advances";
}

}  // namespace
