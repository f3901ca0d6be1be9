/*
 * Turns the rows of a decoded picture into pixels ready to show, at the size wanted. One sink
 * picks the nearest source pixel, one averages the source pixels under each output pixel, and one
 * keeps the picture whole in a 32-bit DIB. Each expects Begin, then rows from top to bottom, then
 * End. Transparency is blended over a ground colour, but whether the alpha counts may be known
 * only at End, so each sink either delays the blending or prepares both results.
 */
#include "picture_rows.h"

#include <algorithm>

namespace gdi {
namespace {

// The part [first, last) of a source of `from` pixels that output pixel `at` of `to` covers:
// one pixel at least.
std::pair<int, int> Covered(int at, int from, int to) {
  // The product is taken in 64 bits. Shrinking 10 pixels to 4 gives [0, 2), [2, 5), [5, 7) and [7,
  // 10), with no gap or overlap; when growing, a span that would be empty is widened to one pixel.
  const int first = static_cast<int>(static_cast<long long>(at) * from / to);
  const int last = static_cast<int>(static_cast<long long>(at + 1) * from / to);
  return {first, std::max(last, first + 1)};
}

// The source pixel under the centre of output pixel `at` of `to`.
int Centred(int at, int from, int to) {
  // This is (at + 0.5) * from / to in whole numbers: 10 pixels shrunk to 4 take source pixels 1,
  // 3, 6 and 8.
  return static_cast<int>((2LL * at + 1) * from / (2LL * to));
}

std::unique_ptr<TBitmap> AsBitmap(Surface&& pixels) {
  auto bitmap = std::make_unique<TBitmap>(0, 0);
  bitmap->GetSurface() = std::move(pixels);
  return bitmap;
}

// Whether the top byte of the pixels counts, once the rows have ended.
bool Blends(Opacity kind, bool anyVisible) {
  // With AlphaUnlessEmpty, a picture without any visible pixel has its alpha ignored and shows as
  // opaque, not as bare ground.
  return kind != Opacity::Opaque && (kind != Opacity::AlphaUnlessEmpty || anyVisible);
}

// `count` pixels (0xAARRGGBB) over the ground, or made opaque when their opacity does not count.
void Flatten(Surface::Pixel* pixels, std::size_t count, Opacity kind, bool anyVisible,
             Surface::Pixel ground) {
  if (!Blends(kind, anyVisible)) {
    for (std::size_t i = 0; i < count; ++i) pixels[i] &= 0xFFFFFF;
    return;
  }
  for (std::size_t i = 0; i < count; ++i) pixels[i] = OverGround(pixels[i], ground, kind);
}

void Flatten(Surface& surface, Opacity kind, bool anyVisible, Surface::Pixel ground) {
  for (int y = 0; y < surface.Height(); ++y)
    Flatten(surface.Row(y), static_cast<std::size_t>(surface.Width()), kind, anyVisible, ground);
}

}  // namespace

Surface::Pixel OverGround(std::uint32_t pixel, Surface::Pixel ground, Opacity opacity) {
  const std::uint32_t alpha = pixel >> 24;
  if (alpha == 255 || opacity == Opacity::Opaque) return pixel & 0xFFFFFF;
  Surface::Pixel out = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const std::uint32_t c = (pixel >> shift) & 0xFF, g = (ground >> shift) & 0xFF;
    // Adding 127 rounds to the nearest value: 100 at alpha 60 over 0 gives 6127 / 255 = 24, where
    // plain truncation would give 23. The colours must not be premultiplied by alpha.
    out |= ((c * alpha + g * (255 - alpha) + 127) / 255) << shift;
  }
  return out;
}

TSize ShownRows::SizeFor(TSize own) {
  // The first call fixes the size; later calls return it whatever they pass, so the surface is not
  // resized once rows may be in it.
  if (!Decided) {
    Own = own;
    const TSize size = Rule(own);
    // At least one pixel each way, because the scaling divides by these sizes.
    Out.Resize(std::max(1, size.cx), std::max(1, size.cy));
    Decided = true;
  }
  return {Out.Width(), Out.Height()};
}

// Serves readers that call Begin without having asked for a size.
void ShownRows::Settle(int width, int height) {
  if (!Decided) SizeFor(TSize(width, height));
}

// Moves the pixels out, so it is to be called once, after End has finished them.
std::unique_ptr<TBitmap> ShownRows::Take() { return AsBitmap(std::move(Out)); }

