/*
 * Parses a BMP file held in memory into a header, a colour table and unpacked pixels. ReadLayout
 * runs the steps in a fixed order: ReadHeaders fills a Stored, CheckLayout judges it, and
 * ReadTable relies on both. ReadBmp then has ReadPixels copy, unmask or expand the pixels, while
 * BmpProblemFromHeaders stops at the layout and compares sizes only. The steps report by text,
 * where an empty string means success, and the first problem ends the work.
 */
#include "bmp_reader.h"

#include <algorithm>

#include "bmp_masks.h"
#include "bmp_rle.h"

namespace gdi {
namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kCoreHeaderSize = 12;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::size_t kMasksInHeader = 40;        // red, green, blue masks in longer headers
constexpr std::size_t kAlphaMaskHeaderSize = 56;  // the shortest header with an alpha mask

std::uint16_t Read16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }
// The bytes are widened before the shift, since a top byte of 128 or more shifted by 24 would not
// fit an int.
std::uint32_t Read32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

// What the headers say about the stored pixels.
struct Stored {
  // 64 bits wide, so that negating the lowest 32-bit height and multiplying the sides cannot
  // overflow.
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
};

struct Compression {
  std::uint32_t Code;
  const char* Refusal;  // null for the codes this reader takes
};
constexpr Compression kCompressions[] = {
    {BI_RGB, nullptr},
    {BI_RLE8, nullptr},
    {BI_RLE4, nullptr},
    {BI_BITFIELDS, nullptr},
    {BI_ALPHABITFIELDS, nullptr},
    {BI_JPEG, "JPEG data inside a BMP file is not read"},
    {BI_PNG, "PNG data inside a BMP file is not read"},
};

// Gives "" for a code the reader takes, and a reason both for known but refused codes and for
// unknown ones.
std::string CompressionProblem(std::uint32_t code) {
  for (const Compression& c : kCompressions)
    if (c.Code == code) return c.Refusal ? c.Refusal : "";
  return "unknown compression " + std::to_string(code);
}

// Tells which pixels ReadPixels unpacks to 32 bits. Plain 16-bit files count because their masks
// are implied; plain 32-bit files do not and are copied as stored.
bool IsMasked(const Stored& s) {
  return s.Compression == BI_BITFIELDS || s.Compression == BI_ALPHABITFIELDS ||
         (s.Compression == BI_RGB && s.Bits == 16);
}

bool IsRunLength(const Stored& s) { return s.Compression == BI_RLE8 || s.Compression == BI_RLE4; }

std::string ReadHeaders(const std::uint8_t* data, std::size_t size, Stored& s) {
  // The 4 bytes after the file header hold the header size read next.
  if (size < kFileHeaderSize + 4) return "too short for a BMP file";
  if (data[0] != 'B' || data[1] != 'M') return "not a BMP file";
  const std::uint8_t* h = data + kFileHeaderSize;
  const std::uint32_t headerSize = Read32(h);
  if (headerSize != kCoreHeaderSize && headerSize < kInfoHeaderSize)
    return "unsupported bitmap header";
  // Written as a subtraction, which cannot wrap because `size` is at least 18 here; adding to an
  // untrusted header size could.
  if (headerSize > size - kFileHeaderSize) return "bitmap header cut short";
  s.TableOffset = kFileHeaderSize + headerSize;
  if (headerSize == kCoreHeaderSize) {
    // Core header sizes are unsigned, so such a bitmap is never top-down. Its compression and
    // colour count keep the defaults of Stored.
    s.Width = Read16(h + 4);
    s.Height = Read16(h + 6);
    s.Planes = Read16(h + 8);
    s.Bits = Read16(h + 10);
    s.EntryBytes = 3;
    return {};
  }
  s.Width = static_cast<std::int32_t>(Read32(h + 4));
  // The sign matters: 0xFFFFFF9C is -100, a top-down image of 100 rows.
  s.Height = static_cast<std::int32_t>(Read32(h + 8));
  s.Planes = Read16(h + 12);
  s.Bits = Read16(h + 14);
  s.Compression = Read32(h + 16);
  s.ImageSize = Read32(h + 20);
  s.ColorsUsed = Read32(h + 32);
  if (s.Compression != BI_BITFIELDS && s.Compression != BI_ALPHABITFIELDS) return {};
  // The masks follow a 40-byte header (three, or four with alpha); longer headers hold them.
  const std::uint8_t* masks = h + kMasksInHeader;
  const bool withAlpha = s.Compression == BI_ALPHABITFIELDS;
  if (headerSize == kInfoHeaderSize) {
    const std::size_t maskBytes = withAlpha ? 16 : 12;
    if (size - s.TableOffset < maskBytes) return "colour masks cut short";
    // The colour table starts after the masks: 14 + 40 + 12 = 66, or 70 with an alpha mask.
    s.TableOffset += maskBytes;
  } else if (headerSize < kMasksInHeader + 12) {
    return "colour masks missing";
  }
  // `masks` fits both layouts, since masks behind a 40-byte header start at the same offset as
  // those inside a longer one. A 52-byte header ends after blue, so alpha stays 0.
  s.Masks = {Read32(masks), Read32(masks + 4), Read32(masks + 8), 0};
  if (headerSize >= kAlphaMaskHeaderSize || (withAlpha && headerSize == kInfoHeaderSize))
    s.Masks.Alpha = Read32(masks + 12);
  return CheckMasks(s.Masks);
}

