/*
 * Encodes a canvas as an uncompressed BMP in memory and hands the finished bytes to
 * WriteFileAtomically. Both writers emit the headers, then any colour table, then the rows from
 * the bottom up. The 8-bit writer first numbers the picture's own colours, and falls back to a
 * reduced palette when there are too many for one byte.
 */
#include "bmp_writer.h"

#include <algorithm>
#include <map>
#include <vector>

#include "byte_buffer.h"

namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;

// Rounds a row up to whole 32-bit words, as BMP requires: 5 pixels at 24 bits are 120 bits, (120 +
// 31) / 32 = 4 words, so 16 bytes.
std::uint32_t RowBytes(int width, int bits) {
  return ((static_cast<std::uint32_t>(width) * bits + 31) / 32) * 4;
}

// The table takes 4 bytes per colour and pushes the pixels back: 0 colours put them at offset 54,
// 256 at 1078. The caller must then write exactly that many entries and padded rows, or the sizes
// given here are wrong.
void Headers(ByteBuffer& out, const Canvas& picture, int bits, std::uint32_t colours) {
  const std::uint32_t imageSize = RowBytes(picture.Width(), bits) * picture.Height();
  const std::uint32_t dataOffset = kFileHeaderSize + kInfoHeaderSize + colours * 4;
  out.Text("BM");
  out.U32(dataOffset + imageSize);
  out.U32(0);
  out.U32(dataOffset);
  out.U32(kInfoHeaderSize);
  out.I32(picture.Width());
  out.I32(picture.Height());  // positive: rows stored bottom-up
  out.U16(1);
  out.U16(bits);
  out.U32(0);  // no compression
  out.U32(imageSize);
  out.I32(2835);  // 72 dots per inch
  out.I32(2835);
  out.U32(colours);
  out.U32(0);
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
      // The key joins the top five bits of each channel: (255, 128, 7) gives 31, 16 and 0.
      Bin& bin = bins[((c.r >> 3) << 10) | ((c.g >> 3) << 5) | (c.b >> 3)];
      bin.r += c.r;
      bin.g += c.g;
      bin.b += c.b;
      ++bin.count;
    }
  }
  std::vector<Bin> ranked;
  for (const auto& [key, bin] : bins) ranked.push_back(bin);
  std::sort(ranked.begin(), ranked.end(),
            [](const Bin& a, const Bin& b) { return a.count > b.count; });
  ranked.resize(std::min<std::size_t>(ranked.size(), 256));
  std::vector<Rgb> palette;
  // A bin exists only once a pixel has fallen into it, so count is at least 1 and the divisions
  // are defined.
  for (const Bin& bin : ranked) {
    palette.push_back({static_cast<std::uint8_t>(bin.r / bin.count),
                       static_cast<std::uint8_t>(bin.g / bin.count),
                       static_cast<std::uint8_t>(bin.b / bin.count)});
  }
  return palette;
}

std::uint8_t Nearest(const std::vector<Rgb>& palette, Rgb c) {
  int best = 0;
  // Larger than the greatest possible distance, 9 * 255 * 255 = 585225, so the first entry always
  // replaces it. On a tie the earlier entry stays.
  int bestDistance = 1 << 30;
  for (std::size_t i = 0; i < palette.size(); ++i) {
    const int dr = palette[i].r - c.r;
    const int dg = palette[i].g - c.g;
    const int db = palette[i].b - c.b;
    const int distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
    if (distance < bestDistance) {
      bestDistance = distance;
      best = static_cast<int>(i);
    }
  }
  return static_cast<std::uint8_t>(best);
}

std::uint32_t Key(Rgb c) { return (c.r << 16) | (c.g << 8) | c.b; }

}  // namespace

void WriteBmp24(const std::string& path, const Canvas& picture) {
  ByteBuffer out;
  Headers(out, picture, 24, 0);
  const std::uint32_t padding = RowBytes(picture.Width(), 24) - picture.Width() * 3;
  for (int y = picture.Height() - 1; y >= 0; --y) {
    for (int x = 0; x < picture.Width(); ++x) {
      const Rgb c = picture.At(x, y);
      out.U8(c.b);
      out.U8(c.g);
      out.U8(c.r);
    }
    for (std::uint32_t i = 0; i < padding; ++i) out.U8(0);
  }
  WriteFileAtomically(path, out.Bytes());
}

void WriteBmp8(const std::string& path, const Canvas& picture) {
  std::map<std::uint32_t, std::uint8_t> exact;
  std::vector<Rgb> palette;
  // Both loops stop at the 257th colour. Its index wraps to 0 in the cast, which does no harm
  // because exact is not read in that case.
  for (int y = 0; y < picture.Height() && palette.size() <= 256; ++y) {
    for (int x = 0; x < picture.Width() && palette.size() <= 256; ++x) {
      const Rgb c = picture.At(x, y);
      if (exact.emplace(Key(c), static_cast<std::uint8_t>(palette.size())).second) {
        palette.push_back(c);
      }
    }
  }
  const bool useExact = palette.size() <= 256;
  if (!useExact) palette = PopularPalette(picture);

  ByteBuffer out;
  Headers(out, picture, 8, static_cast<std::uint32_t>(palette.size()));
  for (const Rgb& c : palette) {
    out.U8(c.b);
    out.U8(c.g);
    out.U8(c.r);
    out.U8(0);
  }
  // Remembers each answer, so the palette is searched once per distinct colour and not once per
  // pixel.
  std::map<std::uint32_t, std::uint8_t> nearest;
  const std::uint32_t padding = RowBytes(picture.Width(), 8) - picture.Width();
  for (int y = picture.Height() - 1; y >= 0; --y) {
    for (int x = 0; x < picture.Width(); ++x) {
      const Rgb c = picture.At(x, y);
      if (useExact) {
        // The lookup cannot fail: with 256 colours or fewer the scan above went through the whole
        // picture.
        out.U8(exact.at(Key(c)));
      } else {
        auto found = nearest.find(Key(c));
        if (found == nearest.end()) found = nearest.emplace(Key(c), Nearest(palette, c)).first;
        out.U8(found->second);
      }
    }
    for (std::uint32_t i = 0; i < padding; ++i) out.U8(0);
  }
  WriteFileAtomically(path, out.Bytes());
}
