// Arbitrary bytes as a picture file of any format the viewers read (BMP read a part at a time,
// PNG, JPEG, WebP, GIF, SVG): the readers must read it or refuse it with a reason, within a
// budget; a picture read hands its sink its size once, within the budget, then rows in order
// inside it, then its end; what the viewers keep of it has the size they asked for; and the
// content check says of it what reading it says.
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "gdi/picture_file.h"
#include "gdi/picture_rows.h"

using fuzz::Check;

namespace {

// A small budget, so that a run spends its time on the readers' paths, not on large pictures.
constexpr gdi::PictureBudget kBudget{2048, 1'000'000, "more than the fuzzer takes"};
const TSize kShown(37, 23);

// Checks the order of the calls, and hands the rows on to a sink of the viewers.
class CheckedRows : public gdi::RowSink {
 public:
  explicit CheckedRows(gdi::RowSink& to) : To(to) {}
  TSize SizeFor(TSize own) override {
    Check(!Begun && own.cx > 0 && own.cy > 0);
    return To.SizeFor(own);
  }
  Surface::Pixel Ground() const override { return To.Ground(); }
  void Begin(int width, int height, gdi::Opacity opacity) override {
    Check(!Begun && width > 0 && height > 0 && width <= kBudget.MaxSide &&
          height <= kBudget.MaxSide && std::int64_t{width} * height <= kBudget.MaxPixels);
    Begun = true;
    Height = height;
    To.Begin(width, height, opacity);
  }
  bool Wants(int y) const override { return To.Wants(y); }
  void Row(int y, const std::uint32_t* pixels) override {
    Check(Begun && !Ended && y > Last && y < Height);
    Last = y;
    To.Row(y, pixels);
  }
  void End(bool anyVisible) override {
    Check(Begun && !Ended);
    Ended = true;
    To.End(anyVisible);
  }

  bool Begun = false;
  bool Ended = false;

 private:
  gdi::RowSink& To;
  int Height = 0;
  int Last = -1;
};

template <class Shown>
void ReadInto(const std::string& path) {
  Shown shown([](TSize) { return kShown; }, TColor::White);
  CheckedRows checked(shown);
  const std::string problem = gdi::ReadPictureRows(path, checked, kBudget);
  if (!problem.empty()) return;
  Check(checked.Ended);
  const auto bitmap = shown.Take();
  Check(bitmap->Width() == kShown.cx && bitmap->Height() == kShown.cy);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  static fuzz::MemoryFile file("picture");
  const std::string& path = file.Write(bytes, size);
  ReadInto<gdi::SampledRows>(path);
  ReadInto<gdi::AveragedRows>(path);
  gdi::DiscardedRows nothing;
  const std::string problem = gdi::ReadPictureRows(path, nothing, kBudget);
  Check(problem == gdi::PictureFileProblem(path, kBudget));
  return 0;
}
