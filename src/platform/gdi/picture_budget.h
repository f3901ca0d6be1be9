// What decoding one picture may cost. A picture's size is held against a budget before any of
// its pixels is unpacked, so that a file that claims more pixels than its use needs, or far
// more than its bytes could describe, is refused unread, with its reason.
#pragma once

#include <cstdint>
#include <string>

namespace gdi {

struct PictureBudget {
  std::int64_t MaxSide;    // pixels along either side
  std::int64_t MaxPixels;  // pixels in all
  const char* Beyond;      // what a larger picture is, after "W x H pixels is "
};

// Any picture that a viewer shows: 64 million pixels (256 MB at 32 bits a pixel).
inline constexpr PictureBudget kPictureBudget{
    16384, 64'000'000, "more than a picture may have (64 million, 16384 along a side)"};

// The largest file of a picture within the budget: its pixels at 32 bits, and room to spare for
// what a file holds beside them.
constexpr std::uint64_t LargestFile(const PictureBudget& budget) {
  return static_cast<std::uint64_t>(budget.MaxPixels) * 4 + (1 << 20);
}

// "" when a picture of width x height pixels (both above 0) fits the budget, else why not.
std::string BudgetProblem(std::int64_t width, std::int64_t height, const PictureBudget& budget);

// "" when width x height pixels lie within what `bytes` bytes of coded pixels can describe at
// `pixelsPerByte` pixels a byte at most, else why not ("... than its N bytes of CODING can
// describe"): the mark of a decompression bomb.
std::string CodedSizeProblem(std::int64_t width, std::int64_t height, std::uint64_t bytes,
                             std::int64_t pixelsPerByte, const char* coding);

}  // namespace gdi
