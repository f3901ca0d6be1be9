// What drawing on the 800 x 600 screen costs, against moving the same bytes with the C library:
// a solid fill and a PATCOPY PatBlt of the whole screen against memset, a 1:1 SRCCOPY blit of a
// window-sized bitmap against memcpy of its rows. Every iteration draws another colour (or
// another bitmap), so that no two iterations write the same bytes. And one screenshot of a
// painted screen written as a PNG file against writing its RGB bytes to a file unpacked.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/gdi/bitmap.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/dib.h"
#include "platform/gdi/font.h"
#include "platform/gdi/memory_dc.h"
#include "platform/gdi/png.h"
#include "platform/gdi/surface.h"

namespace {

namespace fs = std::filesystem;

constexpr int kScreenW = 800, kScreenH = 600;
constexpr TRect kWindow{28, 36, 668, 396};  // where an article-media window stands
constexpr std::size_t kScreenBytes = std::size_t{kScreenW} * kScreenH * sizeof(Surface::Pixel);

// The screen surface with a device context over all of it.
class Screen {
 public:
  Screen()
      : Pixels(kScreenW, kScreenH),
        Handle(CreateSurfaceDC(Pixels, {}, Region(Pixels.Bounds()))),
        Dc(Handle) {}
  ~Screen() {
    Dc.RestoreObjects();
    DeleteSurfaceDC(Handle);
  }
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  Surface Pixels;
  HDC Handle;
  TDC Dc;
};

// A colour for iteration i: every channel changes from one iteration to the next.
TColor ColourOf(std::uint32_t i) {
  return TColor(static_cast<std::uint8_t>(i * 7 + 1), static_cast<std::uint8_t>(i * 13 + 2),
                static_cast<std::uint8_t>(i * 29 + 3));
}

void BM_Memset(benchmark::State& state) {
  Screen screen;
  std::uint32_t i = 0;
  for (auto _ : state) {
    std::memset(screen.Pixels.Row(0), static_cast<int>(++i & 0xFF), kScreenBytes);
    benchmark::ClobberMemory();
  }
  state.SetLabel("baseline");
}

void BM_FillRect(benchmark::State& state) {
  Screen screen;
  const TRect all(0, 0, kScreenW, kScreenH);
  std::uint32_t i = 0;
  for (auto _ : state) {
    screen.Dc.FillRect(all, TBrush(ColourOf(++i)));
    benchmark::ClobberMemory();
  }
  state.SetLabel("goal:max=2");
}

void BM_PatBlt(benchmark::State& state) {
  Screen screen;
  std::uint32_t i = 0;
  for (auto _ : state) {
    screen.Dc.SelectObject(TBrush(ColourOf(++i)));
    screen.Dc.PatBlt(0, 0, kScreenW, kScreenH, PATCOPY);
    benchmark::ClobberMemory();
  }
  state.SetLabel("goal:max=2");
}

// Two window-sized bitmaps of different pixels, blitted in turn.
struct WindowBitmaps {
  WindowBitmaps() {
    for (int b = 0; b < 2; ++b) {
      Surface& s = Bitmaps[b].GetSurface();
      for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x)
          s.Set(x, y, static_cast<Surface::Pixel>((x * 3 + y * 5 + b * 101) & 0xFFFFFF));
    }
  }
  TBitmap Bitmaps[2] = {TBitmap(kWindow.Width(), kWindow.Height()),
                        TBitmap(kWindow.Width(), kWindow.Height())};
};

void BM_MemcpyRows(benchmark::State& state) {
  Screen screen;
  WindowBitmaps source;
  std::uint32_t i = 0;
  for (auto _ : state) {
    const Surface& from = source.Bitmaps[++i & 1].GetSurface();
    for (int y = 0; y < from.Height(); ++y)
      std::memcpy(screen.Pixels.Row(kWindow.top + y) + kWindow.left, from.Row(y),
                  sizeof(Surface::Pixel) * static_cast<std::size_t>(from.Width()));
    benchmark::ClobberMemory();
  }
  state.SetLabel("baseline");
}