// Must pass before the later steps, which use the sizes and bit counts unchecked.
std::string CheckLayout(const Stored& s) {
  const std::int64_t height = s.Height < 0 ? -s.Height : s.Height;
  if (s.Width <= 0 || height <= 0 || s.Width > kMaxDibSide || height > kMaxDibSide ||
      s.Width * height > kMaxDibPixels)
    return "unsupported image size";
  if (s.Planes != 1) return "unsupported number of planes";
  if (!(s.Bits == 1 || s.Bits == 4 || s.Bits == 8 || s.Bits == 16 || s.Bits == 24 || s.Bits == 32))
    return "unsupported bits per pixel";
  if (std::string problem = CompressionProblem(s.Compression); !problem.empty()) return problem;
  if (s.Compression == BI_RLE8 && s.Bits != 8) return "RLE8 compression needs 8 bits per pixel";
  if (s.Compression == BI_RLE4 && s.Bits != 4) return "RLE4 compression needs 4 bits per pixel";
  if (IsRunLength(s) && s.Height < 0) return "a run-length coded bitmap cannot be stored top-down";
  if ((s.Compression == BI_BITFIELDS || s.Compression == BI_ALPHABITFIELDS) && s.Bits != 16 &&
      s.Bits != 32)
    return "bit-field colours need 16 or 32 bits per pixel";
  return {};
}

// Reads the colour table into `image` and gives the number of its entries.
std::string ReadTable(const std::uint8_t* data, std::size_t size, std::uint32_t bitsOffset,
                      const Stored& s, BmpImage& image) {
  // Stays 0 above 8 bits per pixel, whatever count the header gives, so no table is read then.
  std::uint32_t colors = 0;
  if (s.Bits <= 8) {
    const std::uint32_t full = 1u << s.Bits;
    if (s.ColorsUsed > full) return "colour table too large";
    // A count of 0 stands for the full table, 16 entries at 4 bits. In a core file with pixels at
    // offset 74, (74 - 26) / 3 also gives 16, even at 8 bits, where the full table would be 256.
    colors = s.ColorsUsed ? s.ColorsUsed : full;
    // A core header gives no count: its table is what lies before the pixels.
    if (s.EntryBytes == 3 && bitsOffset >= s.TableOffset)
      colors = std::min<std::uint32_t>(colors, (bitsOffset - s.TableOffset) / 3);
  }
  const std::size_t tableEnd = s.TableOffset + colors * s.EntryBytes;
  if (tableEnd > size) return "colour table cut short";
  // Later code subtracts `bitsOffset` from the size and relies on this check to stay above zero.
  if (bitsOffset < tableEnd || bitsOffset > size) return "pixel data missing or cut short";
  for (std::uint32_t i = 0; i < colors; ++i) {
    const std::uint8_t* q = data + s.TableOffset + s.EntryBytes * i;
    // Stored as blue, green, red. A fourth byte in the file is ignored, as core tables have none.
    image.Info.bmiColors[i] = RGBQUAD{q[0], q[1], q[2], 0};
  }
  image.Info.bmiHeader.biClrUsed = colors;
  return {};
}

// Pixels with an alpha mask keep it only when it says something: all opaque, or all 0 (a
// writer that filled in no alpha), is an opaque image.
bool KeepAlpha(std::vector<std::uint8_t>& bits) {
  bool anyVisible = false, anyClear = false;
  // Opacity is the fourth byte of each pixel, so the walk starts at 3.
  for (std::size_t i = 3; i < bits.size(); i += 4) {
    anyVisible |= bits[i] != 0;
    anyClear |= bits[i] != 255;
  }
  // Alpha is kept only for a mix: some byte above 0 and some below 255. All 255 returns false with
  // nothing to change.
  if (anyVisible) return anyClear;
  // Left at 0, the pixels would be fully transparent, so they are made opaque.
  for (std::size_t i = 3; i < bits.size(); i += 4) bits[i] = 255;
  return false;
}

