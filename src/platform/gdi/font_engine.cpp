/*
 * Turns a requested font description into a shared, measured font and renders its glyphs on first
 * use. Create picks a file by face name, weight and slant and opens it once through FaceFile; the
 * constructor then works out pixel metrics and the character size in 26.6 units. That size is the
 * key to a glyph cache held by the face, so fonts of equal file and size share bitmaps. GlyphFor
 * fills the cache, borrowing another face when a character is absent. Handles find fonts through a
 * registry of weak pointers, which keeps no font alive.
 */
#include "font_engine.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iostream>
#include <map>
#include <unordered_map>
#include <utility>

#include "../base/utf8.h"
#include "font.h"
#include "font_fallback.h"

namespace gdi {

namespace {

// Character height of a font that asks for none (about 10 points at 96 pixels per inch).
constexpr double kDefaultEm = 13.0;
// Larger requests are drawn at this size: glyphs of absurd sizes would only exhaust memory.
constexpr double kMaxEm = 1024.0;

// The library, the face cache and the handle registry live until the process ends and are
// never destroyed, so that fonts held in other libraries' statics may be released in any order.
FT_Library Library() {
  // A failed start is remembered as null, so it is reported once and not tried again.
  static FT_Library library = [] {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) {
      std::cerr << "gdi: FreeType could not be started; text is drawn without glyphs\n";
      return static_cast<FT_Library>(nullptr);
    }
    return lib;
  }();
  return library;
}

std::unordered_map<HFONT, std::weak_ptr<const FontInstance>>& Registry() {
  static auto* registry = new std::unordered_map<HFONT, std::weak_ptr<const FontInstance>>;
  return *registry;
}

HFONT nextHandle = 1;

}  // namespace

// Map entries keep their addresses when the table grows, so a reference from GlyphFor stays good
// while the cache lives; no entry is removed.
struct GlyphCache {
  std::unordered_map<char32_t, Glyph> Glyphs;
};

class FaceFile {
 public:
  FaceFile(const std::string& path, int index) {
    FT_Library library = Library();
    if (library && FT_New_Face(library, path.c_str(), index, &Face) != 0) Face = nullptr;
    if (!Face)
      std::cerr << "gdi: font file missing or unreadable: " << path
                << " (text in this font is drawn without glyphs)\n";
  }
  FaceFile(const FaceFile&) = delete;
  FaceFile& operator=(const FaceFile&) = delete;

  static std::shared_ptr<FaceFile> Open(const std::string& path, int index = 0) {
    static auto* faces = new std::map<std::pair<std::string, int>, std::shared_ptr<FaceFile>>;
    // A file that failed to open stays in the map with a null Face, so it is neither reopened nor
    // reported twice.
    auto& face = (*faces)[{path, index}];
    if (!face) face = std::make_shared<FaceFile>(path, index);
    return face;
  }

  std::shared_ptr<GlyphCache> CacheFor(long x, long y) {
    auto& cache = Sizes[{x, y}];
    if (!cache) cache = std::make_shared<GlyphCache>();
    return cache;
  }

  bool Activate(long x, long y) {
    if (!Face) return false;
    // A FreeType face holds one current size, shared by the fonts of its file; the starting -1
    // matches no size asked for.
    if (x == ActiveX && y == ActiveY) return true;
    // At 72 dots per inch a point is a pixel, so 832 in 26.6 units sets 13 pixels.
    if (FT_Set_Char_Size(Face, x, y, 72, 72) != 0) return false;
    ActiveX = x;
    ActiveY = y;
    return true;
  }

  FT_Face Face = nullptr;

 private:
  std::map<std::pair<long, long>, std::shared_ptr<GlyphCache>> Sizes;
  long ActiveX = -1;
  long ActiveY = -1;
};

std::shared_ptr<const FontInstance> FontInstance::Create(const LOGFONT& logFont) {
  LOGFONT log = logFont;
  log.lfFaceName[sizeof(log.lfFaceName) - 1] = '\0';
  auto face = FaceFile::Open(FontFileFor(log.lfFaceName, log.lfWeight, log.lfItalic != 0));
  auto font = std::make_shared<const FontInstance>(log, std::move(face));
  Registry()[font->Handle()] = font;
  return font;
}

