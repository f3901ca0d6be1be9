/*
 * Turns the letter drawings into pairs of image and mask and finds them by type code. The first
 * call of GetIcon builds the whole set, in the order of kIconArt, so one index serves both the
 * type codes and the finished icons.
 */
#include "icons.h"

#include <cstring>
#include <memory>

#include "icon_art.h"

namespace {

bool IsDark(char letter) { return letter == 'K' || letter == 'N'; }

// A background pixel beside a dark one, in a picture with a rim: it becomes a white pixel of
// the icon's own.
bool IsRim(const settings::IconArt& art, int x, int y) {
  using settings::kIconSize;
  if (!art.Rim) return false;
  const int near[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
  for (const auto& [nx, ny] : near) {
    // The bounds come first: at x = 0 the left neighbour is -1 and must not be read.
    if (nx >= 0 && ny >= 0 && nx < kIconSize && ny < kIconSize && IsDark(art.Rows[ny][nx])) {
      return true;
    }
  }
  return false;
}

std::unique_ptr<ZIcon> MakeIcon(const settings::IconArt& art) {
  using settings::kIconSize;
  std::unique_ptr<ZIcon> icon(
      new ZIcon{TDib(kIconSize, kIconSize, 24), TBitmap(kIconSize, kIconSize)});
  for (int y = 0; y < kIconSize; ++y) {
    for (int x = 0; x < kIconSize; ++x) {
      const std::optional<TColor> color = settings::ArtColor(art.Rows[y][x]);
      // 'W' and '.' both come out white in the image; only the mask tells them apart. A rim pixel
      // is a '.' whose mask is white.
      const bool own = color || IsRim(art, x, y);
      icon->Image.SetPixelColor(x, y, color.value_or(TColor::White));
      icon->Mask.GetSurface().Set(x, y, Surface::FromColor(own ? TColor::White : TColor::Black));
    }
  }
  return icon;
}

struct IconSet {
  IconSet() {
    for (std::size_t i = 0; i < settings::kIconArt.size(); ++i) {
      Icons[i] = MakeIcon(settings::kIconArt[i]);
    }
  }
  std::array<std::unique_ptr<ZIcon>, settings::kIconArt.size()> Icons;
};

}  // namespace

ZIcon* GetIcon(const char* typeCode, const char*) {
  static const IconSet set;
  const std::size_t generic = settings::kIconArt.size() - 1;
  // A null code skips the loop. The generic entry stays out of it, since its own code is null and
  // strcmp needs two strings.
  for (std::size_t i = 0; typeCode && i < generic; ++i) {
    if (std::strcmp(settings::kIconArt[i].TypeCode, typeCode) == 0) return set.Icons[i].get();
  }
  return set.Icons[generic].get();
}