void BM_BitBlt(benchmark::State& state) {
  Screen screen;
  WindowBitmaps source;
  TMemoryDC memory[2] = {TMemoryDC(source.Bitmaps[0]), TMemoryDC(source.Bitmaps[1])};
  std::uint32_t i = 0;
  for (auto _ : state) {
    screen.Dc.BitBlt(kWindow.left, kWindow.top, kWindow.Width(), kWindow.Height(), memory[++i & 1],
                     0, 0, SRCCOPY);
    benchmark::ClobberMemory();
  }
  state.SetLabel("goal:max=2");
}

// A screen as a reader sees it: the host's ground, a window with a picture, lines of text and
// buttons.
void PaintScene(Screen& screen) {
  TDC& dc = screen.Dc;
  dc.FillRect(TRect(0, 0, kScreenW, kScreenH), TBrush(TColor(40, 80, 160)));
  dc.FillRect(kWindow, TBrush(TColor(192, 192, 192)));
  const TDib picture(MX_CONTENT_DIR "/pictures/danube-delta.bmp");
  if (picture.IsOK()) {
    dc.StretchDIBits(TRect(348, 60, 648, 285), TRect(0, 0, picture.Width(), picture.Height()),
                     picture);
  }
  const TFont font("MS Sans Serif", -13);
  dc.SelectObject(font);
  dc.SetBkMode(TRANSPARENT);
  const char* text =
      "The Danube is the second-longest river in Europe, after the Volga. It rises in the Black "
      "Forest and flows for some 2,850 kilometres through ten countries to the Black Sea, where "
      "it ends in a wide delta of reeds, lakes and channels.";
  for (int line = 0; line < 8; ++line) {
    dc.DrawText(text, -1, TRect(40, 60 + line * 32, 330, 92 + line * 32), DT_WORDBREAK);
  }
  for (int button = 0; button < 7; ++button) {
    const TRect face(680, 44 + button * 40, 790, 76 + button * 40);
    dc.FillRect(face, TBrush(TColor(212, 208, 200)));
    dc.DrawText("Button", -1, face, DT_CENTER | DT_SINGLELINE | DT_VCENTER);
  }
  dc.RestoreFont();
}

// A file in the temporary folder, removed with the object.
struct TemporaryFile {
  TemporaryFile(const char* name)
      : Path((fs::temp_directory_path() / (std::string(name) + "-" + std::to_string(getpid())))
                 .string()) {}
  ~TemporaryFile() { std::remove(Path.c_str()); }
  std::string Path;
};

void BM_WriteRgb(benchmark::State& state) {
  Screen screen;
  PaintScene(screen);
  TemporaryFile file("mx-bench-screen.rgb");
  std::vector<unsigned char> rgb(std::size_t{kScreenW} * kScreenH * 3);
  for (auto _ : state) {
    unsigned char* out = rgb.data();
    for (int y = 0; y < kScreenH; ++y) {
      const Surface::Pixel* row = screen.Pixels.Row(y);
      for (int x = 0; x < kScreenW; ++x) {
        *out++ = static_cast<unsigned char>(row[x] >> 16);
        *out++ = static_cast<unsigned char>(row[x] >> 8);
        *out++ = static_cast<unsigned char>(row[x]);
      }
    }
    std::FILE* f = std::fopen(file.Path.c_str(), "wb");
    if (!f || std::fwrite(rgb.data(), 1, rgb.size(), f) != rgb.size()) {
      state.SkipWithError("cannot write");
    }
    if (f) std::fclose(f);
  }
  state.SetLabel("baseline");
}

void BM_WritePng(benchmark::State& state) {
  Screen screen;
  PaintScene(screen);
  TemporaryFile file("mx-bench-screen.png");
  for (auto _ : state) {
    if (!WritePng(screen.Pixels, screen.Pixels.Bounds(), file.Path)) {
      state.SkipWithError("cannot write");
    }
  }
  state.SetLabel("goal:time=3ms");
}

}  // namespace

BENCHMARK(BM_Memset)->Name("ScreenFill/memset")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FillRect)->Name("ScreenFill/FillRect")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Memset)->Name("ScreenPatBlt/memset")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PatBlt)->Name("ScreenPatBlt/PatBlt_PATCOPY")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MemcpyRows)->Name("WindowBlit/memcpy_rows")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BitBlt)->Name("WindowBlit/BitBlt_SRCCOPY")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WriteRgb)->Name("Screenshot/raw_rgb_file")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WritePng)->Name("Screenshot/WritePng")->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
