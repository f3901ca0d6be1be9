// Timeline index files at scale: reading a 1,000,000-event index against a plain read of the
// same bytes, and the year search against the walk from the first event.
//
// Each group names one benchmark "baseline" in its label; the others carry their goal
// ("goal:max=R": at most R times the baseline's time, "goal:speedup=S": at least S times faster)
// for scripts/bench.sh, which prints every figure beside its ratio to the baseline of the run.
#include <benchmark/benchmark.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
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

// Years spread over the whole timeline and a little beyond both ends.
const std::vector<float>& Queries() {
  static const std::vector<float> queries = [] {
    std::mt19937 random(11);
    std::uniform_real_distribution<float> year(kFirstYear - 100.0f, kLastYear + 100.0f);
    std::vector<float> q(4096);
    for (float& y : q) y = year(random);
    return q;
  }();
  return queries;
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

void FindEach(benchmark::State& state, Finder find) {
  const MxTimelineData& data = Loaded();
  const std::vector<float>& queries = Queries();
  benchmark::DoNotOptimize(find(data, queries[0]));  // the first lookup makes the year table
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(find(data, queries[i]));
    i = (i + 1) % queries.size();
  }
}

void BM_FindByYearLinear(benchmark::State& state) {
  FindEach(state, FindByYearLinear);
  state.SetLabel("baseline");
}

void BM_FindByYear(benchmark::State& state) {
  FindEach(state, FindByYear);
  state.SetLabel("goal:speedup=10000");
}

}  // namespace

BENCHMARK(BM_PlainRead)->Name("ReadIndexFile_1M/plain_read")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadIndexFile)->Name("ReadIndexFile_1M/ReadIndexFile")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindByYearLinear)->Name("FindByYear_1M/linear_walk")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindByYear)->Name("FindByYear_1M/FindByYear")->Unit(benchmark::kNanosecond);

BENCHMARK_MAIN();