// Bytes of the pixels as stored without run-length coding.
std::size_t StoredBytes(const Stored& s) {
  const std::int64_t height = s.Height < 0 ? -s.Height : s.Height;
  return DibRowBytes(static_cast<int>(s.Width), s.Bits) * static_cast<std::size_t>(height);
}

std::string ReadPixels(const std::uint8_t* pixels, std::size_t available, const Stored& s,
                       BmpImage& image) {
  const int width = static_cast<int>(s.Width);
  const int height = static_cast<int>(s.Height < 0 ? -s.Height : s.Height);
  if (IsRunLength(s)) {
    // A stored size of 0 means none was given, and the data may run to the end of the file. A size
    // beyond the file is cut to what is there.
    if (s.ImageSize) available = std::min<std::size_t>(available, s.ImageSize);
    return ExpandRunLengths(pixels, available, width, height, s.Bits, image.Bits);
  }
  const std::size_t stored = StoredBytes(s);
  if (available < stored) return "pixel data missing or cut short";
  if (!IsMasked(s)) {
    // Bytes after the last row are left out.
    image.Bits.assign(pixels, pixels + stored);
    return {};
  }
  // A plain 16-bit file stores no masks; the zeros in `s.Masks` would turn it black.
  const ColorMasks masks = s.Compression == BI_RGB ? kMasks555 : s.Masks;
  image.Bits = UnpackMaskedPixels(pixels, width, height, s.Bits, masks);
  // KeepAlpha may rewrite the opacity bytes. Without an alpha mask it is skipped, as unpacking has
  // already set them to 255.
  image.Alpha = masks.Alpha != 0 && KeepAlpha(image.Bits);
  return {};
}

// The headers' and colour table's problem, and the offset of the pixels in `bitsOffset`.
std::string ReadLayout(const std::uint8_t* data, std::size_t size, Stored& s,
                       std::uint32_t& bitsOffset, BmpImage& image) {
  std::string problem = ReadHeaders(data, size, s);
  if (problem.empty()) problem = CheckLayout(s);
  // Offset 10 of the file header holds the start of the pixels; it is read only once ReadHeaders
  // has found the file long enough.
  bitsOffset = problem.empty() ? Read32(data + 10) : 0;
  if (problem.empty()) problem = ReadTable(data, size, bitsOffset, s, image);
  return problem;
}

}  // namespace

// Answers from the first `size` bytes of a file of `fileSize`: a reason when it cannot be read, ""
// when the layout and length fit, and null when these bytes cannot settle it.
std::optional<std::string> BmpProblemFromHeaders(const std::uint8_t* data, std::size_t size,
                                                 std::uint64_t fileSize) {
  if (size < fileSize) {
    // The headers, their masks and the largest colour table must lie in the bytes given.
    if (size < kFileHeaderSize + 4) return std::nullopt;
    // For a 40-byte header this is 14 + 40 + 16 + 1024 = 1094 bytes. The 64-bit sum keeps a huge
    // header size from wrapping to a small one.
    const std::uint64_t needed = std::uint64_t{kFileHeaderSize} + Read32(data + kFileHeaderSize) +
                                 16 + 256 * sizeof(RGBQUAD);
    if (needed > size) return std::nullopt;
  }
  // Below, every byte read lies in the first `needed` bytes, and every size is the file's.
  const auto whole = static_cast<std::size_t>(fileSize);
  Stored s;
  std::uint32_t bitsOffset = 0;
  BmpImage scratch;
  if (std::string problem = ReadLayout(data, whole, s, bitsOffset, scratch); !problem.empty())
    return problem;
  // Only expanding the runs would show whether the data suffices.
  if (IsRunLength(s)) return std::nullopt;
  if (whole - bitsOffset < StoredBytes(s)) return "pixel data missing or cut short";
  return std::string();
}

std::string ReadBmp(const std::uint8_t* data, std::size_t size, BmpImage& image) {
  // Cleared at the start and again on failure, so a caller never sees half an image.
  image = BmpImage();
  Stored s;
  std::uint32_t bitsOffset = 0;
  std::string problem = ReadLayout(data, size, s, bitsOffset, image);
  if (problem.empty()) problem = ReadPixels(data + bitsOffset, size - bitsOffset, s, image);
  if (!problem.empty()) {
    image = BmpImage();
    return problem;
  }
  BITMAPINFOHEADER& info = image.Info.bmiHeader;
  info.biWidth = static_cast<std::int32_t>(s.Width);
  // The sign is kept because the rows stay in stored order.
  info.biHeight = static_cast<std::int32_t>(s.Height);
  // Describes the pixels as now held: a 16-bit file comes out as 32-bit.
  info.biBitCount = static_cast<std::uint16_t>(IsMasked(s) ? 32 : s.Bits);
  info.biSizeImage = static_cast<std::uint32_t>(image.Bits.size());
  return {};
}

}  // namespace gdi
