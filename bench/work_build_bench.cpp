// What an author waits for at the scale of the large work (`make work-large`): `mxcontent
// import dictd` of GCIDE against `zcat` reading GCIDE's text, and `mxcontent build` of the large
// work against `zcat` reading the text of its four dictionaries. The goal is at most 3 times
// the reading; each label also gives the output's size on disk against the text's size (the
// goal: 1 to 4 times). The work's data and source folder are those that `make work-large`
// left in the build folder; without them the rows say so. Each run is timed alone, three times
// (a run writes some hundred megabytes, which are removed, untimed, before the next).
#include <benchmark/benchmark.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "base/scratch_folder.h"
#include "quiet_run.h"

namespace {

namespace fs = std::filesystem;

const fs::path kBuild = MX_BUILD_DIR;
const char* const kDictionaries[] = {"foldoc", "jargon", "gcide", "wn"};

fs::path Dictionary(const std::string& name) {
  return kBuild / "work-data" / ("dict-" + name) / "usr/share/dictd" / name;
}

const fs::path kLargeSource = kBuild / "work-large-source";

// The bytes that the files under a folder take on disk.
std::uintmax_t OnDisk(const fs::path& folder) {
  std::uintmax_t bytes = 0;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    struct stat status {};
    if (lstat(entry.path().c_str(), &status) == 0 && S_ISREG(status.st_mode))
      bytes += static_cast<std::uintmax_t>(status.st_blocks) * 512;
  }
  return bytes;
}

// The size of a dictionary's text, read whole.
std::uintmax_t TextSize(const fs::path& dictionary) {
  std::uintmax_t bytes = 0;
  if (FILE* in = popen(("zcat '" + dictionary.string() + ".dict.dz'").c_str(), "r")) {
    char buffer[1 << 16];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, in)) > 0;) bytes += n;
    pclose(in);
  }
  return bytes;
}

bool Ready(benchmark::State& state) {
  for (const char* name : kDictionaries) {
    if (!fs::exists(Dictionary(name).string() + ".dict.dz")) {
      state.SkipWithError("no data of the large work: run `make work-large` first");
      return false;
    }
  }
  if (!fs::exists(kLargeSource / "profile.ini")) {
    state.SkipWithError("no source folder of the large work: run `make work-large` first");
    return false;
  }
  return true;
}

void Run(benchmark::State& state, const std::vector<std::string>& args) {
  if (RunQuietly(args) != 0) state.SkipWithError(("failed: " + args[0] + " " + args[1]).c_str());
}

void DiskLabel(benchmark::State& state, const fs::path& output, std::uintmax_t text,
               const char* goal) {
  const double ratio = static_cast<double>(OnDisk(output)) / static_cast<double>(text);
  char label[96];
  std::snprintf(label, sizeof label, "%s disk=%.2fx", goal, ratio);
  state.SetLabel(label);
}

void ImportGcideZcat(benchmark::State& state) {
  if (!Ready(state)) return;
  for (auto _ : state) Run(state, {"zcat", Dictionary("gcide").string() + ".dict.dz"});
  state.SetLabel("baseline");
}

void ImportGcideMxcontent(benchmark::State& state) {
  if (!Ready(state)) return;
  const base::ScratchFolder scratch("mx-bench-import");
  const fs::path source = scratch.Folder() / "source";
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove_all(source);
    state.ResumeTiming();
    Run(state, {MX_BIN_DIR "/mxcontent", "import", "dictd", Dictionary("gcide").string(),
                source.string()});
  }
  DiskLabel(state, source, TextSize(Dictionary("gcide")), "goal:max=3 goal:disk=1-4");
}

void BuildLargeWorkZcat(benchmark::State& state) {
  if (!Ready(state)) return;
  std::vector<std::string> args = {"zcat"};
  for (const char* name : kDictionaries) args.push_back(Dictionary(name).string() + ".dict.dz");
  for (auto _ : state) Run(state, args);
  state.SetLabel("baseline");
}

void BuildLargeWorkMxcontent(benchmark::State& state) {
  if (!Ready(state)) return;
  const base::ScratchFolder scratch("mx-bench-build");
  const fs::path out = scratch.Folder() / "built";
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove_all(out);
    state.ResumeTiming();
    Run(state, {MX_BIN_DIR "/mxcontent", "build", kLargeSource.string(), out.string()});
  }
  std::uintmax_t text = 0;
  for (const char* name : kDictionaries) text += TextSize(Dictionary(name));
  DiskLabel(state, out, text, "goal:max=3 goal:disk=1-4");
}

}  // namespace

BENCHMARK(ImportGcideZcat)
    ->Name("ImportGcide/Zcat")
    ->Iterations(1)
    ->Repetitions(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ImportGcideMxcontent)
    ->Name("ImportGcide/MxcontentImportDictd")
    ->Iterations(1)
    ->Repetitions(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BuildLargeWorkZcat)
    ->Name("BuildLargeWork/ZcatDictionaries")
    ->Iterations(1)
    ->Repetitions(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BuildLargeWorkMxcontent)
    ->Name("BuildLargeWork/MxcontentBuild")
    ->Iterations(1)
    ->Repetitions(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
