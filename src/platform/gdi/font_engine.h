// The realised form of a font: a FreeType face at one size, its metrics and its rendered
// glyphs. Faces and glyphs are cached for the life of the process and shared by every font of
// the same file and size. Everything runs on the user-interface thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "font.h"

namespace gdi {

struct Glyph {
  int Left = 0;  // from the pen position to the first column of the bitmap
  int Top = 0;   // from the baseline up to the first row of the bitmap
  int Width = 0;
  int Height = 0;
  int Advance = 0;
  std::vector<std::uint8_t> Coverage;  // Width x Height, 0 (none) to 255 (full)
};

class FaceFile;
struct GlyphCache;

class FontInstance {
 public:
  static std::shared_ptr<const FontInstance> Create(const LOGFONT& logFont);
  // The font a device context draws with until another is selected.
  static std::shared_ptr<const FontInstance> Default();
  // The live font of a handle, or null.
  static std::shared_ptr<const FontInstance> FromHandle(HFONT handle);

  FontInstance(const LOGFONT& logFont, std::shared_ptr<FaceFile> face);
  ~FontInstance();
  FontInstance(const FontInstance&) = delete;
  FontInstance& operator=(const FontInstance&) = delete;

  HFONT Handle() const { return Handle_; }
  const LOGFONT& Log() const { return Log_; }
  const TEXTMETRIC& Metrics() const { return Metrics_; }
  const Glyph& GlyphFor(char32_t c) const;
  int Width(std::u32string_view text) const;

  // Rows of the underline and of the strike-out line, relative to the baseline (down is
  // positive), and their thickness.
  int UnderlineOffset() const { return Underline_; }
  int StrikeOffset() const { return Strike_; }
  int LineThickness() const { return Thickness_; }

 private:
  HFONT Handle_;
  LOGFONT Log_;
  std::shared_ptr<FaceFile> Face_;
  long XSize_ = 0;  // 26.6 pixels
  long YSize_ = 0;
  std::shared_ptr<GlyphCache> Glyphs_;
  TEXTMETRIC Metrics_;
  int Underline_ = 0;
  int Strike_ = 0;
  int Thickness_ = 1;
};

// The characters of a drawing call's text (base/utf8.h): count < 0 reads up to the terminating
// zero; a zero byte ends the text early.
std::u32string DecodeText(const char* text, int count);

}  // namespace gdi
