// The article-media window as the host uses it, through its entry point, in the window system.
//
// A full repaint of the 800 x 600 screen with an article-media window, its picture and the
// picture menu open (opened by the pointer entering the picture button, as a user opens it),
// against copying the screen's bytes with memcpy; the goal is a quarter of a millisecond.
//
// `article` on an article with 1,000 media items, until its window is painted: within one
// 60 Hz frame; and on one with 10,000 items: at most 12 times the time of 1,000.
//
// 10,000 cycles of opening an article-media window, opening its picture menu with the pointer
// and closing the window: the peak resident size over the last thousand cycles is no higher
// than over the first thousand.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "article_media/article_media.h"
#include "article_media/entry_points.h"
#include "bench_content.h"
#include "bench_host.h"
#include "entry/startup.h"
#include "media/media_menu.h"
#include "platform/win/winapi.h"
#include "resident_size.h"

namespace {

constexpr TPoint kPictureButton{48, 370};  // on the screen, the window standing at its place
constexpr TPoint kAwayFromMenus{150, 500};

// The host's window over the benchmarks' content, as the host program makes it.
class HostScene {
 public:
  HostScene() : Host(BenchContent::Folder()) {}

  static void Pump() { BenchHost::Pump(); }

  // Calls `article` and pumps until the window is painted; the window, or null.
  MxArticleMedia* Open(const std::string& command) const {
    return dynamic_cast<MxArticleMedia*>(GetWindowPtr(Host.Open(article, command)));
  }
  static void Close(MxArticleMedia* window) {
    if (window) BenchHost::Close(window->GetHandle());
  }
  // The pointer onto the picture button: its menu opens.
  static bool OpenPictureMenu(MxArticleMedia& window) {
    win::InjectMouseMove(kPictureButton.x, kPictureButton.y);
    Pump();
    return window.MediaMenu;
  }
  static void PointerAway() {
    win::InjectMouseMove(kAwayFromMenus.x, kAwayFromMenus.y);
    Pump();
  }

  HWND Handle() const { return Host.Handle(); }

 private:
  BenchHost Host;
};

// Every window painted anew: the host with all its children and the menu above them.
void RepaintAll(HWND host, HWND menu) {
  for (const HWND hwnd : {host, menu})
    RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
  win::PumpMessages();
}

void BM_CopyScreen(benchmark::State& state) {
  const Surface& screen = win::Screen();
  Surface copy(screen.Width(), screen.Height());
  const std::size_t bytes = sizeof(Surface::Pixel) * screen.Width() * screen.Height();
  for (auto _ : state) {
    std::memcpy(copy.Row(0), screen.Row(0), bytes);
    benchmark::ClobberMemory();
  }
  state.SetLabel("baseline");
}

void BM_RepaintWithMenu(benchmark::State& state) {
  HostScene scene;
  MxArticleMedia* window = scene.Open("name=Volcanoes");
  if (!window || !HostScene::OpenPictureMenu(*window)) {
    state.SkipWithError("no window with its picture menu open");
    return;
  }
  const HWND menu = window->MediaMenu->GetHandle();
  // The repaint must give the screen as it was, every pixel drawn again.
  const Surface shown = win::Screen();
  win::Screen().Fill(win::Screen().Bounds(), 0x123456);
  RepaintAll(scene.Handle(), menu);
  for (int y = 0; y < shown.Height(); ++y) {
    if (std::memcmp(shown.Row(y), win::Screen().Row(y), sizeof(Surface::Pixel) * shown.Width())) {
      state.SkipWithError("the repaint does not give the screen as it was");
      return;
    }
  }
  for (auto _ : state) RepaintAll(scene.Handle(), menu);
  state.SetLabel("goal:time=0.25ms");
}

void OpenArticleWithMedia(benchmark::State& state, const char* name, int items, const char* label) {
  HostScene scene;
  const std::string command = std::string("name=<") + name + ">";
  MxArticleMedia* first = scene.Open(command);
  if (!first || first->MediaItemCount != items) {
    state.SkipWithError("the article's window has not got its media items");
    return;
  }
  HostScene::Close(first);
  for (auto _ : state) {
    MxArticleMedia* window = scene.Open(command);
    state.PauseTiming();
    HostScene::Close(window);
    state.ResumeTiming();
  }
  state.SetLabel(label);
}

void BM_Article1000(benchmark::State& state) {
  OpenArticleWithMedia(state, BenchContent::kMedia1000, 1000, "baseline goal:time=16.7ms");
}
void BM_Article10000(benchmark::State& state) {
  OpenArticleWithMedia(state, BenchContent::kMedia10000, 10000, "goal:max=12");
}

void BM_OpenCloseCycles(benchmark::State& state) {
  constexpr int kCycles = 10'000;
  constexpr int kMeasured = 1'000;
  long first = 0, last = 0;
  for (auto _ : state) {
    HostScene scene;
    for (int cycle = 0; cycle < kCycles; ++cycle) {
      MxArticleMedia* window = scene.Open("name=Volcanoes");
      if (!window || !HostScene::OpenPictureMenu(*window)) {
        state.SkipWithError("no window with its picture menu open");
        return;
      }
      const long resident = ResidentKiB();
      HostScene::PointerAway();
      HostScene::Close(window);
      const long peak = std::max(resident, ResidentKiB());
      if (cycle < kMeasured) first = std::max(first, peak);
      if (cycle >= kCycles - kMeasured) last = std::max(last, peak);
    }
  }
  state.SetLabel("goal:memory FirstPeakKiB=" + std::to_string(first) +
                 " LastPeakKiB=" + std::to_string(last));
}

}  // namespace

BENCHMARK(BM_CopyScreen)->Name("FullRepaint/memcpy_screen")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RepaintWithMenu)
    ->Name("FullRepaint/article_picture_and_menu")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Article1000)->Name("ArticleWithMedia/1000_items")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Article10000)->Name("ArticleWithMedia/10000_items")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenCloseCycles)
    ->Name("OpenCloseCycles/10000_with_menu")
    ->Iterations(1)
    ->Repetitions(1)
    ->Unit(benchmark::kSecond);

int main(int argc, char** argv) {
  ModuleStartUp();  // the module's resources: cursors and the menu's frame bitmaps
  win::SetScreenSize(800, 600);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  ModuleShutDown();
  return 0;
}
