#include "png_deflate.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <queue>
#include <utility>

static_assert(std::endian::native == std::endian::little,
              "words are read and written little-endian");

namespace gdi {
namespace {

constexpr int kMinMatch = 3;
constexpr int kMaxMatch = 258;
constexpr std::size_t kDistance = 3;
constexpr int kEndOfBlock = 256;
constexpr int kLengthSymbols = 286;  // literals, the end of the block, 29 match lengths
constexpr int kMaxBits = 15;
constexpr int kCodeLengthSymbols = 19;
constexpr std::uint32_t kAdlerModulus = 65521;
constexpr int kMaxCodeLengthBits = 7;
// The one distance in use (3) has distance code 2; code 0 stands beside it to make the
// distance code complete with two codes of one bit: code 0 is the bit 0, code 2 the bit 1.
constexpr int kDistanceCodes = 3;

// Match lengths: symbol 257 + i covers kLengthBase[i] with kLengthExtra[i] extra bits.
constexpr std::array<int, 29> kLengthBase = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                             15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                             67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                              2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};

struct LengthCode {
  std::uint16_t Symbol = 0;
  std::uint8_t Extra = 0;  // number of extra bits
  std::uint16_t ExtraValue = 0;
};

constexpr std::array<LengthCode, kMaxMatch + 1> kLengthCodes = [] {
  std::array<LengthCode, kMaxMatch + 1> codes{};
  const int symbols = static_cast<int>(kLengthBase.size());
  for (int i = 0; i < symbols; ++i) {
    const int last = i + 1 < symbols ? kLengthBase[i + 1] - 1 : kMaxMatch;
    for (int length = kLengthBase[i]; length <= last; ++length)
      codes[length] = {static_cast<std::uint16_t>(257 + i),
                       static_cast<std::uint8_t>(kLengthExtra[i]),
                       static_cast<std::uint16_t>(length - kLengthBase[i])};
  }
  return codes;
}();

// The order in which the code lengths of the code-length code are stored.
constexpr std::array<int, kCodeLengthSymbols> kCodeLengthOrder = {
    16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

// Huffman code lengths for the frequencies, none longer than maxBits: the frequencies are
// halved until the tree is shallow enough. A lone symbol gets one bit.
std::vector<std::uint8_t> CodeLengths(std::vector<std::uint32_t> frequency, int maxBits) {
  const int n = static_cast<int>(frequency.size());
  std::vector<std::uint8_t> lengths(frequency.size(), 0);
  for (;;) {
    using Node = std::pair<std::uint64_t, int>;  // weight, node
    std::priority_queue<Node, std::vector<Node>, std::greater<>> queue;
    std::vector<int> parent(2 * frequency.size(), -1);
    for (int s = 0; s < n; ++s)
      if (frequency[s] > 0) queue.push({frequency[s], s});
    if (queue.size() == 1) {
      lengths[queue.top().second] = 1;
      return lengths;
    }
    int next = n;
    while (queue.size() > 1) {
      const Node a = queue.top();
      queue.pop();
      const Node b = queue.top();
      queue.pop();
      parent[a.second] = next;
      parent[b.second] = next;
      queue.push({a.first + b.first, next++});
    }
    int deepest = 0;
    for (int s = 0; s < n; ++s) {
      if (frequency[s] == 0) continue;
      int depth = 0;
      for (int node = s; parent[node] >= 0; node = parent[node]) ++depth;
      lengths[s] = static_cast<std::uint8_t>(depth);
      deepest = std::max(deepest, depth);
    }
    if (deepest <= maxBits) return lengths;
    for (std::uint32_t& f : frequency) f = f == 0 ? 0 : (f + 1) / 2;
  }
}

// The canonical codes of the lengths, bit-reversed for writing from the lowest bit.
std::vector<std::uint16_t> Codes(const std::vector<std::uint8_t>& lengths) {
  std::array<int, kMaxBits + 2> count{};
  for (const std::uint8_t l : lengths) ++count[l];
  count[0] = 0;
  std::array<int, kMaxBits + 2> next{};
  for (int bits = 1, code = 0; bits <= kMaxBits; ++bits) {
    code = (code + count[bits - 1]) << 1;
    next[bits] = code;
  }
  std::vector<std::uint16_t> codes(lengths.size(), 0);
  for (std::size_t s = 0; s < lengths.size(); ++s) {
    const int l = lengths[s];
    if (l == 0) continue;
    const unsigned code = static_cast<unsigned>(next[l]++);
    unsigned reversed = 0;
    for (int b = 0; b < l; ++b) reversed |= ((code >> b) & 1u) << (l - 1 - b);
    codes[s] = static_cast<std::uint16_t>(reversed);
  }
  return codes;
}

// Writes bits from the lowest up into a buffer made large enough beforehand.
class BitWriter {
 public:
  explicit BitWriter(std::uint8_t* out) : Cursor(out) {}
  void Put(std::uint32_t bits, std::uint32_t count) {
    Pending |= static_cast<std::uint64_t>(bits) << Count;
    Count += count;
    if (Count >= 32) {
      const auto word = static_cast<std::uint32_t>(Pending);
      std::memcpy(Cursor, &word, 4);  // little-endian: the lowest bits first
      Cursor += 4;
      Pending >>= 32;
      Count -= 32;
    }
  }
  // Writes the last bits, padded to a whole byte; returns the end of what was written.
  std::uint8_t* Finish() {
    for (; Count > 0; Count = Count > 8 ? Count - 8 : 0, Pending >>= 8)
      *Cursor++ = static_cast<std::uint8_t>(Pending);
    return Cursor;
  }

 private:
  std::uint8_t* Cursor;
  std::uint64_t Pending = 0;
  std::uint32_t Count = 0;
};

// The high bit of each byte of the result is set where the two words have the same byte.
constexpr std::uint64_t SameBytes(std::uint64_t a, std::uint64_t b) {
  constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
  const std::uint64_t x = a ^ b;
  return ~(((x & kLow7) + kLow7) | x) & ~kLow7;
}

// How many bytes from `at` repeat the bytes three before them, up to `limit`.
std::size_t RepeatLength(const std::uint8_t* data, std::size_t at, std::size_t limit) {
  std::size_t length = 0;
  while (length + 8 <= limit) {
    std::uint64_t here, back;
    std::memcpy(&here, data + at + length, 8);
    std::memcpy(&back, data + at + length - kDistance, 8);
    if (here != back) return length + static_cast<std::size_t>(std::countr_zero(here ^ back) / 8);
    length += 8;
  }
  while (length < limit && data[at + length] == data[at + length - kDistance]) ++length;
  return length;
}

// One run of code lengths (of both codes, one after the other) in the code-length alphabet:
// 16 repeats the last length 3 to 6 times, 17 and 18 give 3 to 10 and 11 to 138 zeros.
struct LengthRun {
  std::uint8_t Symbol;
  std::uint8_t Extra;  // the extra bits' value
};

std::vector<LengthRun> RunsOf(const std::vector<std::uint8_t>& lengths) {
  std::vector<LengthRun> runs;
  for (std::size_t i = 0; i < lengths.size();) {
    const std::uint8_t l = lengths[i];
    std::size_t same = 1;
    while (i + same < lengths.size() && lengths[i + same] == l) ++same;
    std::size_t left = same;
    if (l == 0) {
      for (; left >= 11; left -= std::min<std::size_t>(left, 138))
        runs.push_back({18, static_cast<std::uint8_t>(std::min<std::size_t>(left, 138) - 11)});
      if (left >= 3) {
        runs.push_back({17, static_cast<std::uint8_t>(left - 3)});
        left = 0;
      }
    } else {
      runs.push_back({l, 0});
      --left;
      for (; left >= 3; left -= std::min<std::size_t>(left, 6))
        runs.push_back({16, static_cast<std::uint8_t>(std::min<std::size_t>(left, 6) - 3)});
    }
    for (; left > 0; --left) runs.push_back({l, 0});
    i += same;
  }
  return runs;
}

constexpr int ExtraBitsOf(std::uint8_t codeLengthSymbol) {
  return codeLengthSymbol == 16 ? 2 : codeLengthSymbol == 17 ? 3 : codeLengthSymbol == 18 ? 7 : 0;
}

}  // namespace

PixelRowDeflater::PixelRowDeflater(std::size_t rowBytes, std::size_t rows)
    : RowBytes(rowBytes),
      Buffer(std::make_unique_for_overwrite<std::uint8_t[]>(kHistory + rowBytes + 1)),
      Tokens(std::make_unique_for_overwrite<Token[]>(rowBytes * rows)),
      Next(Tokens.get()),
      Frequency(kLengthSymbols, 0) {}

void PixelRowDeflater::TakeRow(bool restZero) {
  const std::uint8_t* data = Buffer.get();
  const std::size_t end = kHistory + RowBytes;
  std::size_t at = kHistory;
  const auto literal = [&] {
    *Next++ = data[at];
    ++Frequency[data[at]];
    ++at;
  };
  // The first row has no bytes before it to repeat.
  if (First) {
    while (at < end && at < 2 * kHistory) literal();
  }
  const auto match = [&] {
    const std::size_t length =
        kMinMatch +
        RepeatLength(data, at + kMinMatch, std::min<std::size_t>(kMaxMatch, end - at) - kMinMatch);
    *Next++ = static_cast<Token>(256 + length);
    ++Frequency[kLengthCodes[length].Symbol];
    at += length;
  };
  // A match needs its first three bytes equal to the three before them. Eight bytes at a time
  // tell where the next match can start among the first six of them.
  while (at + 8 <= end) {
    std::uint64_t here, back;
    std::memcpy(&here, data + at, 8);
    std::memcpy(&back, data + at - kDistance, 8);
    const std::uint64_t same = SameBytes(here, back);
    const std::uint64_t starts = same & (same >> 8) & (same >> 16) & 0x0000808080808080ull;
    if (!starts) {
      for (int i = 0; i < 6; ++i) literal();
      continue;
    }
    for (int i = std::countr_zero(starts) / 8; i > 0; --i) literal();
    match();
  }
  while (at < end) {
    if (at + kMinMatch <= end && data[at] == data[at - kDistance] &&
        data[at + 1] == data[at + 1 - kDistance] && data[at + 2] == data[at + 2 - kDistance]) {
      match();
    } else {
      literal();
    }
  }

  // Adler-32: zeros add nothing to the first sum and that sum once each to the second.
  if (restZero) {
    SumA = (SumA + data[kHistory]) % kAdlerModulus;
    SumB = static_cast<std::uint32_t>(
        (SumB + SumA + static_cast<std::uint64_t>(RowBytes - 1) * SumA) % kAdlerModulus);
  } else {
    const uLong check = adler32_z(static_cast<uLong>(SumB) << 16 | SumA, data + kHistory, RowBytes);
    SumA = static_cast<std::uint32_t>(check & 0xFFFF);
    SumB = static_cast<std::uint32_t>(check >> 16);
  }
  std::memcpy(Buffer.get(), data + end - kHistory, kHistory);
  First = false;
}

Bytes PixelRowDeflater::Finish() {
  std::vector<std::uint32_t>& frequency = Frequency;
  frequency[kEndOfBlock] = 1;
  const std::size_t size = static_cast<std::size_t>(Next - Tokens.get());

  const std::vector<std::uint8_t> lengths = CodeLengths(frequency, kMaxBits);
  const std::vector<std::uint16_t> codes = Codes(lengths);
  int literalCodes = kLengthSymbols;
  while (literalCodes > 257 && lengths[literalCodes - 1] == 0) --literalCodes;
  std::vector<std::uint8_t> allLengths(lengths.begin(), lengths.begin() + literalCodes);
  allLengths.insert(allLengths.end(), {1, 0, 1});  // distance codes 0 and 2, one bit each
  const std::vector<LengthRun> runs = RunsOf(allLengths);
  std::vector<std::uint32_t> runFrequency(kCodeLengthSymbols, 0);
  for (const LengthRun& run : runs) ++runFrequency[run.Symbol];
  const std::vector<std::uint8_t> runLengths = CodeLengths(runFrequency, kMaxCodeLengthBits);
  const std::vector<std::uint16_t> runCodes = Codes(runLengths);
  int storedRunLengths = kCodeLengthSymbols;
  while (storedRunLengths > 4 && runLengths[kCodeLengthOrder[storedRunLengths - 1]] == 0)
    --storedRunLengths;

  // Room for the header, the codes (289 lengths of at most 14 bits each), every token at its
  // longest (15 bits of length code, 5 extra bits and the distance bit: 3 bytes) and the check.
  Bytes out{std::make_unique_for_overwrite<std::uint8_t[]>(2 + 1024 + 3 * size + 8)};
  out.Data[0] = 0x78;  // deflate with a 32 KiB window
  out.Data[1] = 0x01;  // no dictionary, fastest compression; the header's check
  BitWriter bits(out.Data.get() + 2);
  bits.Put(1, 1);  // the last block
  bits.Put(2, 2);  // with Huffman codes of its own
  bits.Put(static_cast<std::uint32_t>(literalCodes - 257), 5);
  bits.Put(kDistanceCodes - 1, 5);
  bits.Put(static_cast<std::uint32_t>(storedRunLengths - 4), 4);
  for (int i = 0; i < storedRunLengths; ++i) bits.Put(runLengths[kCodeLengthOrder[i]], 3);
  for (const LengthRun& run : runs) {
    bits.Put(runCodes[run.Symbol], runLengths[run.Symbol]);
    if (const int extra = ExtraBitsOf(run.Symbol)) bits.Put(run.Extra, extra);
  }
  // Each token's bits in one piece: a literal's code, or a length's code, its extra bits and
  // the distance code's bit.
  struct TokenBits {
    std::uint32_t Bits;
    std::uint32_t Count;
  };
  std::vector<TokenBits> tokenBits(256 + kMaxMatch + 1, TokenBits{0, 0});
  for (int byte = 0; byte < 256; ++byte) tokenBits[byte] = {codes[byte], lengths[byte]};
  for (int length = kMinMatch; length <= kMaxMatch; ++length) {
    const LengthCode& code = kLengthCodes[length];
    const std::uint32_t bitsOfCode = lengths[code.Symbol];
    tokenBits[256 + length] = {codes[code.Symbol] | std::uint32_t{code.ExtraValue} << bitsOfCode |
                                   1u << (bitsOfCode + code.Extra),
                               bitsOfCode + code.Extra + 1};
  }
  for (const Token* t = Tokens.get(); t != Next; ++t)
    bits.Put(tokenBits[*t].Bits, tokenBits[*t].Count);
  bits.Put(codes[kEndOfBlock], lengths[kEndOfBlock]);
  std::uint8_t* end = bits.Finish();
  const std::uint32_t check = SumB << 16 | SumA;
  for (int shift = 24; shift >= 0; shift -= 8) *end++ = static_cast<std::uint8_t>(check >> shift);
  out.Size = static_cast<std::size_t>(end - out.Data.get());
  return out;
}

}  // namespace gdi
