// Logical palettes. The device is true colour: a selected and realised palette changes no pixel
// and no colour. It matters only where colours are given as indices into it (DIB_PAL_COLORS
// colour tables). Palette-relative colours (0x02bbggrr, PALETTERGB) draw as their RGB part: the
// flag bits of a COLORREF never reach a pixel.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "color.h"

struct PALETTEENTRY {
  std::uint8_t peRed = 0;
  std::uint8_t peGreen = 0;
  std::uint8_t peBlue = 0;
  std::uint8_t peFlags = 0;
};

namespace gdi {
struct PaletteEntries {
  std::vector<PALETTEENTRY> Entries;
};
}  // namespace gdi

class TPalette {
 public:
  // A palette of `count` entries copied from `entries` (count below 0 counts as 0).
  TPalette(const PALETTEENTRY* entries, int count);

  int GetNumEntries() const { return static_cast<int>(Data->Entries.size()); }
  // Copies up to `count` entries from `start` on; returns how many were copied.
  int GetPaletteEntries(int start, int count, PALETTEENTRY* entries) const;
  bool GetPaletteEntry(int index, PALETTEENTRY& entry) const;
  // The entry as a colour (black for an index outside the palette).
  TColor GetColor(int index) const;

  const std::shared_ptr<const gdi::PaletteEntries>& Entries() const { return Data; }

 private:
  std::shared_ptr<const gdi::PaletteEntries> Data;
};
