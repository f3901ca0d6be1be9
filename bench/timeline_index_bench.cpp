// Timeline index files at scale: reading a 1,000,000-event index (with the table of its years
// that the search uses) against a plain read of the same bytes; the year search against the
// walk from the first event and against a plain search by halves over the records, on 2^20
// distinct random years; and the first search after a load, timed on its own, against a plain
// search by halves timed the same way after the same load, both for one of those years each
// time. Every answer is checked against the plain search, and a sample against the walk.
//
// Each group names one benchmark "baseline" in its label; the others carry their goal
// ("goal:max=R": at most R times the baseline's time, "goal:speedup=S": at least S times faster)
// for scripts/bench.sh, which prints every figure beside its ratio to the baseline of the run.
//
// The allocator is told to keep blocks of up to 32 MiB in its heap and to keep the heap (see
// main): left to itself, it maps large blocks afresh (every page faulted in and cleared by the
// system) until the first one is freed, then raises its threshold to that block's size, so that
// whether the plain read's one block or the index's two blocks come from reused memory, and
// what the reads cost, depended on the order the benchmarks happened to run in.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

#include "timeline/timeline_index.h"

namespace {

constexpr int kEvents = 1'000'000;
constexpr float kFirstYear = -5000.0f;
constexpr float kLastYear = 2000.0f;

// A generated index file in the temporary folder, removed at exit.
class GeneratedIndex {
 public:
  GeneratedIndex() {
    std::string pattern = (std::filesystem::temp_directory_path() / "mx-bench-XXXXXX").string();
    const int fd = mkstemp(pattern.data());
    Path = pattern;
    std::mt19937 random(7);
    std::uniform_real_distribution<float> step(0.0f, 2.0f * (kLastYear - kFirstYear) / kEvents);
    std::string records;
    std::string pool;
    records.reserve(4 + 12 * static_cast<std::size_t>(kEvents));
    auto put32 = [&records](std::uint32_t v) {
      for (int shift = 0; shift < 32; shift += 8) records.push_back(static_cast<char>(v >> shift));
    };
    put32(kEvents);
    float year = kFirstYear;
    for (int i = 0; i < kEvents; ++i) {
      put32(static_cast<std::uint32_t>(i));  // Position1 and Position2: the halves of i
      put32(std::bit_cast<std::uint32_t>(year));
      put32(static_cast<std::uint32_t>(pool.size()));
      pool += "Event number " + std::to_string(i);
      pool.push_back('\0');
      year += step(random);
    }
    std::FILE* f = fdopen(fd, "wb");
    std::fwrite(records.data(), 1, records.size(), f);
    std::fwrite(pool.data(), 1, pool.size(), f);
    std::fclose(f);
  }
  ~GeneratedIndex() { std::remove(Path.c_str()); }

  std::string Path;
};

const GeneratedIndex& Index() {
  static const GeneratedIndex index;
  return index;
}

const MxTimelineData& Loaded() {
  static const MxTimelineData data = [] {
    MxTimelineData d;
    ReadIndexFile(d, Index().Path.c_str());
    return d;
  }();
  return data;
}

// 2^20 distinct years spread over the whole timeline and a little beyond both ends, in random
// order.
const std::vector<float>& Queries() {
  static const std::vector<float> queries = [] {
    std::mt19937 random(11);
    std::uniform_real_distribution<float> year(kFirstYear - 100.0f, kLastYear + 100.0f);
    std::unordered_set<float> seen;
    std::vector<float> q;
    q.reserve(1u << 20);
    while (q.size() < (1u << 20)) {
      const float y = year(random);
      if (seen.insert(y).second) q.push_back(y);
    }
    return q;
  }();
  return queries;
}

// The answer by halves over all the records, with no table: the first event not before `year`
// when it is of that year, else the one before it.
const TimelineEvent* PlainBinarySearch(const MxTimelineData& data, float year) {
  const TimelineEvent* first = data.Events.get();
  const TimelineEvent* end = first + data.Count;
  if (year > end[-1].Year) return end - 1;
  const TimelineEvent* at =
      std::partition_point(first, end, [year](const TimelineEvent& e) { return e.Year < year; });
  return at == first || at->Year == year ? at : at - 1;
}

// Whether the searches give the same answers: the year search and the plain search for every
// query, the walk too for the first 2,000 (a walk over a million events is slow).
bool SameAnswers() {
  const MxTimelineData& data = Loaded();
  const std::vector<float>& queries = Queries();
  for (std::size_t i = 0; i < queries.size(); ++i) {
    const TimelineEvent* halved = PlainBinarySearch(data, queries[i]);
    if (FindByYear(data, queries[i]) != halved) return false;
    if (i < 2000 && FindByYearLinear(data, queries[i]) != halved) return false;
  }
  return true;
}

void BM_PlainRead(benchmark::State& state) {
  std::unique_ptr<char[]> bytes;
  for (auto _ : state) {
    bytes.reset();  // as ReadIndexFile empties its data first
    std::FILE* f = std::fopen(Index().Path.c_str(), "rb");
    struct stat info;
    fstat(fileno(f), &info);
    const auto size = static_cast<std::size_t>(info.st_size);
    bytes = std::make_unique_for_overwrite<char[]>(size);
    if (std::fread(bytes.get(), 1, size, f) != size) state.SkipWithError("short read");
    std::fclose(f);
    benchmark::DoNotOptimize(bytes.get());
  }
  state.SetLabel("baseline");
}

void BM_ReadIndexFile(benchmark::State& state) {
  MxTimelineData data;
  for (auto _ : state) {
    if (ReadIndexFile(data, Index().Path.c_str()) != kEvents) state.SkipWithError("not loaded");
    benchmark::DoNotOptimize(data.Events.get());
  }
  state.SetLabel("goal:max=1.15");
}

using Finder = const TimelineEvent* (*)(const MxTimelineData&, float);

// Later calls: the data was searched before, and each call asks for another year.
void FindEach(benchmark::State& state, Finder find, const char* label) {
  static const bool same = SameAnswers();
  if (!same) state.SkipWithError("the searches give different answers");
  const MxTimelineData& data = Loaded();
  const std::vector<float>& queries = Queries();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(find(data, queries[i]));
    i = (i + 1) % queries.size();
  }
  state.SetLabel(label);
}

