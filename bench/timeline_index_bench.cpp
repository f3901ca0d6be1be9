// Timeline index files at scale.
//
// Reading a 1,000,000-event index (with the table of its years that the search uses) against a
// plain read of the same bytes; the year search against the walk from the first event and
// against a plain search by halves over the records, on 2^20 distinct random years; and the
// first search after a load, timed on its own, against a plain search by halves timed the same
// way after the same load, both for one of those years each time. Every answer is checked
// against the plain search, and a sample against the walk.
//
// The read's goal of 1.15 times the plain read stays, and is missed (about 1.2 times): the table
// needs one pass that compares every year with the one before it, at about one cycle an event
// against some four cycles an event that the plain read's copy from the page cache costs (12
// bytes of record and some 18 of name). Trials of the pass did not bring it within the goal on
// this machine: reading the records a run at a time, each run looked at while it is still in
// the cache, cost as much as it saved; comparing four years at once (SSE shuffles of the 12-byte
// records, code for one family of processors) cut the pass by a third, to between 1.14 and 1.35
// times the plain read from run to run. Since the index is now read once per process while its
// file stays as it was (the opening figures below), the read is paid at a timeline's first
// opening only.
//
// A work whose world timeline holds 10,000,000 events (the sample's content folder, its files
// linked, with such an index in place of the world timeline's): a second opening of the
// timeline, at a random event each time (`timeline` with the event's reference, to the painted
// window), against opening an article that shows no timeline (`article` on one of the sample's,
// chosen at random); goal at most 2 times. The first opening after the index file changed, which
// reads it and makes the table of its names, is timed on its own beside them.
//
// The content check of that work (all of it, as `mxcontent check` runs it) against a plain read
// of its index file: goal at most 3 times, and the memory that the check adds at its peak at most
// twice the index file's size ("goal:peak=2", its figure "peak=R" in the label; the plain read's
// own figure is in its label too).
//
// Each group names one benchmark "baseline" in its label; the others carry their goal
// ("goal:max=R": at most R times the baseline's time, "goal:speedup=S": at least S times faster)
// for scripts/bench.sh, which prints every figure beside its ratio to the baseline of the run.
//
// The allocator is told to keep blocks of up to 32 MiB in its heap and to keep the heap (see
// main): left to itself, it maps large blocks afresh (every page faulted in and cleared by the
// system) until the first one is freed, then raises its threshold to that block's size, so that
// whether the plain read's one block or the index's two blocks come from reused memory, and
// what the reads cost, depended on the order the benchmarks happened to run in. The large work's
// blocks are all beyond that size, so each of its reads, plain or not, maps fresh memory.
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
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

#include "article_media/article_media.h"
#include "article_media/entry_points.h"
#include "bench_host.h"
#include "entry/startup.h"
#include "platform/base/regular_file.h"
#include "platform/base/scratch_folder.h"
#include "platform/content_check/content_check.h"
#include "timeline/timeline.h"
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

// --- A work whose world timeline holds 10,000,000 events.

constexpr int kLargeEvents = 10'000'000;

std::string GeneratedName(int i) { return "Event number " + std::to_string(i); }

// A copy of the sample's content folder, its files linked, whose world timeline index holds the
// sample's world events among kLargeEvents generated ones ("Event number 0" and on, each in one
// of the timeline article's twelve event paragraphs), removed at exit.
class LargeTimelineWork {
  base::ScratchFolder Scratch{"mx-bench"};  // first: the paths below lie in it

 public:
  static const LargeTimelineWork& Get() {
    static const LargeTimelineWork work;
    return work;
  }

  std::filesystem::path Content;
  std::string Index;  // its world timeline's index file
  std::uintmax_t IndexSize = 0;
  std::vector<float> Years;  // of each generated event

