/*
 * Reads the orientation from a photograph's Exif data and turns the picture's rows to match on
 * their way to another sink. The parser checks each offset against the data's size before it reads
 * there, and falls back to Normal on anything it cannot use. The sink passes a Normal picture
 * straight through; otherwise Begin makes room for the stored picture, Row fills it, and End hands
 * the turned rows to the inner sink from top to bottom.
 */
#include "picture_orientation.h"

#include <algorithm>
#include <cstring>

namespace gdi {
namespace {

constexpr std::uint16_t kOrientationTag = 274;
constexpr std::uint16_t kShortType = 3;

// Exif data is a TIFF file: a byte order ("II" little-endian, "MM" big-endian), 42, and the
// offset of the first directory, whose entries are 12 bytes each (tag, type, count, value).
class TiffBytes {
 public:
  TiffBytes(const std::uint8_t* data, std::size_t size) : Data(data), Size(size) {}
  bool ReadOrder() {
    if (Size < 8 || Data[0] != Data[1] || (Data[0] != 'I' && Data[0] != 'M')) return false;
    Little = Data[0] == 'I';
    return Short(2) == 42;
  }
  // Written as a subtraction after `at <= Size`, since at + bytes could wrap round for a huge
  // offset.
  bool Has(std::size_t at, std::size_t bytes) const { return at <= Size && bytes <= Size - at; }
  std::uint32_t Short(std::size_t at) const { return Number(at, 2); }
  std::uint32_t Long(std::size_t at) const { return Number(at, 4); }

 private:
  // Does not check the range: callers make sure of it with Has or, for the header, with ReadOrder.
  std::uint32_t Number(std::size_t at, int bytes) const {
    std::uint32_t value = 0;
    // Byte i is shifted by 8 * i in little-endian order, otherwise by 8 * (bytes - 1 - i): 01 12
    // big-endian and 12 01 little-endian both give 274.
    for (int i = 0; i < bytes; ++i)
      value |= static_cast<std::uint32_t>(Data[at + i]) << 8 * (Little ? i : bytes - 1 - i);
    return value;
  }
  const std::uint8_t* Data;
  std::size_t Size;
  bool Little = true;
};

}  // namespace

Orientation ExifOrientation(const std::uint8_t* data, std::size_t size) {
  static constexpr char kName[] = "Exif\0";  // with the zero after it: six bytes
  if (size < sizeof kName || std::memcmp(data, kName, sizeof kName) != 0)
    return Orientation::Normal;
  TiffBytes tiff(data + sizeof kName, size - sizeof kName);
  if (!tiff.ReadOrder()) return Orientation::Normal;
  const std::size_t directory = tiff.Long(4);
  if (!tiff.Has(directory, 2)) return Orientation::Normal;
  const std::uint32_t entries = tiff.Short(directory);
  for (std::uint32_t i = 0; i < entries; ++i) {
    // The entries follow the directory's two-byte count: with the directory at 8, entry 1 starts
    // at 8 + 2 + 12 = 22.
    const std::size_t entry = directory + 2 + 12 * static_cast<std::size_t>(i);
    if (!tiff.Has(entry, 12)) break;
    if (tiff.Short(entry) != kOrientationTag) continue;
    // A single short is stored in the first two bytes of the four-byte value field, in either byte
    // order.
    const std::uint32_t value = tiff.Short(entry + 8);
    // Only 1 to 8 may reach the cast, as Shown has a case for just those values.
    if (tiff.Short(entry + 2) != kShortType || tiff.Long(entry + 4) != 1 || value < 1 || value > 8)
      return Orientation::Normal;
    return static_cast<Orientation>(value);
  }
  return Orientation::Normal;
}

// The inner sink is asked about the turned picture and its answer is turned back for the reader: a
// stored 4000 x 3000 is offered as 3000 x 4000, and an answer of 300 x 400 returns as 400 x 300.
TSize OrientedRows::SizeFor(TSize own) {
  const TSize shown = Inner.SizeFor(Swaps() ? TSize(own.cy, own.cx) : own);
  return Swaps() ? TSize(shown.cy, shown.cx) : shown;
}

void OrientedRows::Begin(int width, int height, Opacity opacity) {
  Width = width;
  Height = height;
  const int shownHeight = Swaps() ? width : height;
  Inner.Begin(Swaps() ? height : width, shownHeight, opacity);
  // A sink that wants its last row wants some row.
  Keeps = Turn != Orientation::Normal && Inner.Wants(shownHeight - 1);
  if (Keeps) Pixels.assign(static_cast<std::size_t>(width) * height, 0);
}

bool OrientedRows::Wants(int y) const {
  // A turned picture needs all its stored rows or none, since one shown row may take a pixel from
  // each of them.
  return Turn == Orientation::Normal ? Inner.Wants(y) : Keeps;
}

void OrientedRows::Row(int y, const std::uint32_t* pixels) {
  if (Turn == Orientation::Normal) {
    Inner.Row(y, pixels);
  } else if (Keeps) {
    std::copy_n(pixels, Width, Pixels.data() + static_cast<std::size_t>(y) * Width);
  }
}

std::uint32_t OrientedRows::Shown(int x, int y) const {
  int sx = x, sy = y;
  switch (Turn) {
    case Orientation::Normal:
      break;
    case Orientation::Mirrored:
      sx = Width - 1 - x;
      break;
    case Orientation::UpsideDown:
      sx = Width - 1 - x, sy = Height - 1 - y;
      break;
    case Orientation::MirroredUpsideDown:
      sy = Height - 1 - y;
      break;
    case Orientation::Transposed:
      sx = y, sy = x;
      break;
    // A stored picture of 4 x 3 shows as 3 x 4; its shown corner (0, 0) comes from stored (0, 2),
    // the bottom left, as a clockwise turn requires.
    case Orientation::TurnedRight:
      sx = y, sy = Height - 1 - x;
      break;
    case Orientation::Transversed:
      sx = Width - 1 - y, sy = Height - 1 - x;
      break;
    case Orientation::TurnedLeft:
      sx = Width - 1 - y, sy = x;
      break;
  }
  return Pixels[static_cast<std::size_t>(sy) * Width + sx];
}

void OrientedRows::End(bool anyVisible) {
  if (Keeps) {
    const int shownWidth = Swaps() ? Height : Width, shownHeight = Swaps() ? Width : Height;
    // One buffer serves for each row in turn, so the inner sink must copy what it keeps before its
    // Row returns.
    std::vector<std::uint32_t> row(static_cast<std::size_t>(shownWidth));
    for (int y = 0; y < shownHeight; ++y) {
      if (!Inner.Wants(y)) continue;
      for (int x = 0; x < shownWidth; ++x) row[x] = Shown(x, y);
      Inner.Row(y, row.data());
    }
  }
  // Passed on even when no pixels were kept, so that the inner sink sees its Begin matched by an
  // End.
  Inner.End(anyVisible);
}

}  // namespace gdi
