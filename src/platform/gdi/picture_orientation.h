// Pictures that stand as they were taken: a camera keeps its sensor's rows and records in the
// file's Exif data (TIFF tag 274) how they are to be turned, a portrait photograph's rows being
// those of a landscape one. The viewers turn them so, as every picture viewer does.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "picture_rows.h"

namespace gdi {

// Exif's eight orientations: how the stored rows are turned to be shown.
enum class Orientation {
  Normal = 1,
  Mirrored,            // left and right swapped
  UpsideDown,          // turned half round
  MirroredUpsideDown,  // top and bottom swapped
  Transposed,          // rows become columns, the top-left corner staying
  TurnedRight,         // a quarter turn clockwise
  Transversed,         // rows become columns, the top-left corner going to the bottom right
  TurnedLeft,          // a quarter turn counter-clockwise
};

// The orientation that Exif data records (the bytes of a JPEG file's APP1 segment, from its
// "Exif" name on); Normal when there is no such data, or it records none or none of the eight.
Orientation ExifOrientation(const std::uint8_t* data, std::size_t size);

// A sink that hands the rows on to `inner` turned by `orientation`. Rows that stay as they are
// go straight on; others can only be turned once all have come, so that the sink keeps the whole
// picture, unless `inner` wants none of them.
class OrientedRows : public RowSink {
 public:
  OrientedRows(RowSink& inner, Orientation orientation) : Inner(inner), Turn(orientation) {}
  TSize SizeFor(TSize own) override;
  Surface::Pixel Ground() const override { return Inner.Ground(); }
  void Begin(int width, int height, Opacity opacity) override;
  bool Wants(int y) const override;
  void Row(int y, const std::uint32_t* pixels) override;
  void End(bool anyVisible) override;

 private:
  bool Swaps() const { return Turn >= Orientation::Transposed; }
  // The stored pixel that shows at (x, y) of the turned picture.
  std::uint32_t Shown(int x, int y) const;

  RowSink& Inner;
  Orientation Turn;
  int Width = 0, Height = 0;  // the stored picture's
  bool Keeps = false;
  std::vector<std::uint32_t> Pixels;
};

}  // namespace gdi