 private:
  LargeTimelineWork()
      : Content(Scratch / "content"), Index((Content / "timeline/world.tmx").string()) {
    namespace fs = std::filesystem;
    fs::copy(MX_CONTENT_DIR, Content,
             fs::copy_options::recursive | fs::copy_options::create_hard_links);
    MxTimelineData sample;
    ReadIndexFile(sample, (fs::path(MX_CONTENT_DIR) / "timeline/world.tmx").c_str());
    fs::remove(Index);  // a link to the sample's own file: not written through

    std::mt19937 random(13);
    std::uniform_real_distribution<float> step(0.0f,
                                               2.0f * (kLastYear - kFirstYear) / kLargeEvents);
    std::vector<TimelineEvent> records;
    std::string pool;
    records.reserve(static_cast<std::size_t>(kLargeEvents + sample.Count));
    Years.reserve(kLargeEvents);
    auto add = [&](std::uint16_t paragraph, float year, const std::string& name) {
      records.push_back({paragraph, 0, year, static_cast<std::uint32_t>(pool.size())});
      pool += name;
      pool.push_back('\0');
    };
    float year = kFirstYear;
    int next = 0;  // of the sample's events
    for (int i = 0; i < kLargeEvents; ++i) {
      for (; next < sample.Count && sample.Events[next].Year <= year; ++next)
        add(sample.Events[next].Position1, sample.Events[next].Year,
            sample.Name(sample.Events[next]));
      add(static_cast<std::uint16_t>(i % 12 + 1), year, GeneratedName(i));
      Years.push_back(year);
      year += step(random);
    }
    for (; next < sample.Count; ++next)
      add(sample.Events[next].Position1, sample.Events[next].Year,
          sample.Name(sample.Events[next]));
    std::ofstream out(Index, std::ios::binary);
    const auto count = static_cast<std::uint32_t>(records.size());
    out.write(reinterpret_cast<const char*>(&count), sizeof count);
    out.write(reinterpret_cast<const char*>(records.data()),
              static_cast<std::streamsize>(records.size() * sizeof(TimelineEvent)));
    out.write(pool.data(), static_cast<std::streamsize>(pool.size()));
    out.close();
    IndexSize = fs::file_size(Index);
  }
};

// The sample's articles that open no timeline (nor play a sound), in a random order.
std::vector<std::string> ArticlesWithoutTimeline() {
  std::vector<std::string> names = {"Danube facts",  "Danube",    "Dvořák",       "Flags",
                                    "Krakatoa",      "Telescope", "Vienna facts", "Vienna",
                                    "Volcano facts", "Volcanoes"};
  std::shuffle(names.begin(), names.end(), std::mt19937(17));
  return names;
}

// Distinct random generated events, one for each opening.
std::vector<int> EventsToOpen() {
  std::vector<int> events(4096);
  std::mt19937 random(19);
  std::uniform_int_distribution<int> any(0, kLargeEvents - 1);
  std::unordered_set<int> seen;
  for (int& e : events) {
    do e = any(random);
    while (!seen.insert(e).second);
  }
  return events;
}

std::string EventReference(int event) {
  return "id=ev-bench md=EVNT tag=WORLDTIME stringref=<" + GeneratedName(event) + "> viewer=5";
}

// Whether the article-media window shows the timeline at the event: the year it went to is the
// event's.
bool ShowsEvent(HWND window, int event) {
  auto* media = dynamic_cast<MxArticleMedia*>(GetWindowPtr(window));
  auto* shown = media ? dynamic_cast<MxTimeline*>(GetWindowPtr(media->ViewerWindow)) : nullptr;
  return shown &&
         shown->CurrentYear == LargeTimelineWork::Get().Years[static_cast<std::size_t>(event)];
}

void BM_OpenArticle(benchmark::State& state) {
  const BenchHost host(LargeTimelineWork::Get().Content);
  const std::vector<std::string> names = ArticlesWithoutTimeline();
  std::size_t i = 0;
  for (auto _ : state) {
    const HWND window = host.Open(article, "name=<" + names[i++ % names.size()] + ">");
    state.PauseTiming();
    if (!dynamic_cast<MxArticleMedia*>(GetWindowPtr(window))) state.SkipWithError("no window");
    BenchHost::Close(window);
    state.ResumeTiming();
  }
  state.SetLabel("baseline");
}

