#include "bmp_rows.h"

#include <algorithm>
#include <vector>

#include "bmp_reader.h"
#include "bmp_rle.h"

namespace gdi {
namespace {

constexpr const char* kCannotRead = "cannot read the file";
// Enough of a file for its headers, colour masks and largest colour table, as most have them.
constexpr std::size_t kHeadBytes = 4096;
// How much of the pixels is read at once.
constexpr std::size_t kChunkBytes = 1 << 20;

// Stored rows turned into rows of pixels (0xAARRGGBB) for a sink.
class RowUnpacker {
 public:
  RowUnpacker(const BmpLayout& layout, const BmpImage& table)
      : Layout(layout), Pixels(static_cast<std::size_t>(layout.Width)) {
    for (std::uint32_t i = 0; i < table.Info.bmiHeader.biClrUsed; ++i) {
      const RGBQUAD& q = table.Info.bmiColors[i];
      Table[i] = static_cast<std::uint32_t>(q.rgbRed) << 16 | q.rgbGreen << 8 | q.rgbBlue;
    }
    if (layout.IsMasked())
      Masked = std::make_unique<MaskedPixels>(layout.PixelMasks(), layout.Bits);
  }

  Opacity Kind() const {
    return Masked && Layout.PixelMasks().Alpha ? Opacity::AlphaUnlessEmpty : Opacity::Opaque;
  }

  // The pixels of one stored row.
  const std::uint32_t* Unpack(const std::uint8_t* row) {
    const int width = static_cast<int>(Layout.Width);
    std::uint32_t* out = Pixels.data();
    if (Masked) {
      Masked->Unpack(row, width, 1, reinterpret_cast<std::uint8_t*>(out));
      return out;
    }
    switch (Layout.Bits) {
      case 1:
        for (int x = 0; x < width; ++x) out[x] = Table[(row[x >> 3] >> (7 - (x & 7))) & 1];
        break;
      case 4:
        for (int x = 0; x < width; ++x) out[x] = Table[(row[x >> 1] >> ((x & 1) ? 0 : 4)) & 0x0F];
        break;
      case 8:
        for (int x = 0; x < width; ++x) out[x] = Table[row[x]];
        break;
      case 24:
        for (int x = 0; x < width; ++x, row += 3)
          out[x] = static_cast<std::uint32_t>(row[2]) << 16 | row[1] << 8 | row[0];
        break;
      default:  // 32 bits without masks: the fourth byte means nothing
        for (int x = 0; x < width; ++x, row += 4)
          out[x] = static_cast<std::uint32_t>(row[2]) << 16 | row[1] << 8 | row[0];
    }
    return out;
  }

 private:
  const BmpLayout& Layout;
  std::uint32_t Table[256] = {};  // entries past the file's table are black
  std::unique_ptr<MaskedPixels> Masked;
  std::vector<std::uint32_t> Pixels;
};

// Hands `count` stored rows at `rows`, the first of them stored row `firstStored`, to the sink:
// those it wants, and every row when their opacity is still to be learnt.
void HandOn(const BmpLayout& layout, const std::uint8_t* rows, int firstStored, int count,
            RowUnpacker& unpacker, AlphaSeen& alpha, RowSink& sink) {
  const bool bottomUp = layout.Height > 0;
  const int height = layout.Rows();
  for (int i = 0; i < count; ++i) {
    // Image rows from the top: a bottom-up chunk holds them from its end.
    const int stored = bottomUp ? firstStored + count - 1 - i : firstStored + i;
    const int y = bottomUp ? height - 1 - stored : stored;
    const bool learning = unpacker.Kind() == Opacity::AlphaUnlessEmpty && !alpha.Counts();
    if (!sink.Wants(y) && !learning) continue;
    const std::uint32_t* pixels =
        unpacker.Unpack(rows + layout.RowBytes() * static_cast<std::size_t>(stored - firstStored));
    if (learning) alpha.Add(reinterpret_cast<const std::uint8_t*>(pixels), layout.Width);
    if (sink.Wants(y)) sink.Row(y, pixels);
  }
}

std::string ReadRunLengthRows(const PictureBytes& file, const BmpLayout& layout,
                              RowUnpacker& unpacker, RowSink& sink) {
  const auto size = static_cast<std::size_t>(file.Size());
  const auto data = file.Read(size);
  if (!data) return kCannotRead;
  std::vector<std::uint8_t> rows;
  if (std::string problem =
          ExpandRunLengths(data.get() + layout.PixelsOffset, layout.RunLengthBytes(size),
                           static_cast<int>(layout.Width), layout.Rows(), layout.Bits, rows);
      !problem.empty())
    return problem;
  AlphaSeen alpha;
  HandOn(layout, rows.data(), 0, layout.Rows(), unpacker, alpha, sink);
  return {};
}

}  // namespace

std::string ReadBmpRows(const PictureBytes& file, const PictureBudget& budget, RowSink& sink) {
  const std::uint64_t size = file.Size();
  std::vector<std::uint8_t> head(
      static_cast<std::size_t>(std::min<std::uint64_t>(size, kHeadBytes)));
  if (!file.ReadAt(0, head.size(), head.data())) return kCannotRead;
  BmpLayout layout;
  BmpImage table;
  std::optional<std::string> problem =
      ReadBmpLayout(head.data(), head.size(), size, budget, layout, table);
  if (!problem) {
    // A longer header than most: read as much as the largest table after it needs.
    head.resize(
        static_cast<std::size_t>(std::min<std::uint64_t>(size, BmpLayoutBytes(head.data()))));
    if (!file.ReadAt(0, head.size(), head.data())) return kCannotRead;
    problem = ReadBmpLayout(head.data(), head.size(), size, budget, layout, table);
  }
  if (!problem) return kCannotRead;
  if (!problem->empty()) return *problem;

  RowUnpacker unpacker(layout, table);
  sink.Begin(static_cast<int>(layout.Width), layout.Rows(), unpacker.Kind());
  AlphaSeen alpha;
  if (layout.IsRunLength()) {
    if (std::string why = ReadRunLengthRows(file, layout, unpacker, sink); !why.empty()) return why;
  } else {
    // Chunks of whole rows from the top of the image down: from the end of a bottom-up file.
    const std::size_t rowBytes = layout.RowBytes();
    const int height = layout.Rows();
    const int perChunk = static_cast<int>(std::max<std::size_t>(1, kChunkBytes / rowBytes));
    std::vector<std::uint8_t> chunk(rowBytes *
                                    static_cast<std::size_t>(std::min(perChunk, height)));
    for (int top = 0; top < height; top += perChunk) {
      const int count = std::min(perChunk, height - top);
      const int firstStored = layout.Height > 0 ? height - top - count : top;
      if (!file.ReadAt(layout.PixelsOffset + rowBytes * static_cast<std::uint64_t>(firstStored),
                       rowBytes * static_cast<std::size_t>(count), chunk.data()))
        return "pixel data missing or cut short";
      HandOn(layout, chunk.data(), firstStored, count, unpacker, alpha, sink);
    }
  }
  sink.End(alpha.AnyVisible);
  return {};
}

}  // namespace gdi
