// What a run of the host costs at start: `mxhost run` of an empty scenario on the sample work,
// against the same on a content folder of two files (the sample's profile and one of its
// articles, made in a temporary folder at start). The goal is at most 1.1 times the two-file
// run: the content folder is read where it is, not copied.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The empty scenario and the two-file content folder in a temporary folder, removed at exit.
class Scratch {
 public:
  Scratch() {
    std::string pattern = (fs::temp_directory_path() / "mx-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    Root = pattern;
    Scenario = (Root / "empty.scn").string();
    std::ofstream(Scenario).flush();
    const fs::path two = Root / "two-files";
    fs::create_directories(two / "articles");
    fs::copy_file(fs::path(MX_CONTENT_DIR) / "profile.ini", two / "profile.ini");
    fs::copy_file(fs::path(MX_CONTENT_DIR) / "articles" / "volcano-facts.art",
                  two / "articles" / "volcano-facts.art");
    TwoFiles = two.string();
  }
  ~Scratch() {
    std::error_code ignored;
    fs::remove_all(Root, ignored);
  }

  fs::path Root;
  std::string Scenario;
  std::string TwoFiles;
};

const Scratch& Files() {
  static const Scratch scratch;
  return scratch;
}

// Runs mxhost on the empty scenario with `content`, its output thrown away; its exit status.
int RunHost(const std::string& content) {
  std::vector<std::string> args = {MX_BIN_DIR "/mxhost", "run", Files().Scenario, "--content",
                                   content};
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

void StartOn(benchmark::State& state, const std::string& content, const char* label) {
  for (auto _ : state) {
    if (RunHost(content) != 0) {
      state.SkipWithError("mxhost failed");
      return;
    }
  }
  state.SetLabel(label);
}

void BM_TwoFiles(benchmark::State& state) { StartOn(state, Files().TwoFiles, "baseline"); }
void BM_SampleWork(benchmark::State& state) { StartOn(state, MX_CONTENT_DIR, "goal:max=1.1"); }

}  // namespace

BENCHMARK(BM_TwoFiles)
    ->Name("HostStart/two_file_folder")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SampleWork)
    ->Name("HostStart/sample_work")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
