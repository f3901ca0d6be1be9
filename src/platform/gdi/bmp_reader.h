// Reading BMP files: the 12-byte core header and the 40-byte info header with its longer
// versions; uncompressed pixels of 1, 4, 8, 16, 24 and 32 bits; run-length coded 4- and 8-bit
// pixels (RLE4, RLE8); bit-field pixels of 16 and 32 bits, with or without an alpha mask. What
// it reads it holds in the layouts the drawing layer draws: a 40-byte header and uncompressed
// pixels of 1, 4, 8, 24 or 32 bits, 16-bit and bit-field pixels becoming 32-bit ones.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "bmp_masks.h"
#include "dib.h"
#include "picture_budget.h"

namespace gdi {

struct BmpImage {
  BITMAPINFO Info;  // biClrUsed is the number of colour-table entries read
  std::vector<std::uint8_t> Bits;
  // 32-bit pixels whose fourth byte is their opacity, and some pixel is not opaque.
  bool Alpha = false;
};

// What a BMP file's headers say of its stored pixels.
struct BmpLayout {
  std::int64_t Width = 0;
  std::int64_t Height = 0;  // negative: rows stored top-down
  int Planes = 0;
  int Bits = 0;
  std::uint32_t Compression = BI_RGB;
  std::uint32_t ImageSize = 0;
  std::uint32_t ColorsUsed = 0;
  std::size_t TableOffset = 0;  // from the start of the file
  std::size_t EntryBytes = 4;   // 3 in a core header's colour table
  ColorMasks Masks;
  std::uint32_t PixelsOffset = 0;  // from the start of the file

  int Rows() const { return static_cast<int>(Height < 0 ? -Height : Height); }
  bool IsRunLength() const { return Compression == BI_RLE8 || Compression == BI_RLE4; }
  // 16-bit and bit-field pixels, which become 32-bit ones.
  bool IsMasked() const {
    return Compression == BI_BITFIELDS || Compression == BI_ALPHABITFIELDS ||
           (Compression == BI_RGB && Bits == 16);
  }
  // The masks of masked pixels: a 16-bit file without bit fields has 5 bits a colour.
  ColorMasks PixelMasks() const { return Compression == BI_RGB ? kMasks555 : Masks; }
  // Bytes of one stored row and of all of them, without run-length coding.
  std::size_t RowBytes() const { return DibRowBytes(static_cast<int>(Width), Bits); }
  std::size_t StoredBytes() const { return RowBytes() * static_cast<std::size_t>(Rows()); }
  // The run-length data of a file of `fileSize` bytes: what follows the table, no more than the
  // header says there is.
  std::size_t RunLengthBytes(std::uint64_t fileSize) const {
    const std::uint64_t after = fileSize - PixelsOffset;
    return static_cast<std::size_t>(ImageSize ? std::min<std::uint64_t>(after, ImageSize) : after);
  }
};

// How many of a BMP file's first bytes hold its headers and its largest colour table, from its
// first 18 bytes.
std::uint64_t BmpLayoutBytes(const std::uint8_t* data);

// Reads the headers and the colour table of a BMP file of `fileSize` bytes, whose first bytes
// are at `data`, into `layout` and `image.Info` (the table and its biClrUsed): "" or why the
// file cannot be read, the budget held against its size. Only the headers and the table are
// read: they must lie in the first `size` bytes (the largest table after the longest header
// that the file says it has), or else nothing is said (nullopt). Run-length coded pixels may
// still be damaged; the sizes say whether the other kinds are all there.
std::optional<std::string> ReadBmpLayout(const std::uint8_t* data, std::size_t size,
                                         std::uint64_t fileSize, const PictureBudget& budget,
                                         BmpLayout& layout, BmpImage& image);

// Whether 32-bit pixels with an alpha mask (bytes blue, green, red, opacity) say anything with
// it: some pixel is visible and some is not opaque. When every pixel is clear (a writer that
// filled in no alpha), the picture is an opaque one.
struct AlphaSeen {
  bool AnyVisible = false;
  bool AnyClear = false;
  void Add(const std::uint8_t* pixels, std::size_t count);
  bool Counts() const { return AnyVisible && AnyClear; }
  bool Empty() const { return !AnyVisible; }
};

// Reads the bytes of a BMP file into `image`: "" when they were read, else why not, as a
// phrase ("run-length data cut short"). Nothing is believed: every size, offset and run is
// checked against the bytes there are and the budget.
std::string ReadBmp(const std::uint8_t* data, std::size_t size, BmpImage& image,
                    const PictureBudget& budget = kPictureBudget);

// What ReadBmp would say of a BMP file of `fileSize` bytes that begins with the `size` bytes at
// `data`, found from its headers, colour table and size without unpacking its pixels; nothing
// when only the pixels can tell (run-length coded ones) or the headers run past `size`.
std::optional<std::string> BmpProblemFromHeaders(const std::uint8_t* data, std::size_t size,
                                                 std::uint64_t fileSize,
                                                 const PictureBudget& budget = kPictureBudget);

}  // namespace gdi
