// Fonts: a face name, a size and a style, drawn with FreeType as antialiased glyphs. Face names
// map to font files in one table (font_faces.cpp); the files are looked up in the font
// directory (MX_DEFAULT_FONT_DIR unless SetFontDirectory says otherwise).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

constexpr int FW_DONTCARE = 0;
constexpr int FW_THIN = 100;
constexpr int FW_LIGHT = 300;
constexpr int FW_NORMAL = 400;
constexpr int FW_MEDIUM = 500;
constexpr int FW_SEMIBOLD = 600;
constexpr int FW_BOLD = 700;
constexpr int FW_HEAVY = 900;

constexpr std::uint8_t DEFAULT_CHARSET = 1;
constexpr std::uint8_t FF_SWISS = 0x20;

// A font handle: names a font for as long as some TFont (or a device context that selected
// it) keeps it; 0 is no font. Handles are never reused, so a stale one finds nothing.
using HFONT = std::uint32_t;

struct LOGFONT {
  int lfHeight = 0;  // < 0: character (em) height in pixels; > 0: cell height; 0: default
  int lfWidth = 0;   // average character width in pixels; 0: the face's own proportions
  int lfEscapement = 0;
  int lfOrientation = 0;
  int lfWeight = FW_NORMAL;
  std::uint8_t lfItalic = 0;
  std::uint8_t lfUnderline = 0;
  std::uint8_t lfStrikeOut = 0;
  std::uint8_t lfCharSet = DEFAULT_CHARSET;
  std::uint8_t lfOutPrecision = 0;
  std::uint8_t lfClipPrecision = 0;
  std::uint8_t lfQuality = 0;
  std::uint8_t lfPitchAndFamily = 0;
  char lfFaceName[32] = {};
};

struct TEXTMETRIC {
  int tmHeight = 0;  // ascent + descent: the height of a line of text
  int tmAscent = 0;
  int tmDescent = 0;
  int tmInternalLeading = 0;
  int tmExternalLeading = 0;
  int tmAveCharWidth = 0;
  int tmMaxCharWidth = 0;
  int tmWeight = 0;
  std::uint8_t tmItalic = 0;
  std::uint8_t tmUnderlined = 0;
  std::uint8_t tmStruckOut = 0;
};

namespace gdi {
class FontInstance;

// Where the font files are looked for; the host may point elsewhere (tests do).
void SetFontDirectory(const std::string& directory);
const std::string& FontDirectory();
// The file that draws a face in a weight and slant: unknown faces draw as the default face,
// weights of FW_SEMIBOLD and more use the bold file, italic the slanted one.
std::string FontFileFor(const std::string& faceName, int weight, bool italic);
}  // namespace gdi

// Escapement and orientation are accepted and ignored: text runs left to right.
class TFont {
 public:
  TFont(const char* facename, int height = 0, int width = 0, int escapement = 0,
        int orientation = 0, int weight = FW_NORMAL, std::uint8_t pitchAndFamily = 0,
        std::uint8_t italic = 0, std::uint8_t underline = 0, std::uint8_t strikeOut = 0,
        std::uint8_t charSet = DEFAULT_CHARSET, std::uint8_t outputPrecision = 0,
        std::uint8_t clipPrecision = 0, std::uint8_t quality = 0);
  explicit TFont(const LOGFONT& logFont);
  // Copies share the font and its handle.
  TFont(const TFont&) = default;
  TFont& operator=(const TFont&) = default;

  HFONT GetHandle() const;
  LOGFONT GetObject() const;
  TEXTMETRIC GetTextMetrics() const;
  int GetHeight() const { return GetTextMetrics().tmHeight; }

  const std::shared_ptr<const gdi::FontInstance>& Instance() const { return Font; }

 private:
  std::shared_ptr<const gdi::FontInstance> Font;
};
