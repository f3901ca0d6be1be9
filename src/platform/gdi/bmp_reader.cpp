#include "bmp_reader.h"

#include <algorithm>

#include "bmp_rle.h"

namespace gdi {
namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kCoreHeaderSize = 12;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::size_t kMasksInHeader = 40;        // red, green, blue masks in longer headers
constexpr std::size_t kAlphaMaskHeaderSize = 56;  // the shortest header with an alpha mask
// OS/2 2.x's header: its first 40 bytes are those of the info header, but its compression codes
// 3 and 4 name codings of its own.
constexpr std::size_t kOs2HeaderSize = 64;
// A run of one index codes at most 255 pixels in 2 bytes; end-of-line and delta codes skip
// pixels, which writers use sparingly. A picture that would need far more of them than that is
// a bomb: a few bytes that claim the largest picture there may be.
constexpr std::int64_t kRunLengthPixelsPerByte = 1024;

std::uint16_t Read16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }
// The bytes are widened before the shift, since a top byte of 128 or more shifted by 24 would not
// fit an int.
std::uint32_t Read32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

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
constexpr Compression kOs2Compressions[] = {
    {3, "OS/2 Huffman-coded 1-bit pixels are not read"},
    {4, "OS/2 run-length coded 24-bit pixels (RLE24) are not read"},
};

// Gives "" for a code the reader takes, and a reason both for known but refused codes and for
// unknown ones.
std::string CompressionProblem(std::uint32_t code) {
  for (const Compression& c : kCompressions)
    if (c.Code == code) return c.Refusal ? c.Refusal : "";
  return "unknown compression " + std::to_string(code);
}

std::string ReadHeaders(const std::uint8_t* data, std::size_t size, BmpLayout& s) {
  if (size < kFileHeaderSize + 4) return "too short for a BMP file";
  if (data[0] != 'B' || data[1] != 'M') return "not a BMP file";
  const std::uint8_t* h = data + kFileHeaderSize;
  const std::uint32_t headerSize = Read32(h);
  if (headerSize != kCoreHeaderSize && headerSize < kInfoHeaderSize)
    return "unsupported bitmap header";
  if (headerSize > size - kFileHeaderSize) return "bitmap header cut short";
  s.TableOffset = kFileHeaderSize + headerSize;
  if (headerSize == kCoreHeaderSize) {
    s.Width = Read16(h + 4);
    s.Height = Read16(h + 6);
    s.Planes = Read16(h + 8);
    s.Bits = Read16(h + 10);
    s.EntryBytes = 3;
    return {};
  }
  s.Width = static_cast<std::int32_t>(Read32(h + 4));
  s.Height = static_cast<std::int32_t>(Read32(h + 8));
  s.Planes = Read16(h + 12);
  s.Bits = Read16(h + 14);
  s.Compression = Read32(h + 16);
  s.ImageSize = Read32(h + 20);
  s.ColorsUsed = Read32(h + 32);
  if (headerSize == kOs2HeaderSize) {
    for (const Compression& c : kOs2Compressions)
      if (c.Code == s.Compression) return c.Refusal;
  }
  if (s.Compression != BI_BITFIELDS && s.Compression != BI_ALPHABITFIELDS) return {};
  // The masks follow a 40-byte header (three, or four with alpha); longer headers hold them.
  const std::uint8_t* masks = h + kMasksInHeader;
  const bool withAlpha = s.Compression == BI_ALPHABITFIELDS;
  if (headerSize == kInfoHeaderSize) {
    const std::size_t maskBytes = withAlpha ? 16 : 12;
    if (size - s.TableOffset < maskBytes) return "colour masks cut short";
    s.TableOffset += maskBytes;
  } else if (headerSize < kMasksInHeader + 12) {
    return "colour masks missing";
  }
  s.Masks = {Read32(masks), Read32(masks + 4), Read32(masks + 8), 0};
  if (headerSize >= kAlphaMaskHeaderSize || (withAlpha && headerSize == kInfoHeaderSize))
    s.Masks.Alpha = Read32(masks + 12);
  return CheckMasks(s.Masks);
}

std::string CheckLayout(const BmpLayout& s, const PictureBudget& budget) {
  const std::int64_t height = s.Height < 0 ? -s.Height : s.Height;
  if (s.Width <= 0 || height == 0) return "unsupported image size";
  if (std::string problem = BudgetProblem(s.Width, height, budget); !problem.empty())
    return problem;
  if (s.Planes != 1) return "unsupported number of planes";
  if (!(s.Bits == 1 || s.Bits == 4 || s.Bits == 8 || s.Bits == 16 || s.Bits == 24 || s.Bits == 32))
    return "unsupported bits per pixel";
  if (std::string problem = CompressionProblem(s.Compression); !problem.empty()) return problem;
  if (s.Compression == BI_RLE8 && s.Bits != 8) return "RLE8 compression needs 8 bits per pixel";
  if (s.Compression == BI_RLE4 && s.Bits != 4) return "RLE4 compression needs 4 bits per pixel";
  if (s.IsRunLength() && s.Height < 0) return "a run-length coded bitmap cannot be stored top-down";
  if ((s.Compression == BI_BITFIELDS || s.Compression == BI_ALPHABITFIELDS) && s.Bits != 16 &&
      s.Bits != 32)
    return "bit-field colours need 16 or 32 bits per pixel";
  return {};
}

