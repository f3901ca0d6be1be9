// The compressed image data of the PNG files this layer writes: a zlib stream (one block of
// Huffman codes made for the data) that looks for repeats only three bytes back. Filtered
// screen rows are mostly zero where a row repeats the one above, and repeat a pixel's three
// bytes where they do not, so that one cheap test finds nearly all there is to find.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace gdi {

struct Bytes {
  std::unique_ptr<std::uint8_t[]> Data;
  std::size_t Size = 0;
};

// Takes PNG image data (filtered rows of three bytes a pixel) row by row and makes its zlib
// stream. Each row is written into Row() and then taken.
class PixelRowDeflater {
 public:
  PixelRowDeflater(std::size_t rowBytes, std::size_t rows);

  // Where the next row goes: rowBytes bytes, its filter byte first, and one byte more that may
  // be written but is not read.
  std::uint8_t* Row() { return Buffer.get() + kHistory; }
  // Takes the row written at Row(). `restZero` tells that every byte after its filter byte is
  // zero (a row that repeats the one above), which saves looking at them one by one.
  void TakeRow(bool restZero);
  // The zlib stream of every row taken.
  Bytes Finish();

 private:
  using Token = std::uint16_t;                // a byte (0-255), or a match of (token - 256) bytes
  static constexpr std::size_t kHistory = 3;  // the last bytes of the row before

  std::size_t RowBytes;
  std::unique_ptr<std::uint8_t[]> Buffer;  // history, then the row
  std::unique_ptr<Token[]> Tokens;
  Token* Next;
  std::vector<std::uint32_t> Frequency;
  std::uint32_t SumA = 1;  // the Adler-32 check's two sums
  std::uint32_t SumB = 0;
  bool First = true;
};

}  // namespace gdi