std::shared_ptr<const FontInstance> FontInstance::Default() {
  static const auto font = [] {
    LOGFONT log;
    std::strcpy(log.lfFaceName, "MS Sans Serif");
    return Create(log);
  }();
  return font;
}

std::shared_ptr<const FontInstance> FontInstance::FromHandle(HFONT handle) {
  const auto it = Registry().find(handle);
  return it == Registry().end() ? nullptr : it->second.lock();
}

FontInstance::FontInstance(const LOGFONT& logFont, std::shared_ptr<FaceFile> face)
    : Handle_(nextHandle++), Log_(logFont), Face_(std::move(face)) {
  // Design units of the face; a face that failed to load gets plausible proportions.
  double units = 1000, ascender = 800, descender = 200, lineGap = 0, average = 500, widest = 1000,
         underline = 100, thickness = 50, strike = 300;
  if (FT_Face f = Face_->Face) {
    units = f->units_per_EM;
    ascender = f->ascender;
    descender = -f->descender;
    lineGap = std::max(0.0, f->height - ascender - descender);
    widest = f->max_advance_width;
    underline = -f->underline_position;
    thickness = f->underline_thickness;
    average = units / 2;
    strike = units * 0.3;
    if (auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(f, FT_SFNT_OS2))) {
      if (os2->xAvgCharWidth > 0) average = os2->xAvgCharWidth;
      if (os2->yStrikeoutPosition > 0) strike = os2->yStrikeoutPosition;
    }
  }
  double em = kDefaultEm;
  if (Log_.lfHeight < 0) em = -static_cast<double>(Log_.lfHeight);
  // A cell covers ascent and descent, so the em follows from their ratio to the design units. With
  // units 2048, ascender 1900 and descender 500, a height of 24 gives 24 * 2048 / 2400 = 20.48.
  if (Log_.lfHeight > 0) em = Log_.lfHeight * units / (ascender + descender);
  em = std::clamp(em, 1.0, kMaxEm);
  const double scale = em / units;
  const double naturalAverage = average * scale;
  // Width stretches x alone: an em of 20 whose average width is 10, asked for 15, gives 30.
  const double xEm = Log_.lfWidth > 0 ? std::min(kMaxEm, em * Log_.lfWidth / naturalAverage) : em;

  // A cell height asks for exactly that line height.
  const int ascent = static_cast<int>(std::lround(ascender * scale));
  const int naturalDescent = static_cast<int>(std::lround(descender * scale));
  // Descent takes what ascent leaves, as rounding both could miss the height by a pixel: in the
  // example above, 24 - 19 = 5. At the size cap the request no longer fits, so the natural descent
  // stands.
  const int descent = Log_.lfHeight > 0 && em < kMaxEm ? Log_.lfHeight - ascent : naturalDescent;
  Metrics_.tmAscent = ascent;
  Metrics_.tmDescent = std::max(descent, 0);
  Metrics_.tmHeight = Metrics_.tmAscent + Metrics_.tmDescent;
  Metrics_.tmInternalLeading = std::max(0, Metrics_.tmHeight - static_cast<int>(std::lround(em)));
  Metrics_.tmExternalLeading = static_cast<int>(std::lround(lineGap * scale));
  Metrics_.tmAveCharWidth =
      Log_.lfWidth > 0 ? Log_.lfWidth : std::max(1, static_cast<int>(std::lround(naturalAverage)));
  Metrics_.tmMaxCharWidth = static_cast<int>(std::lround(widest * xEm / units));
  Metrics_.tmWeight = Log_.lfWeight;
  Metrics_.tmItalic = Log_.lfItalic;
  Metrics_.tmUnderlined = Log_.lfUnderline;
  Metrics_.tmStruckOut = Log_.lfStrikeOut;

  Thickness_ = std::max(1, static_cast<int>(std::lround(thickness * scale)));
  Underline_ = std::max(1, static_cast<int>(std::lround(underline * scale)));
  // The underline moves up until it fits in the descent: with descent 3, thickness 1 and offset 3
  // it goes to 2.
  if (Underline_ + Thickness_ > Metrics_.tmDescent)
    Underline_ = std::max(0, Metrics_.tmDescent - Thickness_);
  Strike_ = -std::max(1, static_cast<int>(std::lround(strike * scale)));

  XSize_ = std::lround(xEm * 64);
  YSize_ = std::lround(em * 64);
  Glyphs_ = Face_->CacheFor(XSize_, YSize_);
}