void BM_FindByYearLinear(benchmark::State& state) { FindEach(state, FindByYearLinear, "baseline"); }
void BM_FindByYear(benchmark::State& state) { FindEach(state, FindByYear, "goal:speedup=1000"); }
void BM_PlainBinarySearch(benchmark::State& state) {
  FindEach(state, PlainBinarySearch, "baseline");
}
void BM_FindByYearAgainstSearch(benchmark::State& state) {
  FindEach(state, FindByYear, "goal:max=1");
}

// One call right after a load, timed on its own, for another of the queries each time; its
// answer must be the plain search's.
void FirstCallAfterLoad(benchmark::State& state, Finder find, const char* label) {
  const std::vector<float>& queries = Queries();
  const MxTimelineData& reference = Loaded();
  std::size_t i = 0;
  for (auto _ : state) {
    MxTimelineData data;
    if (ReadIndexFile(data, Index().Path.c_str()) != kEvents) state.SkipWithError("not loaded");
    const float year = queries[i++ % queries.size()];
    const auto start = std::chrono::steady_clock::now();
    const TimelineEvent* found = find(data, year);
    benchmark::DoNotOptimize(found);
    const auto stop = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(stop - start).count());
    const TimelineEvent* expected = PlainBinarySearch(reference, year);
    if (!found || found - data.Events.get() != expected - reference.Events.get())
      state.SkipWithError("the first search gives another answer");
  }
  state.SetLabel(label);
}

void BM_PlainBinarySearchAfterLoad(benchmark::State& state) {
  FirstCallAfterLoad(state, PlainBinarySearch, "baseline");
}
void BM_FirstFindByYear(benchmark::State& state) {
  FirstCallAfterLoad(state, FindByYear, "goal:max=10");
}

}  // namespace

BENCHMARK(BM_PlainRead)->Name("ReadIndexFile_1M/plain_read")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadIndexFile)->Name("ReadIndexFile_1M/ReadIndexFile")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindByYearLinear)->Name("FindByYear_1M/linear_walk")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindByYear)->Name("FindByYear_1M/FindByYear")->Unit(benchmark::kNanosecond);
BENCHMARK(BM_PlainBinarySearch)
    ->Name("FindByYear_1M_by_halves/plain_binary_search")
    ->Unit(benchmark::kNanosecond);
BENCHMARK(BM_FindByYearAgainstSearch)
    ->Name("FindByYear_1M_by_halves/FindByYear")
    ->Unit(benchmark::kNanosecond);
BENCHMARK(BM_PlainBinarySearchAfterLoad)
    ->Name("FindByYear_1M_first_call/plain_binary_search_after_load")
    ->UseManualTime()
    ->Iterations(100)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FirstFindByYear)
    ->Name("FindByYear_1M_first_call/FindByYear_after_load")
    ->UseManualTime()
    ->Iterations(100)
    ->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  mallopt(M_MMAP_THRESHOLD, 32 << 20);  // see the top of this file
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
