/*
 * Copies the given colours into a table that is constant once stored, and reads them back through
 * a single range check shared by the one-entry and colour lookups.
 */
#include "palette.h"

#include <algorithm>

TPalette::TPalette(const PALETTEENTRY* entries, int count) {
  auto data = std::make_shared<gdi::PaletteEntries>();
  if (entries && count > 0) data->Entries.assign(entries, entries + count);
  Data = std::move(data);
}

int TPalette::GetPaletteEntries(int start, int count, PALETTEENTRY* entries) const {
  if (!entries || start < 0 || count <= 0 || start >= GetNumEntries()) return 0;
  // Cuts the request at the end of the table: with 256 entries, start 250 and count 10 copy 6.
  const int n = std::min(count, GetNumEntries() - start);
  std::copy_n(Data->Entries.begin() + start, n, entries);
  return n;
}

bool TPalette::GetPaletteEntry(int index, PALETTEENTRY& entry) const {
  return GetPaletteEntries(index, 1, &entry) == 1;
}

TColor TPalette::GetColor(int index) const {
  PALETTEENTRY e;
  if (!GetPaletteEntry(index, e)) return TColor::Black;
  return TColor(e.peRed, e.peGreen, e.peBlue);
}
