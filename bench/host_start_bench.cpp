// What a run of the host costs at start: `mxhost run` of an empty scenario on the sample work,
// against the same on a content folder of two files (the sample's profile and one of its
// articles, made in a temporary folder at start). The goal is at most 1.1 times the two-file
// run: the content folder is read where it is, not copied. And the same on the large work that
// `make work-large` built (334,508 articles), against a work of two of its articles built by
// `mxcontent build` from a source folder of the large work's profile, its two first articles and
// an empty media catalogue: the goal is at most 1.3 times, what the host does at start being the
// same whatever the number of articles (the catalogue mapped, the check's record taken).
// A run lasts some tens of milliseconds, so a swing of the machine's load between the runs of
// one folder and those of the other moves a plain ratio of their medians by more than the goal
// allows. The runs are therefore paired, each run on the sample work with a two-file run just
// before or after it, and the ratio is the median of the pairs' ratios.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "base/scratch_folder.h"
#include "quiet_run.h"

namespace {

namespace fs = std::filesystem;

const fs::path kLargeWork = fs::path(MX_BUILD_DIR) / "work-large";

// The two first articles of the large work's first bundle, with their [article] lines.
std::string TwoArticles() {
  std::ifstream in(fs::path(MX_BUILD_DIR) / "work-large-source/articles/foldoc-1.arts");
  std::string text, line;
  int articles = 0;
  while (std::getline(in, line)) {
    if (line == "[article]" && ++articles > 2) break;
    text += line + "\n";
  }
  return text;
}

// The empty scenario, the two-file content folder and the two-article work in a scratch folder,
// removed at exit.
struct Scratch {
  Scratch()
      : Scenario(Root.Write("empty.scn", "")),
        TwoFiles(Root.File("two-files")),
        TwoArticleWork(Root.File("two-articles")) {
    fs::create_directories(Root / "two-files/articles");
    fs::copy_file(fs::path(MX_CONTENT_DIR) / "profile.ini", Root / "two-files/profile.ini");
    fs::copy_file(fs::path(MX_CONTENT_DIR) / "articles" / "volcano-facts.art",
                  Root / "two-files/articles/volcano-facts.art");
    if (!fs::exists(kLargeWork / "articles.cat")) return;
    const fs::path source = Root / "two-articles-source";
    fs::create_directories(source / "articles");
    fs::create_directories(source / "media");
    fs::copy_file(kLargeWork / "profile.ini", source / "profile.ini");
    fs::copy(kLargeWork / "headers", source / "headers");
    std::ofstream(source / "media/catalog.txt");
    std::ofstream(source / "articles/foldoc-1.arts") << TwoArticles();
    LargeReady =
        RunQuietly({MX_BIN_DIR "/mxcontent", "build", source.string(), TwoArticleWork}) == 0;
  }

  base::ScratchFolder Root{"mx-bench"};
  std::string Scenario;
  std::string TwoFiles;
  std::string TwoArticleWork;
  bool LargeReady = false;
};

const Scratch& Files() {
  static const Scratch scratch;
  return scratch;
}

// Runs mxhost on the empty scenario with `content`, its output thrown away; its exit status.
int RunHost(const std::string& content) {
  return RunQuietly({MX_BIN_DIR "/mxhost", "run", Files().Scenario, "--content", content});
}

// The seconds that one run of mxhost on `content` took, or nothing when it failed.
std::optional<double> TimedRun(const std::string& content) {
  const auto start = std::chrono::steady_clock::now();
  if (RunHost(content) != 0) return std::nullopt;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values) {
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  if (values.size() % 2 == 1) return *middle;
  return (*middle + *std::max_element(values.begin(), middle)) / 2;
}

// Each iteration is a pair of runs, one on `work` and one on `small`, the small one first in
// every other pair. Both rows of a group are timed so, the baseline by its runs on `small` and
// the other by its runs on `work`, so that their figures come from the same minutes; the work's
// paired ratio is the median of its pairs' ratios, the baseline's is its own, 1.
void Paired(benchmark::State& state, const std::string& work, const std::string& small,
            bool workRow, const char* goal) {
  std::vector<double> ratios;
  bool workFirst = false;
  for (auto _ : state) {
    std::optional<double> onWork;
    std::optional<double> onSmall;
    if (workFirst) {
      onWork = TimedRun(work);
      onSmall = TimedRun(small);
    } else {
      onSmall = TimedRun(small);
      onWork = TimedRun(work);
    }
    if (!onWork || !onSmall) {
      state.SkipWithError("mxhost failed");
      return;
    }
    workFirst = !workFirst;
    state.SetIterationTime(workRow ? *onWork : *onSmall);
    ratios.push_back(*onWork / *onSmall);
  }
  state.counters["paired_ratio"] = workRow ? Median(std::move(ratios)) : 1.0;
  state.SetLabel(workRow ? goal : "baseline");
}

void BM_TwoFiles(benchmark::State& state) {
  Paired(state, MX_CONTENT_DIR, Files().TwoFiles, false, "");
}
void BM_SampleWork(benchmark::State& state) {
  Paired(state, MX_CONTENT_DIR, Files().TwoFiles, true, "goal:max=1.1");
}

void LargePaired(benchmark::State& state, bool largeRow) {
  if (!Files().LargeReady) {
    state.SkipWithError("no large work: run `make work-large` first");
    return;
  }
  Paired(state, kLargeWork.string(), Files().TwoArticleWork, largeRow, "goal:max=1.3");
}
void BM_TwoArticleWork(benchmark::State& state) { LargePaired(state, false); }
void BM_LargeWork(benchmark::State& state) { LargePaired(state, true); }

}  // namespace

BENCHMARK(BM_TwoFiles)
    ->Name("HostStart/two_file_folder")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SampleWork)
    ->Name("HostStart/sample_work")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK(BM_TwoArticleWork)
    ->Name("HostStartLarge/two_article_work")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LargeWork)
    ->Name("HostStartLarge/large_work")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
