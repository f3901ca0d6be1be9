/*
 * Decodes run-length pixels by keeping a write position that each code either paints from or
 * moves. The decoding loop checks every read against the bytes left, while the row writer cuts
 * every write to the image width. The loop asks whether the position has passed the last row
 * before it takes another code, which is what keeps the writer's row pointer inside the buffer.
 */
#include "bmp_rle.h"

#include <algorithm>

#include "dib.h"

namespace gdi {
namespace {

// Where the codes write: a position in bottom-up rows, kept within the image.
class RowWriter {
 public:
  RowWriter(std::vector<std::uint8_t>& rows, int width, int height, int bits)
      : Rows(rows), Width(width), Height(height), Bits(bits), RowBytes(DibRowBytes(width, bits)) {}

  bool Finished() const { return Y >= Height; }

  // Pixel `i` of a run takes `pick(i)`; the run moves the position on by `count`.
  template <typename Pick>
  void Run(int count, Pick pick) {
    // X stops at Width, so the difference is never negative. With Width 10, X 8 and a count of 5,
    // two pixels are written and X ends at 10.
    const int shown = std::clamp(Width - X, 0, count);
    std::uint8_t* row = Rows.data() + RowBytes * static_cast<std::size_t>(Y);
    for (int i = 0; i < shown; ++i) Put(row, X + i, pick(i));
    X = std::min(Width, X + count);
  }
  void EndOfLine() {
    X = 0;
    ++Y;
  }
  void Delta(int right, int up) {
    X = std::min(Width, X + right);
    Y = std::min(Height, Y + up);
  }

 private:
  void Put(std::uint8_t* row, int x, std::uint8_t index) const {
    if (Bits == 8) {
      row[x] = index;
    } else {
      const int shift = (x & 1) ? 0 : 4;
      row[x >> 1] = static_cast<std::uint8_t>((row[x >> 1] & ~(0x0F << shift)) | index << shift);
    }
  }

  std::vector<std::uint8_t>& Rows;
  int Width;
  int Height;
  int Bits;
  std::size_t RowBytes;
  int X = 0;
  int Y = 0;
};

enum Escape : std::uint8_t { kEndOfLine = 0, kEndOfBitmap = 1, kDelta = 2 };

}  // namespace

std::string ExpandRunLengths(const std::uint8_t* data, std::size_t size, int width, int height,
                             int bits, std::vector<std::uint8_t>& rows) {
  rows.assign(DibRowBytes(width, bits) * static_cast<std::size_t>(height), 0);
  RowWriter out(rows, width, height, bits);
  // At 4 bits even pixels take the high half of the byte and odd ones the low half: a run of 3
  // from 0x5A gives 5, 10, 5.
  const auto nibble = [bits](std::uint8_t byte, int i) {
    return bits == 8 ? byte : static_cast<std::uint8_t>(i % 2 ? byte & 0x0F : byte >> 4);
  };
  std::size_t at = 0;
  while (!out.Finished()) {
    if (size - at < 2) return "run-length data cut short";
    const int count = data[at];
    const std::uint8_t code = data[at + 1];
    at += 2;
    if (count > 0) {
      out.Run(count, [&](int i) { return nibble(code, i); });
    } else if (code == kEndOfLine) {
      out.EndOfLine();
    } else if (code == kEndOfBitmap) {
      return {};
    } else if (code == kDelta) {
      if (size - at < 2) return "run-length data cut short";
      out.Delta(data[at], data[at + 1]);
      at += 2;
    } else {
      // A literal block of `code` pixels, padded to an even number of bytes.
      const std::size_t bytes = bits == 8 ? code : (code + 1u) / 2;
      if (size - at < bytes) return "run-length data cut short";
      const std::uint8_t* literal = data + at;
      out.Run(code, [&](int i) { return nibble(literal[bits == 8 ? i : i / 2], i); });
      // The padding byte may be absent at the very end of the data. Taking the smaller step keeps
      // `at` from passing `size`, without which the unsigned `size - at` would wrap to a huge
      // number.
      at += std::min(size - at, bytes + (bytes & 1));
    }
  }
  return {};
}

}  // namespace gdi
