// What a run of the host costs at start: `mxhost run` of an empty scenario on the sample work,
// against the same on a content folder of two files (the sample's profile and one of its
// articles, made in a temporary folder at start). The goal is at most 1.1 times the two-file
// run: the content folder is read where it is, not copied.
// A run lasts some tens of milliseconds, so a swing of the machine's load between the runs of
// one folder and those of the other moves a plain ratio of their medians by more than the goal
// allows. The runs are therefore paired, each run on the sample work with a two-file run just
// before or after it, and the ratio is the median of the pairs' ratios.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/scratch_folder.h"
#include "quiet_run.h"

namespace {

namespace fs = std::filesystem;

// The empty scenario and the two-file content folder in a scratch folder, removed at exit.
struct Scratch {
  Scratch() : Scenario(Root.Write("empty.scn", "")), TwoFiles(Root.File("two-files")) {
    fs::create_directories(Root / "two-files/articles");
    fs::copy_file(fs::path(MX_CONTENT_DIR) / "profile.ini", Root / "two-files/profile.ini");
    fs::copy_file(fs::path(MX_CONTENT_DIR) / "articles" / "volcano-facts.art",
                  Root / "two-files/articles/volcano-facts.art");
  }

  base::ScratchFolder Root{"mx-bench"};
  std::string Scenario;
  std::string TwoFiles;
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

// Each iteration is a pair of runs, the two-file run first in every other pair. Both rows are
// timed so, the baseline by its two-file runs and the sample work by its own, so that their
// figures come from the same minutes; the sample work's paired ratio is the median of its
// pairs' ratios, the baseline's is its own, 1.
void Paired(benchmark::State& state, bool sampleRow) {
  std::vector<double> ratios;
  bool sampleFirst = false;
  for (auto _ : state) {
    std::optional<double> sample;
    std::optional<double> twoFiles;
    if (sampleFirst) {
      sample = TimedRun(MX_CONTENT_DIR);
      twoFiles = TimedRun(Files().TwoFiles);
    } else {
      twoFiles = TimedRun(Files().TwoFiles);
      sample = TimedRun(MX_CONTENT_DIR);
    }
    if (!sample || !twoFiles) {
      state.SkipWithError("mxhost failed");
      return;
    }
    sampleFirst = !sampleFirst;
    state.SetIterationTime(sampleRow ? *sample : *twoFiles);
    ratios.push_back(*sample / *twoFiles);
  }
  state.counters["paired_ratio"] = sampleRow ? Median(std::move(ratios)) : 1.0;
  state.SetLabel(sampleRow ? "goal:max=1.1" : "baseline");
}

void BM_TwoFiles(benchmark::State& state) { Paired(state, false); }
void BM_SampleWork(benchmark::State& state) { Paired(state, true); }

}  // namespace

BENCHMARK(BM_TwoFiles)
    ->Name("HostStart/two_file_folder")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SampleWork)
    ->Name("HostStart/sample_work")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
