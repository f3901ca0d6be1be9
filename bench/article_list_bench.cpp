// One keystroke in the host's article filter over a large work, to the list repainted on the
// screen: the sample work with 100,000 generated articles beside its own (mxsearchcontent, made
// in a temporary folder when the benchmark starts), in a headless host session as `mxhost run`
// makes it, the keyboard in the filter box as the host starts. Each round types one letter into
// the empty box (the filter then goes through every title) and is timed until the screen is
// presented; the Backspace that empties the box again is not timed. The goal is one frame of a
// 60 Hz screen.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "base/scratch_folder.h"
#include "front_end.h"
#include "host_session.h"
#include "platform/win/winapi.h"

namespace {

namespace fs = std::filesystem;

constexpr int kGenerated = 100000;
constexpr const char* kLetters = "abcdefghijklmnopqrstuvwxyz";

struct LargeWork {
  LargeWork() {
    fs::copy(MX_CONTENT_DIR, Content, fs::copy_options::recursive);
    const std::string command = std::string(MX_BIN_DIR "/mxsearchcontent ") + Content.string() +
                                " " + std::to_string(kGenerated);
    if (std::system(command.c_str()) != 0) throw std::runtime_error("failed: " + command);
  }
  base::ScratchFolder Root{"mx-bench"};
  fs::path Content = Root.Folder() / "content";
};

void BM_FilterKeystroke(benchmark::State& state) {
  static const LargeWork work;
  SessionSettings settings;
  settings.ContentDir = work.Content;
  settings.ModulePath = std::string(MX_LIB_DIR) + "/libarticlemedia.so";
  const std::unique_ptr<FrontEnd> front = MakeNullFrontEnd();
  HostSession session(settings, *front);
  std::size_t round = 0;
  for (auto _ : state) {
    win::InjectChar(static_cast<UINT>(kLetters[round++ % 26]));
    session.Pump();
    state.PauseTiming();
    win::InjectKey(VK_BACK, true);
    win::InjectKey(VK_BACK, false);
    session.Pump();
    state.ResumeTiming();
  }
  state.SetLabel("baseline goal:time=16.7ms");
}

}  // namespace

BENCHMARK(BM_FilterKeystroke)
    ->Name("ArticleList100000/filter_keystroke")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(100);

BENCHMARK_MAIN();
