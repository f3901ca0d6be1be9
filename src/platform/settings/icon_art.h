// The pictograms of the media icons: 16 x 16 pixels drawn as rows of colour letters.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "gdi/color.h"

namespace settings {

inline constexpr int kIconSize = 16;

struct IconArt {
  const char* TypeCode;  // null for the generic icon
  // Line art gets a white rim, so that it still shows on the dark colour of a marked line.
  bool Rim;
  std::array<std::string_view, kIconSize> Rows;
};

// One pictogram per media type code, then the generic one.
extern const std::array<IconArt, 13> kIconArt;

// The colour a letter stands for; none for '.', the icon's background.
std::optional<TColor> ArtColor(char letter);

}  // namespace settings