FontInstance::~FontInstance() { Registry().erase(Handle_); }

const Glyph& FontInstance::GlyphFor(char32_t c) const {
  if (c == U'\t') c = U' ';
  // The entry is made before rendering, so a glyph that fails is kept too and not tried again.
  auto [it, added] = Glyphs_->Glyphs.try_emplace(c);
  Glyph& glyph = it->second;
  if (!added) return glyph;
  if (c < 0x20 || c == 0x7F) return glyph;  // control characters take no room
  FaceFile* face = Face_.get();
  FT_UInt index = face->Face ? FT_Get_Char_Index(face->Face, c) : 0;
  // A character that the face lacks comes at the same size from a face that holds it, if any
  // does; else the face's own sign for a missing character shows.
  if (face->Face && index == 0) {
    if (const FaceLocation* other = FallbackFaceFor(c)) {
      // The reference outlives the temporary pointer because the map in Open keeps the face.
      FaceFile& fallback = *FaceFile::Open(other->File, other->Index);
      const FT_UInt found = fallback.Face ? FT_Get_Char_Index(fallback.Face, c) : 0;
      if (found != 0) {
        face = &fallback;
        index = found;
      }
    }
  }
  FT_Face f = face->Face;
  // Activate turns away a null face before FreeType sees it, and must run before each load because
  // another font may have changed the size.
  if (!face->Activate(XSize_, YSize_) || FT_Load_Glyph(f, index, FT_LOAD_DEFAULT) != 0 ||
      FT_Render_Glyph(f->glyph, FT_RENDER_MODE_NORMAL) != 0) {
    // Half an em, rounded to whole pixels: at 13 pixels, (832 / 2 + 32) >> 6 = 7.
    glyph.Advance = std::max(1, static_cast<int>((YSize_ / 2 + 32) >> 6));
    return glyph;
  }
  const FT_GlyphSlot slot = f->glyph;
  const FT_Bitmap& bitmap = slot->bitmap;
  glyph.Advance = static_cast<int>((slot->advance.x + 32) >> 6);
  glyph.Left = slot->bitmap_left;
  glyph.Top = slot->bitmap_top;
  if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return glyph;
  glyph.Width = static_cast<int>(bitmap.width);
  glyph.Height = static_cast<int>(bitmap.rows);
  glyph.Coverage.resize(static_cast<std::size_t>(glyph.Width) * glyph.Height);
  for (int row = 0; row < glyph.Height; ++row) {
    // Coverage is packed at Width bytes a row while pitch may include padding, so rows are copied
    // one at a time; with a negative pitch they are taken from the last stored row backwards.
    const unsigned char* in = bitmap.pitch >= 0
                                  ? bitmap.buffer + row * bitmap.pitch
                                  : bitmap.buffer + (glyph.Height - 1 - row) * -bitmap.pitch;
    std::copy_n(in, glyph.Width,
                glyph.Coverage.begin() + static_cast<std::ptrdiff_t>(row) * glyph.Width);
  }
  return glyph;
}

int FontInstance::Width(std::u32string_view text) const {
  int width = 0;
  for (char32_t c : text) width += GlyphFor(c).Advance;
  return width;
}

std::u32string DecodeText(const char* text, int count) {
  if (!text) return {};
  // The count is in bytes, not characters.
  const std::size_t length =
      count < 0 ? std::strlen(text) : strnlen(text, static_cast<std::size_t>(count));
  return base::DecodeUtf8({text, length});
}

}  // namespace gdi