void SampledRows::Begin(int width, int height, Opacity opacity) {
  Settle(width, height);
  Kind = opacity;
  Columns.resize(static_cast<std::size_t>(Out.Width()));
  // Worked out once here, as the same columns serve each row.
  for (int x = 0; x < Out.Width(); ++x) Columns[x] = Centred(x, width, Out.Width());
  Sources.resize(static_cast<std::size_t>(Out.Height()));
  for (int y = 0; y < Out.Height(); ++y) Sources[y] = Centred(y, height, Out.Height());
  SameWidth = Out.Width() == width;
  Next = 0;
}

// Next is the first output row not yet filled. Sources never decreases, so this one entry tells
// whether row y is of use.
bool SampledRows::Wants(int y) const {
  return Next < Out.Height() && Sources[static_cast<std::size_t>(Next)] <= y;
}

void SampledRows::Row(int y, const std::uint32_t* pixels) {
  // An opaque picture's pixels lose their top byte as they are copied; others are blended over
  // the ground at the end.
  const std::uint32_t kept = Kind == Opacity::Opaque ? 0xFFFFFF : 0xFFFFFFFF;
  // One source row may fill several output rows: 2 rows grown to 4 have the sources 0, 0, 1, 1, so
  // row 0 fills the first two.
  for (; Next < Out.Height() && Sources[static_cast<std::size_t>(Next)] <= y; ++Next) {
    if (Sources[static_cast<std::size_t>(Next)] < y) continue;  // a row left out
    Surface::Pixel* out = Out.Row(Next);
    // At equal widths Columns[x] is x, so the lookup can be skipped.
    if (SameWidth) {
      for (int x = 0; x < Out.Width(); ++x) out[x] = pixels[x] & kept;
    } else {
      for (int x = 0; x < Out.Width(); ++x)
        out[x] = pixels[Columns[static_cast<std::size_t>(x)]] & kept;
    }
  }
}

void SampledRows::End(bool anyVisible) {
  if (Kind != Opacity::Opaque) Flatten(Out, Kind, anyVisible, GroundPixel);
}

void AveragedRows::Begin(int width, int height, Opacity opacity) {
  Settle(width, height);
  Kind = opacity;
  ColumnSpans.clear();
  for (int x = 0; x < Out.Width(); ++x) {
    const auto [first, last] = Covered(x, width, Out.Width());
    ColumnSpans.push_back({first, last});
  }
  RowSpans.clear();
  for (int y = 0; y < Out.Height(); ++y) {
    const auto [first, last] = Covered(y, height, Out.Height());
    RowSpans.push_back({first, last});
  }
  // Three running sums, blue, green and red, for each output column. One row of them is enough,
  // because the spans of a shrunk picture follow one another without overlap.
  Sums.assign(3 * static_cast<std::size_t>(Out.Width()), 0);
  // Only End tells whether the alpha counts, and sums cannot be blended afterwards, so a second,
  // opaque picture is built alongside.
  if (Kind == Opacity::AlphaUnlessEmpty) {
    OutOpaque.Resize(Out.Width(), Out.Height());
    OpaqueSums = Sums;
  }
  Next = 0;
}

bool AveragedRows::Wants(int y) const {
  return Next < Out.Height() && RowSpans[static_cast<std::size_t>(Next)].First <= y;
}

