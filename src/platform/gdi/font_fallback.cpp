/*
 * Finds a font file for a character that the requested face lacks, and remembers misses as well as
 * hits. FallbackFaceFor asks the faces already chosen, then the set of characters known to be
 * missing, and only then has Search sort fontconfig's fonts. The costly sort thus runs once for
 * each newly chosen face or missing character.
 */
#include "font_fallback.h"

#include <fontconfig/fontconfig.h>

#include <iostream>
#include <memory>
#include <unordered_set>
#include <vector>

#include "../base/c_deleter.h"

namespace gdi {
namespace {

using Pattern = std::unique_ptr<FcPattern, CDeleter<FcPatternDestroy>>;
using CharSet = std::unique_ptr<FcCharSet, CDeleter<FcCharSetDestroy>>;
using FontSet = std::unique_ptr<FcFontSet, CDeleter<FcFontSetDestroy>>;

// fontconfig's current configuration, loaded once and kept, as the font caches are.
bool Started() {
  static const bool started = [] {
    const bool loaded = FcInit();
    if (!loaded)
      std::cerr << "gdi: fontconfig could not start; characters the screen fonts lack show as "
                   "boxes\n";
    return loaded;
  }();
  return started;
}

// Owns a copy of the character set, since Search frees the font list it came from.
struct Chosen {
  FaceLocation Face;
  CharSet Characters;
};

// The fonts chosen so far and the characters that no font holds.
struct Fallbacks {
  // Held by pointer so that a FaceLocation handed out keeps its address when the vector grows.
  std::vector<std::unique_ptr<Chosen>> Faces;
  std::unordered_set<char32_t> Missing;
};

Fallbacks& Known() {
  static auto* known = new Fallbacks;
  return *known;
}

// The first scalable font of fontconfig's order for sans-serif text of `c` that holds it.
std::unique_ptr<Chosen> Search(char32_t c) {
  if (!Started()) return nullptr;
  const Pattern pattern(FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif")));
  const CharSet wanted(FcCharSetCreate());
  if (!pattern || !wanted || !FcCharSetAddChar(wanted.get(), c) ||
      !FcPatternAddCharSet(pattern.get(), FC_CHARSET, wanted.get()) ||
      !FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern))
    return nullptr;
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  const FontSet fonts(FcFontSort(nullptr, pattern.get(), FcFalse, nullptr, &result));
  for (int i = 0; fonts && i < fonts->nfont; ++i) {
    FcPattern* font = fonts->fonts[i];
    FcCharSet* holds = nullptr;
    FcBool scalable = FcFalse;
    FcChar8* file = nullptr;
    int index = 0;
    // Sorting takes the wanted character into account but also returns fonts without it, so each
    // candidate is checked.
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &holds) != FcResultMatch ||
        !FcCharSetHasChar(holds, c) ||
        FcPatternGetBool(font, FC_SCALABLE, 0, &scalable) != FcResultMatch || !scalable ||
        FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch)
      continue;
    // A pattern without an index leaves 0, the first face of the file.
    FcPatternGetInteger(font, FC_INDEX, 0, &index);
    return std::make_unique<Chosen>(
        Chosen{{reinterpret_cast<const char*>(file), index}, CharSet(FcCharSetCopy(holds))});
  }
  return nullptr;
}

}  // namespace

const FaceLocation* FallbackFaceFor(char32_t c) {
  Fallbacks& known = Known();
  for (const auto& chosen : known.Faces) {
    if (FcCharSetHasChar(chosen->Characters.get(), c)) return &chosen->Face;
  }
  if (known.Missing.contains(c)) return nullptr;
  std::unique_ptr<Chosen> found = Search(c);
  if (!found) {
    // A failed start of fontconfig lands here too, so such a character stays missing until the
    // process ends.
    known.Missing.insert(c);
    return nullptr;
  }
  known.Faces.push_back(std::move(found));
  return &known.Faces.back()->Face;
}

}  // namespace gdi
