// Pictures decoded row by row. A reader hands a picture's rows, from the top down, to a sink
// that keeps what it needs of them: the picture at the size it is shown (sampled as StretchDIBits
// samples, or averaged), the whole picture as a DIB, or nothing at all (a check that every row
// decodes). So no reader needs a copy of the whole picture to show it small.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "bitmap.h"
#include "color.h"
#include "dib.h"
#include "geometry.h"
#include "surface.h"

namespace gdi {

// What the top byte of a row's pixels (0xAARRGGBB) says.
enum class Opacity {
  Opaque,            // nothing: every pixel is opaque
  Alpha,             // each pixel's opacity, 255 opaque
  AlphaUnlessEmpty,  // the same, unless End says that no pixel was visible (then all are opaque)
};

class RowSink {
 public:
  virtual ~RowSink() = default;
  // The size at which the sink keeps a picture whose own size is `own`: a reader that can draw
  // at any size (SVG) hands on its rows at that size. An empty size: no rows are wanted.
  virtual TSize SizeFor(TSize own) = 0;
  // The ground that the sink lays pixels with opacity on: a reader that draws (SVG) draws on it.
  virtual Surface::Pixel Ground() const { return 0; }
  // Before the first row: the size of the rows (both above 0).
  virtual void Begin(int width, int height, Opacity opacity) = 0;
  // Whether row y will be used: a reader need not unpack the others.
  virtual bool Wants(int y) const = 0;
  // Row y of `width` pixels, y from 0 at the top; rows come in order, each once, and rows not
  // wanted may be left out.
  virtual void Row(int y, const std::uint32_t* pixels) = 0;
  // After the last row: for AlphaUnlessEmpty, whether some pixel was visible.
  virtual void End(bool anyVisible) = 0;
};

// A pixel with opacity over `ground`, opaque: each channel the blend of the two by the opacity.
Surface::Pixel OverGround(std::uint32_t pixel, Surface::Pixel ground, Opacity opacity);

// What the picture viewers keep: the picture at the size that `sizeFor` gives for its own size
// (at least 1 x 1), its opacity blended over `ground`, and its own size.
class ShownRows : public RowSink {
 public:
  using SizeRule = std::function<TSize(TSize own)>;
  TSize SizeFor(TSize own) override;
  Surface::Pixel Ground() const override { return GroundPixel; }
  // The picture's own size (the first size the sink was told).
  TSize OwnSize() const { return Own; }
  // The picture drawn, once the rows have ended.
  std::unique_ptr<TBitmap> Take();

 protected:
  ShownRows(SizeRule sizeFor, TColor ground)
      : Rule(std::move(sizeFor)), GroundPixel(Surface::FromColor(ground)) {}
  // Decides the output's size from the rows' size, when SizeFor has not yet.
  void Settle(int width, int height);

  SizeRule Rule;
  TSize Own;
  Surface Out;
  bool Decided = false;
  Surface::Pixel GroundPixel;
  Opacity Kind = Opacity::Opaque;
};

// Each pixel the one under its centre, as StretchDIBits takes them.
class SampledRows : public ShownRows {
 public:
  SampledRows(SizeRule sizeFor, TColor ground) : ShownRows(std::move(sizeFor), ground) {}
  void Begin(int width, int height, Opacity opacity) override;
  bool Wants(int y) const override;
  void Row(int y, const std::uint32_t* pixels) override;
  void End(bool anyVisible) override;

 private:
  std::vector<int> Columns;  // the source column of each output column
  std::vector<int> Sources;  // the source row of each output row
  bool SameWidth = false;    // each output column is the source column of its place
  int Next = 0;              // the next output row to fill
};

// Each pixel the mean of the pixels it covers where the picture shrinks (so that thin lines and
// lettering stay whole), the nearest where it grows; each pixel's opacity is blended over the
// ground before the mean is taken.
class AveragedRows : public ShownRows {
 public:
  AveragedRows(SizeRule sizeFor, TColor ground) : ShownRows(std::move(sizeFor), ground) {}
  void Begin(int width, int height, Opacity opacity) override;
  bool Wants(int y) const override;
  void Row(int y, const std::uint32_t* pixels) override;
  void End(bool anyVisible) override;

 private:
  struct Span {
    int First;
    int Last;  // one past
  };
  void Finish(int outRow);

  // With AlphaUnlessEmpty, the same made as if every pixel were opaque, taken when none was
  // visible.
  Surface OutOpaque;
  std::vector<Span> ColumnSpans;
  std::vector<Span> RowSpans;
  std::vector<std::uint64_t> Sums;  // blue, green, red of each output column
  std::vector<std::uint64_t> OpaqueSums;
  int Next = 0;
};

// Every pixel, into a 32-bit DIB, opacity blended over `ground`; a picture that can be drawn at
// any size is drawn at its own, no more than kLargestWhole along a side.
class WholeRows : public RowSink {
 public:
  static constexpr int kLargestWhole = 4096;
  explicit WholeRows(TColor ground) : GroundPixel(Surface::FromColor(ground)) {}
  TSize SizeFor(TSize own) override;
  Surface::Pixel Ground() const override { return GroundPixel; }
  void Begin(int width, int height, Opacity opacity) override;
  bool Wants(int) const override { return true; }
  void Row(int y, const std::uint32_t* pixels) override;
  void End(bool anyVisible) override;
  std::unique_ptr<TDib> Take() { return std::move(Dib); }

 private:
  std::unique_ptr<TDib> Dib;
  Surface::Pixel GroundPixel;
  Opacity Kind = Opacity::Opaque;
};

// Nothing kept: for making sure that a picture decodes.
class DiscardedRows : public RowSink {
 public:
  TSize SizeFor(TSize) override { return {0, 0}; }
  void Begin(int, int, Opacity) override {}
  bool Wants(int) const override { return false; }
  void Row(int, const std::uint32_t*) override {}
  void End(bool) override {}
};

}  // namespace gdi