void AveragedRows::Row(int y, const std::uint32_t* pixels) {
  if (!Wants(y)) return;
  const auto add = [this](std::vector<std::uint64_t>& sums, const std::uint32_t* row,
                          auto pixelOf) {
    for (std::size_t x = 0; x < ColumnSpans.size(); ++x) {
      std::uint64_t b = 0, g = 0, r = 0;
      for (int sx = ColumnSpans[x].First; sx < ColumnSpans[x].Last; ++sx) {
        const Surface::Pixel p = pixelOf(row[sx]);
        b += p & 0xFF;
        g += (p >> 8) & 0xFF;
        r += (p >> 16) & 0xFF;
      }
      sums[3 * x] += b;
      sums[3 * x + 1] += g;
      sums[3 * x + 2] += r;
    }
  };
  const auto opaque = [](std::uint32_t p) { return p & 0xFFFFFF; };
  if (Kind == Opacity::Opaque) {
    add(Sums, pixels, opaque);
  } else {
    // Blended before it is summed, so that a clear pixel adds the ground and not the colour hidden
    // under its zero alpha.
    add(Sums, pixels, [this](std::uint32_t p) { return OverGround(p, GroundPixel, Kind); });
    if (Kind == Opacity::AlphaUnlessEmpty) add(OpaqueSums, pixels, opaque);
  }
  // Last is exclusive: the span [2, 5) is complete once row 4 has been added.
  if (y + 1 < RowSpans[static_cast<std::size_t>(Next)].Last) return;
  // The row ends the span of the next output row, and of those after it that share that span
  // (where the picture grows).
  const Span span = RowSpans[static_cast<std::size_t>(Next)];
  const int first = Next;
  Finish(Next);
  // Comparing First is enough, since spans with the same First are equal: they occur only when
  // growing, where each is one row high.
  for (++Next; Next < Out.Height() && RowSpans[static_cast<std::size_t>(Next)].First == span.First;
       ++Next) {
    std::copy_n(Out.Row(first), Out.Width(), Out.Row(Next));
    if (Kind == Opacity::AlphaUnlessEmpty)
      std::copy_n(OutOpaque.Row(first), Out.Width(), OutOpaque.Row(Next));
  }
}

void AveragedRows::Finish(int outRow) {
  const Span rows = RowSpans[static_cast<std::size_t>(outRow)];
  const auto write = [&](std::vector<std::uint64_t>& sums, Surface& out) {
    Surface::Pixel* row = out.Row(outRow);
    for (std::size_t x = 0; x < ColumnSpans.size(); ++x) {
      // The number of source pixels in the block, 6 for 3 columns by 2 rows. It comes from the
      // spans, not from the rows received, so a wanted row that is never handed in would darken
      // the average.
      const std::uint64_t n = static_cast<std::uint64_t>(rows.Last - rows.First) *
                              (ColumnSpans[x].Last - ColumnSpans[x].First);
      row[x] = static_cast<Surface::Pixel>(sums[3 * x + 2] / n) << 16 |
               static_cast<Surface::Pixel>(sums[3 * x + 1] / n) << 8 |
               static_cast<Surface::Pixel>(sums[3 * x] / n);
    }
    // Cleared for the next output row, whose span starts afresh.
    std::fill(sums.begin(), sums.end(), 0);
  };
  write(Sums, Out);
  if (Kind == Opacity::AlphaUnlessEmpty) write(OpaqueSums, OutOpaque);
}

void AveragedRows::End(bool anyVisible) {
  // No pixel was visible, so the blended result would be bare ground and the opaque one takes its
  // place.
  if (Kind == Opacity::AlphaUnlessEmpty && !anyVisible) Out = std::move(OutOpaque);
}

TSize WholeRows::SizeFor(TSize own) {
  // Capped at 1, so a picture is never enlarged; one whose longer side is twice kLargestWhole is
  // halved. The 1 in the inner max keeps the divisor above zero.
  const double scale =
      std::min(1.0, static_cast<double>(kLargestWhole) / std::max({own.cx, own.cy, 1}));
  return {std::max(1, static_cast<int>(own.cx * scale)),
          std::max(1, static_cast<int>(own.cy * scale))};
}

void WholeRows::Begin(int width, int height, Opacity opacity) {
  Kind = opacity;
  Dib = std::make_unique<TDib>(width, height, 32);
}

void WholeRows::Row(int y, const std::uint32_t* pixels) {
  // If the DIB could not be made, the rows are dropped and End does nothing either.
  if (!Dib->IsOK()) return;
  auto* bits = static_cast<std::uint8_t*>(Dib->GetBits());
  // In a DIB 100 rows high, picture row 0 goes to stored row 99.
  const int stored = Dib->Height() - 1 - y;  // a new DIB is bottom-up
  std::copy_n(pixels, Dib->Width(),
              reinterpret_cast<std::uint32_t*>(bits + DibRowBytes(Dib->Width(), 32) * stored));
}

void WholeRows::End(bool anyVisible) {
  if (!Dib->IsOK()) return;
  // Rows of 32-bit pixels need no padding, so the DIB can be treated as one run of Width * Height
  // pixels; their order does not matter here.
  Flatten(static_cast<std::uint32_t*>(Dib->GetBits()),
          static_cast<std::size_t>(Dib->Width()) * Dib->Height(), Kind, anyVisible, GroundPixel);
}

}  // namespace gdi
