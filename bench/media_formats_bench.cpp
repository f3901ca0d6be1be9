// What authors' files cost the viewers.
//
// A 4000 x 3000 picture opened in the picture viewer and shown (the file read, decoded, blended
// where it has alpha, and drawn fitted into the media frame), against only reading the same
// bytes from the file into a buffer that is already there: a 24-bit file, a 32-bit one with
// alpha (a cut-out), and an 8-bit run-length coded one. The goal allows the viewer three times
// the read; the run-length coded file holds a small part of its picture's bytes, so its figure
// stands without a goal.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/viewers/viewers.h"
#include "platform/win/winapi.h"
#include "support/picture_files.h"
#include "viewer_scene.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

constexpr int kWidth = 4000, kHeight = 3000;

void Put(Bytes& b, std::size_t at, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) b[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// A BMP file's headers and `table` before `pixels`.
Bytes Bmp(int bits, std::uint32_t compression, std::uint32_t headerSize,
          const std::vector<std::uint32_t>& masks, int colors, const Bytes& pixels) {
  const std::size_t offset = 14 + headerSize + 4 * static_cast<std::size_t>(colors);
  Bytes b(offset, 0);
  b[0] = 'B';
  b[1] = 'M';
  Put(b, 2, static_cast<std::uint32_t>(offset + pixels.size()), 4);
  Put(b, 10, static_cast<std::uint32_t>(offset), 4);
  Put(b, 14, headerSize, 4);
  Put(b, 18, kWidth, 4);
  Put(b, 22, kHeight, 4);
  Put(b, 26, 1, 2);
  Put(b, 28, static_cast<std::uint32_t>(bits), 2);
  Put(b, 30, compression, 4);
  Put(b, 34, static_cast<std::uint32_t>(pixels.size()), 4);
  Put(b, 46, static_cast<std::uint32_t>(colors), 4);
  for (std::size_t i = 0; i < masks.size(); ++i) Put(b, 54 + 4 * i, masks[i], 4);
  for (int i = 0; i < colors; ++i) Put(b, 14 + headerSize + 4 * i, 0x010203u * i, 4);
  b.insert(b.end(), pixels.begin(), pixels.end());
  return b;
}

// A landscape-like picture: bands of colour that change every few pixels.
std::uint32_t Scene(int x, int y) {
  return static_cast<std::uint32_t>(((x / 7) * 37 + (y / 5) * 11) & 0xFF) << 16 |
         static_cast<std::uint32_t>((y * 255 / kHeight) & 0xFF) << 8 |
         static_cast<std::uint32_t>((x * 255 / kWidth) & 0xFF);
}

Bytes Picture24() {
  const std::size_t row = (kWidth * 3 + 3) / 4 * 4;
  Bytes pixels(row * kHeight, 0);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) Put(pixels, row * y + 3 * x, Scene(x, y), 3);
  return Bmp(24, 0, 40, {}, 0, pixels);
}

// A cut-out, as pictures with alpha are: an opaque disc with a soft edge 8 pixels wide, on a
// clear ground.
Bytes Picture32Alpha() {
  Bytes pixels(4 * static_cast<std::size_t>(kWidth) * kHeight);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const double outside = std::hypot(x - kWidth / 2, y - kHeight / 2) - kHeight * 0.45;
      const auto alpha = static_cast<std::uint32_t>(std::clamp(255 - outside * 32, 0.0, 255.0));
      Put(pixels, 4 * (static_cast<std::size_t>(y) * kWidth + x), Scene(x, y) | alpha << 24, 4);
    }
  return Bmp(32, 3, 124, {0xFF0000, 0xFF00, 0xFF, 0xFF000000}, 0, pixels);
}

// Runs of 7 pixels of one index along each row, coded as RLE8 with an end of line per row.
Bytes PictureRle8() {
  Bytes pixels;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; x += 7)
      pixels.insert(pixels.end(), {static_cast<std::uint8_t>(std::min(7, kWidth - x)),
                                   static_cast<std::uint8_t>(Scene(x, y) >> 16)});
    pixels.insert(pixels.end(), {0, 0});
  }
  pixels.insert(pixels.end(), {0, 1});
  return Bmp(8, 1, 40, {}, 256, pixels);
}

// The sample's media pack and one picture in place of the sample's own, and a host window to
// show it in.
class PictureScene {
 public:
  explicit PictureScene(const Bytes& picture) : Scene({{"pictures/danube-delta.bmp", picture}}) {}

