// Opening articles of the large work (`make work-large`) as the host opens them, in a headless
// host session as `mxhost run` makes it: each opening calls `article` with the article's number,
// the new window taking the place of the one shown, and is timed until the screen is presented.
//
// The baseline opens the sample work's longest article (the most text) 1,000 times; the large
// work's row opens 1,000 distinct articles drawn at random, each for the first time. Each row's
// figure is the median of its 1,000 openings (one iteration holds them all); the goal is at
// most twice the baseline. The first opening of each session is timed on its own beside them
// (a counter), being the one that also loads the module.
//
// The memory row: the host's peak resident size after opening one article of the large work,
// and after opening 1,000 (goal:memory=1.5 of scripts/bench.sh: at most 1.5 times).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "front_end.h"
#include "host_session.h"
#include "platform/content/article_library.h"

namespace {

namespace fs = std::filesystem;

constexpr int kOpenings = 1000;
const fs::path kLargeWork = fs::path(MX_BUILD_DIR) / "work-large";

// A headless host over a content folder, with no article shown at start.
class Host {
 public:
  explicit Host(const fs::path& content) : Front(MakeNullFrontEnd()) {
    SessionSettings settings;
    settings.ContentDir = content;
    settings.ModulePath = std::string(MX_LIB_DIR) + "/libarticlemedia.so";
    Session = std::make_unique<HostSession>(settings, *Front);
  }

  // Opens the article of that number as the host does and presents the painted screen; the
  // seconds it took, or a negative number when no window was made.
  double Open(long number) {
    const auto start = std::chrono::steady_clock::now();
    std::string error;
    const std::optional<HWND> made = Session->CallEntry(
        "article", "number=" + std::to_string(number), Session->HostHandle(), error);
    Session->Pump();
    const auto end = std::chrono::steady_clock::now();
    return made && *made ? std::chrono::duration<double>(end - start).count() : -1;
  }

 private:
  std::unique_ptr<FrontEnd> Front;
  std::unique_ptr<HostSession> Session;
};

double Median(std::vector<double> values) {
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

// The numbers of the articles of the content folder that the settings library points at, as its
// catalogue lists them: no article is read for them, so that the memory rows measure the host's
// openings and not the benchmark's own reading of the whole work.
std::vector<long> Numbers() {
  const content::ArticleSnapshot snapshot;
  std::vector<long> numbers;
  numbers.reserve(snapshot.Count());
  for (std::size_t at = 0; at < snapshot.Count(); ++at)
    numbers.push_back(snapshot.Entry(at).Number);
  return numbers;
}

// The number of the sample work's article with the most text.
long LongestSampleArticle() {
  long longest = 0;
  std::size_t most = 0;
  for (const content::SharedArticle& article : content::SharedArticles()) {
    std::size_t bytes = 0;
    for (const std::string& paragraph : article->Paragraphs) bytes += paragraph.size();
    if (bytes > most) {
      most = bytes;
      longest = article->Number;
    }
  }
  return longest;
}

// Opens `first`, then each article of `numbers` in turn, `kOpenings` in all (round again when
// there are fewer): the first opening's time as a counter, the median of the others as the
// figure.
void OpenEach(benchmark::State& state, Host& host, long first, const std::vector<long>& numbers,
              const char* label) {
  for (auto _ : state) {
    const double alone = host.Open(first);
    std::vector<double> times;
    for (int i = 0; i < kOpenings && alone >= 0; ++i)
      times.push_back(host.Open(numbers[static_cast<std::size_t>(i) % numbers.size()]));
    if (alone < 0 || std::any_of(times.begin(), times.end(), [](double t) { return t < 0; })) {
      state.SkipWithError("an article opened no window");
      return;
    }
    state.SetIterationTime(Median(std::move(times)));
    state.counters["first_ms"] = alone * 1e3;
  }
  state.SetLabel(label);
}

bool HasLargeWork(benchmark::State& state) {
  if (fs::exists(kLargeWork / "profile.ini")) return true;
  state.SkipWithError("no large work: run `make work-large` first");
  return false;
}

// kOpenings + 1 distinct articles of the large work drawn at random, the same in every run.
std::vector<long> RandomLargeWorkArticles() {
  std::vector<long> numbers = Numbers();
  std::mt19937 random(20260128);
  std::shuffle(numbers.begin(), numbers.end(), random);
  numbers.resize(std::min<std::size_t>(numbers.size(), kOpenings + 1));
  return numbers;
}

void BM_SampleLongest(benchmark::State& state) {
  Host host(MX_CONTENT_DIR);
  const long longest = LongestSampleArticle();
  OpenEach(state, host, longest, {longest}, "baseline");
}

void BM_LargeWorkRandom(benchmark::State& state) {
  if (!HasLargeWork(state)) return;
  Host host(kLargeWork);
  const std::vector<long> numbers = RandomLargeWorkArticles();
  OpenEach(state, host, numbers.front(), {numbers.begin() + 1, numbers.end()}, "goal:max=2");
}

// The process's peak resident size so far, in KiB.
long PeakResidentKiB() {
  long peak = 0;
  if (std::FILE* f = std::fopen("/proc/self/status", "r")) {
    char line[256];
    while (std::fgets(line, sizeof line, f))
      if (std::sscanf(line, "VmHWM: %ld kB", &peak) == 1) break;
    std::fclose(f);
  }
  return peak;
}

void BM_LargeWorkMemory(benchmark::State& state) {
  if (!HasLargeWork(state)) return;
  long first = 0, last = 0;
  for (auto _ : state) {
    Host host(kLargeWork);
    const std::vector<long> numbers = RandomLargeWorkArticles();
    for (std::size_t i = 0; i < numbers.size() && i < kOpenings; ++i) {
      const double seconds = host.Open(numbers[i]);
      if (seconds < 0) {
        state.SkipWithError("an article opened no window");
        return;
      }
      if (i > 0) continue;
      first = PeakResidentKiB();
      // Every row has the counters of the others: the CSV report, whose rows come in any order,
      // takes its columns from the first.
      state.counters["first_ms"] = seconds * 1e3;
    }
    last = PeakResidentKiB();
  }
  state.SetLabel("goal:memory=1.5 FirstPeakKiB=" + std::to_string(first) +
                 " LastPeakKiB=" + std::to_string(last));
}

}  // namespace

BENCHMARK(BM_SampleLongest)
    ->Name("OpenArticle/sample_longest")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LargeWorkRandom)
    ->Name("OpenArticle/large_work_random_1000")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LargeWorkMemory)
    ->Name("OpenMemory/large_work_1000_articles")
    ->Iterations(1)
    ->Repetitions(1)
    ->Unit(benchmark::kSecond);

BENCHMARK_MAIN();
