/*
 * Looks a font up by number in a small table, creates it on the first request and hands out the
 * same object afterwards.
 */
#include "app_fonts.h"

#include <memory>

namespace {

struct AppFontSpec {
  APP_FONTS Number;
  const char* Face;
  int PixelHeight;  // character height
  int Weight;
};

constexpr AppFontSpec kAppFonts[] = {
    {APP_FONT_MEDIA_MENU, "MS Sans Serif", 13, FW_NORMAL},
    {APP_FONT_YEAR_EDIT, "MS Sans Serif", 15, FW_BOLD},
};

}  // namespace

TFont* GetAppFont(APP_FONTS font) {
  static std::unique_ptr<TFont> made[std::size(kAppFonts)];
  for (std::size_t i = 0; i < std::size(kAppFonts); ++i) {
    const AppFontSpec& spec = kAppFonts[i];
    if (spec.Number != font) continue;
    // Slot i of made belongs to row i of kAppFonts. A height of 13 goes in as -13, which GDI reads
    // as character height, not cell height.
    if (!made[i])
      made[i] = std::make_unique<TFont>(spec.Face, -spec.PixelHeight, 0, 0, 0, spec.Weight);
    return made[i].get();
  }
  return nullptr;
}
