/*
 * Finds a sound font by trying fixed paths in order of preference.
 */
#include "sound_font.h"

#include <filesystem>

namespace viewers {
namespace {

constexpr const char* kSoundFonts[] = {
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf3/default-GM.sf3",
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
};

}  // namespace

std::string FindSoundFont() {
  for (const char* font : kSoundFonts) {
    std::error_code error;
    // With an error code given, a path that cannot be examined counts as absent instead of
    // throwing, and the next is tried.
    if (std::filesystem::is_regular_file(font, error)) return font;
  }
  return {};
}

}  // namespace viewers