  std::string File() const { return (Scene.Folder() / "pictures/danube-delta.bmp").string(); }
  HWND Show() const {
    std::string article;
    int enlarge = 0;
    const HWND viewer = mxpicture(Scene.Host(), "id=danube-delta md=PIC", article, enlarge);
    win::PumpMessages();
    return viewer;
  }

 private:
  ViewerScene Scene;
};

// The file's bytes read into one buffer, made and touched before the timing, so that what is
// timed is the reading alone, not the kernel's handing out of fresh pages.
void ReadBytes(benchmark::State& state, const std::function<Bytes()>& make) {
  const PictureScene scene(make());
  Bytes bytes(static_cast<std::size_t>(fs::file_size(scene.File())), 1);
  for (auto _ : state) {
    std::ifstream in(scene.File(), std::ios::binary);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (in.gcount() != static_cast<std::streamsize>(bytes.size()))
      state.SkipWithError("short read");
    benchmark::DoNotOptimize(bytes.data());
  }
  state.SetLabel("baseline");
}

void ReadAndShow(benchmark::State& state, const std::function<Bytes()>& make, const char* goal) {
  const PictureScene scene(make());
  for (auto _ : state) {
    const HWND viewer = scene.Show();
    if (!viewer) state.SkipWithError("no viewer");
    DestroyWindow(viewer);
  }
  state.SetLabel(goal);
}

BENCHMARK_CAPTURE(ReadBytes, Bmp24, Picture24)->Name("Bmp24/Read")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadAndShow, Bmp24, Picture24, "goal:max=3")
    ->Name("Bmp24/ReadAndShow")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadBytes, Bmp32Alpha, Picture32Alpha)
    ->Name("Bmp32Alpha/Read")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadAndShow, Bmp32Alpha, Picture32Alpha, "goal:max=3")
    ->Name("Bmp32Alpha/ReadAndShow")
    ->Unit(benchmark::kMillisecond);
// A 2000 x 1500 photo-like picture as PNG (libpng's simplified writer) and as JPEG (TurboJPEG,
// quality 90, 4:2:0), shown by the picture viewer against the library alone decoding the same
// bytes, already in memory, into a buffer that is already there: libpng's simplified reading
// and TurboJPEG's tjDecompress2. The goal allows the viewer half as much again.
const picture_test::Image& Photo() {
  static const picture_test::Image photo = picture_test::Photo(2000, 1500, 11);
  return photo;
}
Bytes PhotoPng() { return picture_test::PngOf(Photo(), PNG_FORMAT_BGR); }
Bytes PhotoJpeg() { return picture_test::JpegOf(Photo(), 90, TJSAMP_420); }

void LibpngDecode(benchmark::State& state) {
  const Bytes file = PhotoPng();
  std::vector<std::uint32_t> pixels(std::size_t{2000} * 1500, 1);
  for (auto _ : state) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, file.data(), file.size()))
      state.SkipWithError(image.message);
    image.format = PNG_FORMAT_BGRA;
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr))
      state.SkipWithError(image.message);
    benchmark::DoNotOptimize(pixels.data());
  }
  state.SetLabel("baseline");
}

void TurboJpegDecode(benchmark::State& state) {
  const Bytes file = PhotoJpeg();
  std::vector<std::uint32_t> pixels(std::size_t{2000} * 1500, 1);
  const tjhandle handle = tjInitDecompress();
  for (auto _ : state) {
    if (tjDecompress2(handle, file.data(), file.size(),
                      reinterpret_cast<unsigned char*>(pixels.data()), 2000, 0, 1500, TJPF_BGRX, 0))
      state.SkipWithError("TurboJPEG failed");
    benchmark::DoNotOptimize(pixels.data());
  }
  tjDestroy(handle);
  state.SetLabel("baseline");
}

BENCHMARK(LibpngDecode)->Name("Png/LibpngDecode")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadAndShow, Png, PhotoPng, "goal:max=1.5")
    ->Name("Png/ReadAndShow")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(TurboJpegDecode)->Name("Jpeg/TurboJpegDecode")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadAndShow, Jpeg, PhotoJpeg, "goal:max=1.5")
    ->Name("Jpeg/ReadAndShow")
    ->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(ReadBytes, Rle8, PictureRle8)->Name("Rle8/Read")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadAndShow, Rle8, PictureRle8, "")
    ->Name("Rle8/ReadAndShow")
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
