/*
 * Measures and draws single-line labels on a bitmap through one memory device context, which lives
 * as long as the writer, as do the five fonts. Both operations select their font first, so neither
 * depends on what an earlier call left selected.
 */
#include "labels.h"

#include "gdi/memory_dc.h"

namespace bitmaps {

// "MS Sans Serif" is the drawing layer's name for its plain sans-serif face.
struct LabelWriter::Fonts {
  explicit Fonts(TBitmap& bitmap) : Dc(bitmap) {}

  const TFont& Of(LabelFont font) const {
    switch (font) {
      case LabelFont::Small:
        return Small;
      case LabelFont::Narrow:
        return Narrow;
      case LabelFont::Button:
        return Button;
      case LabelFont::Bold:
        return Bold;
      case LabelFont::Title:
        break;
    }
    // Title is returned here, outside the switch, so that every path returns a font.
    return Title;
  }

  TFont Small{"MS Sans Serif", -9};
  TFont Narrow{"MS Sans Serif", -11, 4};
  TFont Button{"MS Sans Serif", -11};
  TFont Bold{"MS Sans Serif", -11, 0, 0, 0, FW_BOLD};
  TFont Title{"MS Sans Serif", -17, 0, 0, 0, FW_BOLD};
  TMemoryDC Dc;  // after the fonts, so that it lets go of them first
};

LabelWriter::LabelWriter(TBitmap& bitmap) : State(std::make_unique<Fonts>(bitmap)) {}

// Defined here because unique_ptr needs the complete Fonts type to delete it, and the header only
// declares that type.
LabelWriter::~LabelWriter() = default;

// The width is that of the text, but the height is replaced by the font's full line height, so
// labels in one font measure equally high whatever their letters. The -1 means that the text ends
// at its null character.
TSize LabelWriter::Measure(const char* text, LabelFont font) {
  State->Dc.SelectObject(State->Of(font));
  TSize size = State->Dc.GetTextExtent(text, -1);
  TEXTMETRIC metrics;
  State->Dc.GetTextMetrics(metrics);
  size.cy = metrics.tmHeight;
  return size;
}

void LabelWriter::Write(const char* text, const TRect& box, LabelFont font, TColor color,
                        Align align) {
  // Indexed by the numeric value of Align, so the order must stay left, centre, right.
  static constexpr std::uint16_t kAlign[] = {DT_LEFT, DT_CENTER, DT_RIGHT};
  TDC& dc = State->Dc;
  dc.SelectObject(State->Of(font));
  dc.SetTextColor(color);
  dc.SetBkMode(TRANSPARENT);
  // DT_VCENTER takes effect only together with DT_SINGLELINE; DT_NOPREFIX keeps an ampersand from
  // turning into an underline.
  dc.DrawText(text, -1, box,
              static_cast<std::uint16_t>(kAlign[static_cast<int>(align)] | DT_VCENTER |
                                         DT_SINGLELINE | DT_NOPREFIX));
}

}  // namespace bitmaps
