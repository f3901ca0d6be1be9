/*
 * Turns pictures into uncompressed bitmap files, directly at 24 bits or through a colour table at
 * 8. Indexed builds the table, from the picture's own colours if they fit and from PopularPalette
 * otherwise, and EncodeBmp8 writes its result. Both encoders share Headers, RowBytes and PadRow,
 * which must agree on the length of a row.
 */
#include "bmp_writer.h"

#include <algorithm>
#include <map>

#include "byte_buffer.h"

namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::int32_t kPixelsPerMetre = 3780;  // 96 dots per inch, the screen's

// Rows are padded to a multiple of 4 bytes. Five pixels of 24 bits are 120 bits: (120 + 31) / 32 =
// 4 words, or 16 bytes, of which PadRow fills the last one.
std::uint32_t RowBytes(int width, int bits) {
  return ((static_cast<std::uint32_t>(width) * bits + 31) / 32) * 4;
}

// The file header and the information header of a bottom-up image.
void Headers(ByteBuffer& out, int width, int height, int bits, std::uint32_t colours) {
  const std::uint32_t imageSize = RowBytes(width, bits) * height;
  // Each colour table entry takes 4 bytes, so 256 colours put the pixels at 14 + 40 + 1024 = 1078.
  const std::uint32_t dataOffset = kFileHeaderSize + kInfoHeaderSize + colours * 4;
  out.Text("BM");
  out.U32(dataOffset + imageSize);
  out.U32(0);
  out.U32(dataOffset);
  out.U32(kInfoHeaderSize);
  out.I32(width);
  out.I32(height);  // positive: rows stored bottom-up
  out.U16(1);
  out.U16(bits);
  out.U32(0);  // no compression
  out.U32(imageSize);
  out.I32(kPixelsPerMetre);
  out.I32(kPixelsPerMetre);
  out.U32(colours);
  out.U32(0);  // all colours are important
}

void PadRow(ByteBuffer& out, std::uint32_t written, std::uint32_t rowBytes) {
  for (; written < rowBytes; ++written) out.U8(0);
}

// A colour table for a picture with more than 256 colours: the 256 most used colours after
// cutting each channel to 5 bits, each the average of the colours it stands for.
std::vector<Rgb> PopularPalette(const Canvas& picture) {
  struct Bin {
    std::uint64_t r = 0, g = 0, b = 0, count = 0;
  };
  std::map<std::uint32_t, Bin> bins;
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      const Rgb c = picture.At(x, y);
      // The key packs the top 5 bits of each channel into 15 bits, while the sums keep the full
      // values for the average.
      Bin& bin = bins[((c.R >> 3) << 10) | ((c.G >> 3) << 5) | (c.B >> 3)];
      bin.r += c.R;
      bin.g += c.G;
      bin.b += c.B;
      ++bin.count;
    }
  }
  std::vector<Bin> ranked;
  for (const auto& [key, bin] : bins) ranked.push_back(bin);
  std::sort(ranked.begin(), ranked.end(),
            [](const Bin& a, const Bin& b) { return a.count > b.count; });
  ranked.resize(std::min<std::size_t>(ranked.size(), 256));
  std::vector<Rgb> palette;
  for (const Bin& bin : ranked) {
    // A bin exists only once a pixel has fallen into it, so its count is at least 1.
    palette.push_back({static_cast<std::uint8_t>(bin.r / bin.count),
                       static_cast<std::uint8_t>(bin.g / bin.count),
                       static_cast<std::uint8_t>(bin.b / bin.count)});
  }
  return palette;
}

// Weighted squared distance, green counting most and blue least. On a tie the earlier entry wins,
// and an empty palette gives 0.
std::uint8_t Nearest(const std::vector<Rgb>& palette, Rgb c) {
  int best = 0;
  int bestDistance = 1 << 30;
  for (std::size_t i = 0; i < palette.size(); ++i) {
    const int dr = palette[i].R - c.R;
    const int dg = palette[i].G - c.G;
    const int db = palette[i].B - c.B;
    const int distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
    if (distance < bestDistance) {
      bestDistance = distance;
      best = static_cast<int>(i);
    }
  }
  return static_cast<std::uint8_t>(best);
}

std::uint32_t Key(Rgb c) { return (c.R << 16) | (c.G << 8) | c.B; }

}  // namespace

IndexedImage Indexed(const Canvas& picture) {
  IndexedImage image;
  image.Width = picture.Width();
  image.Height = picture.Height();
  std::map<std::uint32_t, std::uint8_t> exact;
  // Counting stops at the 257th colour, which is enough to know that the table is too small.
  for (int y = 0; y < picture.Height() && image.Colors.size() <= 256; ++y) {
    for (int x = 0; x < picture.Width() && image.Colors.size() <= 256; ++x) {
      const Rgb c = picture.At(x, y);
      // The 257th colour's index wraps to 0 in the cast, but that does no harm: the map is cleared
      // before it is used.
      if (exact.emplace(Key(c), static_cast<std::uint8_t>(image.Colors.size())).second)
        image.Colors.push_back(c);
    }
  }
  const bool ownColours = image.Colors.size() <= 256;
  if (!ownColours) {
    image.Colors = PopularPalette(picture);
    exact.clear();
  }
  image.Indexes.reserve(static_cast<std::size_t>(image.Width) * image.Height);
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      const Rgb c = picture.At(x, y);
      auto found = exact.find(Key(c));
      // With its own colours the picture finds each one here. With the popular palette the map
      // remembers each nearest match, so the search runs once per distinct colour.
      if (found == exact.end()) found = exact.emplace(Key(c), Nearest(image.Colors, c)).first;
      image.Indexes.push_back(found->second);
    }
  }
  return image;
}

std::vector<std::uint8_t> EncodeBmp24(const Canvas& picture) {
  ByteBuffer out;
  Headers(out, picture.Width(), picture.Height(), 24, 0);
  const std::uint32_t rowBytes = RowBytes(picture.Width(), 24);
  // The positive height in the header promises the bottom row first, and pixels are stored blue,
  // green, red.
  for (int y = picture.Height() - 1; y >= 0; --y) {
    for (int x = 0; x < picture.Width(); ++x) {
      const Rgb c = picture.At(x, y);
      out.U8(c.B);
      out.U8(c.G);
      out.U8(c.R);
    }
    PadRow(out, picture.Width() * 3, rowBytes);
  }
  return out.Bytes();
}

std::vector<std::uint8_t> EncodeBmp8(const IndexedImage& image) {
  ByteBuffer out;
  Headers(out, image.Width, image.Height, 8, static_cast<std::uint32_t>(image.Colors.size()));
  for (const Rgb& c : image.Colors) {
    out.U8(c.B);
    out.U8(c.G);
    out.U8(c.R);
    // The fourth byte of a table entry is reserved and stays zero.
    out.U8(0);
  }
  const std::uint32_t rowBytes = RowBytes(image.Width, 8);
  for (int y = image.Height - 1; y >= 0; --y) {
    for (int x = 0; x < image.Width; ++x) out.U8(image.At(x, y));
    PadRow(out, image.Width, rowBytes);
  }
  return out.Bytes();
}