// The openings after the first, each at another event.
void BM_OpenTimelineAgain(benchmark::State& state) {
  const BenchHost host(LargeTimelineWork::Get().Content);
  const std::vector<int> events = EventsToOpen();
  BenchHost::Close(host.Open(timeline, EventReference(events.back())));
  std::size_t i = 0;
  for (auto _ : state) {
    const int event = events[i++ % (events.size() - 1)];
    const HWND window = host.Open(timeline, EventReference(event));
    state.PauseTiming();
    if (!ShowsEvent(window, event)) state.SkipWithError("the timeline is not at its event");
    BenchHost::Close(window);
    state.ResumeTiming();
  }
  state.SetLabel("goal:max=2");
}

// The first opening after the index file changed (its time of change moved on), timed on its
// own: the file is read and the table of its names made.
void BM_OpenTimelineFirst(benchmark::State& state) {
  const LargeTimelineWork& work = LargeTimelineWork::Get();
  const BenchHost host(work.Content);
  const std::vector<int> events = EventsToOpen();
  std::size_t i = 0;
  for (auto _ : state) {
    std::filesystem::last_write_time(
        work.Index, std::filesystem::last_write_time(work.Index) + std::chrono::seconds(1));
    const int event = events[i++ % events.size()];
    const auto start = std::chrono::steady_clock::now();
    const HWND window = host.Open(timeline, EventReference(event));
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    if (!ShowsEvent(window, event)) state.SkipWithError("the timeline is not at its event");
    BenchHost::Close(window);
  }
  state.SetLabel("first_opening_after_a_change");
}

// The memory of the process at its peak since the last Reset, beyond what it held then.
class PeakMemory {
 public:
  void Reset() {
    std::ofstream("/proc/self/clear_refs") << "5";  // the peak back to what is resident now
    Start = Field("VmRSS:");
  }
  std::uintmax_t AddedBytes() const { return (Field("VmHWM:") - Start) * 1024; }

 private:
  static std::uintmax_t Field(const std::string& name) {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word) {
      if (word == name) {
        std::uintmax_t kib = 0;
        status >> kib;
        return kib;
      }
    }
    return 0;
  }
  std::uintmax_t Start = 0;
};

std::string PeakLabel(std::uintmax_t added) {
  char text[32];
  std::snprintf(
      text, sizeof text, "peak=%.2fx",
      static_cast<double>(added) / static_cast<double>(LargeTimelineWork::Get().IndexSize));
  return text;
}

void BM_PlainReadOfLargeIndex(benchmark::State& state) {
  const LargeTimelineWork& work = LargeTimelineWork::Get();
  PeakMemory memory;
  std::uintmax_t peak = 0;
  for (auto _ : state) {
    memory.Reset();
    std::string error;
    const std::optional<std::string> bytes = base::ReadRegularFile(work.Index, error);
    if (!bytes || bytes->size() != work.IndexSize) {
      state.SkipWithError("short read");
      break;
    }
    benchmark::DoNotOptimize(bytes->data());
    peak = std::max(peak, memory.AddedBytes());
  }
  state.SetLabel("baseline " + PeakLabel(peak));
}

void BM_CheckLargeWork(benchmark::State& state) {
  const LargeTimelineWork& work = LargeTimelineWork::Get();
  PeakMemory memory;
  std::uintmax_t peak = 0;
  for (auto _ : state) {
    memory.Reset();
    const std::vector<contentcheck::Fault> faults =
        contentcheck::CheckContentFolder(work.Content, {});
    peak = std::max(peak, memory.AddedBytes());
    if (!faults.empty()) state.SkipWithError(contentcheck::FaultText(faults.front()).c_str());
  }
  state.SetLabel("goal:max=3 goal:peak=2 " + PeakLabel(peak));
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

BENCHMARK(BM_OpenArticle)
    ->Name("TimelineWindow_10M/open_article_without_timeline")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenTimelineAgain)
    ->Name("TimelineWindow_10M/open_timeline_again")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenTimelineFirst)
    ->Name("TimelineWindow_10M/open_timeline_first")
    ->UseManualTime()
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainReadOfLargeIndex)
    ->Name("ContentCheck_10M/plain_read_of_the_index")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckLargeWork)->Name("ContentCheck_10M/check")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  mallopt(M_MMAP_THRESHOLD, 32 << 20);  // see the top of this file
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  ModuleStartUp();  // the module's resources: cursors and the menu's frame bitmaps
  win::SetScreenSize(800, 600);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  ModuleShutDown();
  return 0;
}
