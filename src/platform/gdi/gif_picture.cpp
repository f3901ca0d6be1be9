// GIF pictures through giflib: the records up to the first image, whose pixels are laid on the
// picture's screen as a viewer shows a GIF before it plays.
#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "picture_readers.h"

namespace gdi {
namespace {

// LZW codes of 12 bits at most, each adding one pixel to a string of at most 4096: about 2730
// pixels a byte. A picture whose screen needs more is not what its bytes say.
constexpr std::int64_t kLzwPixelsPerByte = 2 * 2730;

struct Source {
  const std::uint8_t* Data;
  std::size_t Size;
  std::size_t At;
};

int ReadBytes(GifFileType* gif, GifByteType* out, int count) {
  auto* source = static_cast<Source*>(gif->UserData);
  const std::size_t n =
      std::min<std::size_t>(static_cast<std::size_t>(count), source->Size - source->At);
  std::memcpy(out, source->Data + source->At, n);
  source->At += n;
  return static_cast<int>(n);
}

struct GifCloser {
  void operator()(GifFileType* gif) const {
    int error = 0;
    DGifCloseFile(gif, &error);
  }
};

std::string Failure(const GifFileType* gif) {
  const char* text = GifErrorString(gif->Error);
  return std::string("damaged GIF data") + (text ? std::string(" (") + text + ")" : "");
}

// The first image's place and pixels (colour-table indices), and its transparent index.
struct Frame {
  int Left = 0, Top = 0, Width = 0, Height = 0;
  int Transparent = NO_TRANSPARENT_COLOR;
  const ColorMapObject* Colors = nullptr;
  std::vector<GifPixelType> Indices;
};

// Pictures of this size, from `bytes` bytes of GIF data, may be decoded.
std::string SizeProblem(int width, int height, std::size_t bytes, const PictureBudget& budget) {
  std::string problem = BudgetProblem(width, height, budget);
  if (problem.empty())
    problem = CodedSizeProblem(width, height, bytes, kLzwPixelsPerByte, "GIF data");
  return problem;
}

std::string ReadFrame(GifFileType* gif, std::size_t bytes, const PictureBudget& budget,
                      Frame& frame) {
  for (GifRecordType type = UNDEFINED_RECORD_TYPE; type != IMAGE_DESC_RECORD_TYPE;) {
    if (DGifGetRecordType(gif, &type) == GIF_ERROR) return Failure(gif);
    if (type == TERMINATE_RECORD_TYPE) return "a GIF file without an image";
    if (type != EXTENSION_RECORD_TYPE) continue;
    int code = 0;
    GifByteType* block = nullptr;
    if (DGifGetExtension(gif, &code, &block) == GIF_ERROR) return Failure(gif);
    if (code == GRAPHICS_EXT_FUNC_CODE && block && block[0] >= 4) {
      GraphicsControlBlock control;
      if (DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK)
        frame.Transparent = control.TransparentColor;
    }
    while (block)
      if (DGifGetExtensionNext(gif, &block) == GIF_ERROR) return Failure(gif);
  }
  if (DGifGetImageDesc(gif) == GIF_ERROR) return Failure(gif);
  const GifImageDesc& image = gif->Image;
  frame = {image.Left,
           image.Top,
           image.Width,
           image.Height,
           frame.Transparent,
           image.ColorMap ? image.ColorMap : gif->SColorMap,
           {}};
  if (!frame.Colors) return "a GIF image without a colour table";
  if (frame.Width <= 0 || frame.Height <= 0) return "a GIF image without pixels";
  if (std::string problem = SizeProblem(frame.Width, frame.Height, bytes, budget); !problem.empty())
    return problem;
  frame.Indices.resize(static_cast<std::size_t>(frame.Width) * frame.Height);
  // An interlaced image holds every eighth row from the first, then from the fifth, every fourth
  // from the third, and every second from the second.
  constexpr int kFirst[] = {0, 4, 2, 1}, kStep[] = {8, 8, 4, 2};
  const int passes = image.Interlace ? 4 : 1;
  for (int pass = 0; pass < passes; ++pass)
    for (int y = image.Interlace ? kFirst[pass] : 0; y < frame.Height;
         y += image.Interlace ? kStep[pass] : 1)
      if (DGifGetLine(gif, frame.Indices.data() + std::size_t(frame.Width) * y, frame.Width) ==
          GIF_ERROR)
        return Failure(gif);
  return {};
}

}  // namespace

std::string ReadGifRows(const std::uint8_t* data, std::size_t size, const PictureBudget& budget,
                        RowSink& sink) {
  Source source{data, size, 0};
  int error = 0;
  const std::unique_ptr<GifFileType, GifCloser> gif(DGifOpen(&source, ReadBytes, &error));
  if (!gif) {
    const char* text = GifErrorString(error);
    return std::string("damaged GIF data") + (text ? std::string(" (") + text + ")" : "");
  }
  if (gif->SWidth > 0 && gif->SHeight > 0) {
    if (std::string problem = SizeProblem(gif->SWidth, gif->SHeight, size, budget);
        !problem.empty())
      return problem;
  }
  Frame frame;
  if (std::string problem = ReadFrame(gif.get(), size, budget, frame); !problem.empty())
    return problem;
  // A screen of no size is the first image's.
  const int width = gif->SWidth > 0 && gif->SHeight > 0 ? gif->SWidth : frame.Left + frame.Width;
  const int height = gif->SWidth > 0 && gif->SHeight > 0 ? gif->SHeight : frame.Top + frame.Height;
  if (std::string problem = SizeProblem(width, height, size, budget); !problem.empty())
    return problem;

  std::uint32_t table[256] = {};  // indices past the colour table are opaque black
  for (int i = 0; i < 256; ++i) table[i] = 0xFF000000u;
  for (int i = 0; i < std::min(frame.Colors->ColorCount, 256); ++i) {
    const GifColorType& c = frame.Colors->Colors[i];
    table[i] = 0xFF000000u | static_cast<std::uint32_t>(c.Red) << 16 | c.Green << 8 | c.Blue;
  }
  if (frame.Transparent >= 0 && frame.Transparent < 256) table[frame.Transparent] = 0;
  const bool covers = frame.Left <= 0 && frame.Top <= 0 && frame.Left + frame.Width >= width &&
                      frame.Top + frame.Height >= height;
  sink.Begin(
      width, height,
      covers && frame.Transparent == NO_TRANSPARENT_COLOR ? Opacity::Opaque : Opacity::Alpha);
  std::vector<std::uint32_t> row(static_cast<std::size_t>(width));
  const int left = std::max(0, frame.Left), right = std::min(width, frame.Left + frame.Width);
  for (int y = 0; y < height; ++y) {
    if (!sink.Wants(y)) continue;
    std::fill(row.begin(), row.end(), 0);  // clear where the image does not reach
    const int fy = y - frame.Top;
    if (fy >= 0 && fy < frame.Height) {
      const GifPixelType* indices = frame.Indices.data() + std::size_t(frame.Width) * fy;
      for (int x = left; x < right; ++x) row[x] = table[indices[x - frame.Left]];
    }
    sink.Row(y, row.data());
  }
  sink.End(true);
  return {};
}

}  // namespace gdi
