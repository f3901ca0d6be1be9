// One keystroke in the host's article filter over a large work, to the list repainted on the
// screen, in a headless host session as `mxhost run` makes it, the keyboard in the filter box as
// the host starts. Each round types one letter into the empty box (the filter then goes through
// every title) and is timed until the screen is presented; the Backspace that empties the box
// again is not timed. The goal is one frame of a 60 Hz screen; the figure is the mean over the
// letters, and the counter slowest_ms the slowest letter's own mean (the letter that most titles
// hold).
//
// Two works: the sample work with 100,000 generated articles beside its own (mxsearchcontent,
// made in a temporary folder when the benchmark starts), a flat list of titles; and the large
// work of `make work-large`, built, whose library view lists each title found with its database.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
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
const fs::path kLargeWork = fs::path(MX_BUILD_DIR) / "work-large";

struct GeneratedWork {
  GeneratedWork() {
    fs::copy(MX_CONTENT_DIR, Content, fs::copy_options::recursive);
    const std::string command = std::string(MX_BIN_DIR "/mxsearchcontent ") + Content.string() +
                                " " + std::to_string(kGenerated);
    if (std::system(command.c_str()) != 0) throw std::runtime_error("failed: " + command);
  }
  base::ScratchFolder Root{"mx-bench"};
  fs::path Content = Root.Folder() / "content";
};

// Types a letter into the empty filter box, round after round, over the work in `content`.
void TypeLetters(benchmark::State& state, const fs::path& content) {
  SessionSettings settings;
  settings.ContentDir = content;
  settings.ModulePath = std::string(MX_LIB_DIR) + "/libarticlemedia.so";
  const std::unique_ptr<FrontEnd> front = MakeNullFrontEnd();
  HostSession session(settings, *front);
  std::size_t round = 0;
  std::array<double, 26> seconds{};
  std::array<int, 26> typed{};
  for (auto _ : state) {
    const std::size_t letter = round++ % 26;
    const auto start = std::chrono::steady_clock::now();
    win::InjectChar(static_cast<UINT>(kLetters[letter]));
    session.Pump();
    seconds[letter] +=
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ++typed[letter];
    state.PauseTiming();
    // Backspace as the keyboard gives it: the press, the character it translates to, the
    // release.
    win::InjectKey(VK_BACK, true);
    win::InjectChar(8);
    win::InjectKey(VK_BACK, false);
    session.Pump();
    state.ResumeTiming();
  }
  double slowest = 0;
  for (std::size_t letter = 0; letter < 26; ++letter)
    if (typed[letter] > 0) slowest = std::max(slowest, seconds[letter] / typed[letter]);
  state.counters["slowest_ms"] = slowest * 1e3;
  state.SetLabel("baseline goal:time=16.7ms");
}

void BM_FilterKeystroke(benchmark::State& state) {
  static const GeneratedWork work;
  TypeLetters(state, work.Content);
}

void BM_LargeWorkFilterKeystroke(benchmark::State& state) {
  if (!fs::exists(kLargeWork / "profile.ini")) {
    state.SkipWithError("no large work: run `make work-large` first");
    return;
  }
  TypeLetters(state, kLargeWork);
}

}  // namespace

BENCHMARK(BM_FilterKeystroke)
    ->Name("ArticleList100000/filter_keystroke")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(100);
BENCHMARK(BM_LargeWorkFilterKeystroke)
    ->Name("ArticleListLargeWork/filter_keystroke")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(100);

BENCHMARK_MAIN();
