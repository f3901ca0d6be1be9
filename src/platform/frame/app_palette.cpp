/*
 * Computes the palette's colours on the first request and keeps the finished palette in a static
 * for later calls.
 */
#include "app_palette.h"

#include <vector>

namespace {

constexpr int kCubeSide = 6;
constexpr int kGreys = 40;

std::vector<PALETTEENTRY> AppPaletteEntries() {
  std::vector<PALETTEENTRY> entries;
  // Spreads i over 0 to 255 in whole numbers: 6 steps give 0, 51, 102, 153, 204 and 255; of 40
  // steps, number 1 gives 255 / 39 = 6.
  const auto level = [](int i, int steps) {
    return static_cast<std::uint8_t>(i * 255 / (steps - 1));
  };
  // Blue runs fastest, so a cube colour sits at index 36 * r + 6 * g + b, and the greys start at
  // 216.
  for (int r = 0; r < kCubeSide; ++r)
    for (int g = 0; g < kCubeSide; ++g)
      for (int b = 0; b < kCubeSide; ++b)
        entries.push_back({level(r, kCubeSide), level(g, kCubeSide), level(b, kCubeSide), 0});
  for (int i = 0; i < kGreys; ++i) {
    const std::uint8_t v = level(i, kGreys);
    entries.push_back({v, v, v, 0});
  }
  return entries;
}

}  // namespace

TPalette& GetAppPalette() {
  static TPalette palette = [] {
    const std::vector<PALETTEENTRY> entries = AppPaletteEntries();
    return TPalette(entries.data(), static_cast<int>(entries.size()));
  }();
  return palette;
}