// Reads the colour table into `image` and gives the number of its entries.
std::string ReadTable(const std::uint8_t* data, std::size_t size, const BmpLayout& s,
                      BmpImage& image) {
  std::uint32_t colors = 0;
  if (s.Bits <= 8) {
    const std::uint32_t full = 1u << s.Bits;
    if (s.ColorsUsed > full) return "colour table too large";
    colors = s.ColorsUsed ? s.ColorsUsed : full;
    // A core header gives no count: its table is what lies before the pixels.
    if (s.EntryBytes == 3 && s.PixelsOffset >= s.TableOffset)
      colors = std::min<std::uint32_t>(colors, (s.PixelsOffset - s.TableOffset) / 3);
  }
  const std::size_t tableEnd = s.TableOffset + colors * s.EntryBytes;
  if (tableEnd > size) return "colour table cut short";
  if (s.PixelsOffset < tableEnd || s.PixelsOffset > size) return "pixel data missing or cut short";
  for (std::uint32_t i = 0; i < colors; ++i) {
    const std::uint8_t* q = data + s.TableOffset + s.EntryBytes * i;
    image.Info.bmiColors[i] = RGBQUAD{q[0], q[1], q[2], 0};
  }
  image.Info.bmiHeader.biClrUsed = colors;
  return {};
}

// The headers', the table's and the budget's problem, the whole file being `size` bytes.
std::string ReadLayout(const std::uint8_t* data, std::size_t size, const PictureBudget& budget,
                       BmpLayout& s, BmpImage& image) {
  std::string problem = ReadHeaders(data, size, s);
  if (problem.empty()) problem = CheckLayout(s, budget);
  if (!problem.empty()) return problem;
  s.PixelsOffset = Read32(data + 10);
  if (problem = ReadTable(data, size, s, image); !problem.empty()) return problem;
  if (s.IsRunLength())
    return CodedSizeProblem(s.Width, s.Rows(), s.RunLengthBytes(size), kRunLengthPixelsPerByte,
                            "run-length data");
  if (size - s.PixelsOffset < s.StoredBytes()) return "pixel data missing or cut short";
  return {};
}

std::string ReadPixels(const std::uint8_t* data, std::size_t size, const BmpLayout& s,
                       BmpImage& image) {
  const std::uint8_t* pixels = data + s.PixelsOffset;
  const int width = static_cast<int>(s.Width);
  if (s.IsRunLength())
    return ExpandRunLengths(pixels, s.RunLengthBytes(size), width, s.Rows(), s.Bits, image.Bits);
  if (!s.IsMasked()) {
    image.Bits.assign(pixels, pixels + s.StoredBytes());
    return {};
  }
  image.Bits = UnpackMaskedPixels(pixels, width, s.Rows(), s.Bits, s.PixelMasks());
  if (s.PixelMasks().Alpha == 0) return {};
  AlphaSeen seen;
  seen.Add(image.Bits.data(), image.Bits.size() / 4);
  image.Alpha = seen.Counts();
  if (seen.Empty())
    for (std::size_t i = 3; i < image.Bits.size(); i += 4) image.Bits[i] = 255;
  return {};
}

}  // namespace

void AlphaSeen::Add(const std::uint8_t* pixels, std::size_t count) {
  bool visible = false, clear = false;
  for (std::size_t i = 0; i < count; ++i) {
    visible |= pixels[4 * i + 3] != 0;
    clear |= pixels[4 * i + 3] != 255;
  }
  AnyVisible |= visible;
  AnyClear |= clear;
}

std::uint64_t BmpLayoutBytes(const std::uint8_t* data) {
  return std::uint64_t{kFileHeaderSize} + Read32(data + kFileHeaderSize) + 16 +
         256 * sizeof(RGBQUAD);
}

std::optional<std::string> ReadBmpLayout(const std::uint8_t* data, std::size_t size,
                                         std::uint64_t fileSize, const PictureBudget& budget,
                                         BmpLayout& layout, BmpImage& image) {
  // The headers, their masks and the largest colour table must lie in the bytes given.
  if (size < fileSize && (size < kFileHeaderSize + 4 || BmpLayoutBytes(data) > size))
    return std::nullopt;
  // Below, every byte read lies in the first `needed` bytes, and every size is the file's.
  layout = BmpLayout();
  image = BmpImage();
  std::string problem = ReadLayout(data, static_cast<std::size_t>(fileSize), budget, layout, image);
  if (!problem.empty()) image = BmpImage();
  return problem;
}

std::optional<std::string> BmpProblemFromHeaders(const std::uint8_t* data, std::size_t size,
                                                 std::uint64_t fileSize,
                                                 const PictureBudget& budget) {
  BmpLayout layout;
  BmpImage scratch;
  auto problem = ReadBmpLayout(data, size, fileSize, budget, layout, scratch);
  if (problem && problem->empty() && layout.IsRunLength()) return std::nullopt;
  return problem;
}

std::string ReadBmp(const std::uint8_t* data, std::size_t size, BmpImage& image,
                    const PictureBudget& budget) {
  BmpLayout s;
  std::string problem = *ReadBmpLayout(data, size, size, budget, s, image);
  if (problem.empty()) problem = ReadPixels(data, size, s, image);
  if (!problem.empty()) {
    image = BmpImage();
    return problem;
  }
  BITMAPINFOHEADER& info = image.Info.bmiHeader;
  info.biWidth = static_cast<std::int32_t>(s.Width);
  info.biHeight = static_cast<std::int32_t>(s.Height);
  info.biBitCount = static_cast<std::uint16_t>(s.IsMasked() ? 32 : s.Bits);
  info.biSizeImage = static_cast<std::uint32_t>(image.Bits.size());
  return {};
}

}  // namespace gdi
