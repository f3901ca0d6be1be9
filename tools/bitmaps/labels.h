// Writes the short texts on buttons and frames with the drawing layer's fonts.
#pragma once

#include <memory>

#include "gdi/bitmap.h"
#include "gdi/color.h"
#include "gdi/geometry.h"

namespace bitmaps {

// Small and Narrow fit the smallest buttons; Narrow keeps the height of Button on 80% of its width.
enum class LabelFont { Small, Narrow, Button, Bold, Title };

enum class Align { Left, Centre, Right };

class LabelWriter {
 public:
  explicit LabelWriter(TBitmap& bitmap);
  ~LabelWriter();
  LabelWriter(const LabelWriter&) = delete;
  LabelWriter& operator=(const LabelWriter&) = delete;

  TSize Measure(const char* text, LabelFont font);
  // One line, centred vertically in the box.
  void Write(const char* text, const TRect& box, LabelFont font, TColor color, Align align);

 private:
  struct Fonts;
  std::unique_ptr<Fonts> State;
};

}  // namespace bitmaps
