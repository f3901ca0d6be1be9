// Searching the large work of `make work-large` (about 335,000 articles) as the host searches
// it, with the search index file that mxcontent build wrote, beside SQLite's FTS5 over the same
// articles: the python3 script search_fts5.py beside this file, which says how the two read the
// same words. The queries are 1,000 distinct pairs of words drawn at random from the articles'
// titles and texts. Before any row runs, both give every query's articles in full, and the rows
// stop when they differ.
//   SearchLarge       the median of the 1,000 queries, each answered through
//                     content::SearchContent (the host's own call) with the 200 best articles
//                     and a line of context each (FTS5: ranked by its bm25, with its snippet)
//   SearchLargeFirst  the first query once the index is opened: the file mapped and checked
//                     against the articles' folder (FTS5: a new connection to its database)
//   SearchIndexBuild  the index made as the build makes it, each article read from its bundle
//                     and parsed in turn, and written (FTS5: the table made from the words of
//                     the articles, given to it as lines of text, and committed)
// Each round is the whole of the 1,000 queries (or one build), three rounds of each but FTS5's
// queries, which take it about a minute and run once.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/scratch_folder.h"
#include "platform/content/search_index_file.h"
#include "platform/settings/cd_path.h"
#include "search_queries.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace search_bench;

const fs::path kLargeWork = fs::path(MX_BUILD_DIR) / "work-large";
constexpr const char* kFts5Script = MX_SOURCE_DIR "/bench/search_fts5.py";

// Runs ARGS[0] with the arguments after it, its standard output into `out`; true when it ran
// and exited with 0.
bool Run(std::vector<std::string> args, const fs::path& out) {
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = 0;
  const int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  return !failed && waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
         WEXITSTATUS(status) == 0;
}

std::vector<std::string> LinesOf(const fs::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string Joined(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
  return text;
}

class LargeWork {
 public:
  static LargeWork& Get() {
    static LargeWork work;
    return work;
  }
  // Why the rows cannot run ("" when they can).
  std::string Problem;
  content::ArticleSnapshot Library;
  std::vector<std::string> Queries;
  base::ScratchFolder Scratch{"mx-search-large"};
  const fs::path Texts = Scratch / "texts.txt", QueryWords = Scratch / "queries.txt",
                 Database = Scratch / "fts5.db", Output = Scratch / "output.txt";

  // What the script printed in `mode`, a number a line; none when it failed.
  std::vector<double> Fts5(const char* mode, const fs::path& first, const fs::path& second) {
    if (!Run({"python3", kFts5Script, mode, first.string(), second.string()}, Output)) return {};
    std::vector<double> values;
    for (const std::string& line : LinesOf(Output)) values.push_back(std::stod(line));
    return values;
  }

 private:
  LargeWork() {
    if (!fs::exists(kLargeWork / content::kSearchIndexFile)) {
      Problem = "no large work with its search index: run `make work-large` first";
      return;
    }
    SetContentFolder(kLargeWork.string());
    Library = content::ArticleSnapshot();
    if (!Library.FromCatalogue() || !content::ContentIndex()->FromFile()) {
      Problem = "the search index of the large work is not of its articles: `make work-large`";
      return;
    }
    Queries =
        DrawQueries(Library.Count(), [this](std::size_t at) { return Library.ArticleAt(at); });
    WriteWords();
    if (Fts5("build", Texts, Database).size() != 1) {
      Problem = "the FTS5 table could not be made (python3's sqlite3 with FTS5)";
      return;
    }
    CompareHits();
  }

  // The articles' words and the queries' as the host's search cuts them, for FTS5. Each article
  // is parsed in turn and let go, as the host's library keeps only a few.
  void WriteWords() const {
    std::ofstream texts(Texts, std::ios::binary);
    Library.ForEachArticle([&texts](std::size_t, const content::SharedArticle& article) {
      std::vector<std::string> body;
      for (const std::string& paragraph : article->Paragraphs) {
        const std::vector<std::string> words = content::ArticleIndex::Words(paragraph);
        body.insert(body.end(), words.begin(), words.end());
      }
      texts << Joined(content::ArticleIndex::Words(article->Title)) << '\t' << Joined(body) << '\n';
      return true;
    });
    std::ofstream queries(QueryWords, std::ios::binary);
    for (const std::string& query : Queries)
      queries << Joined(content::ArticleIndex::Words(query)) << '\n';
  }

  // Every query's articles in full, from both: their count, and the sums of their row ids (the
  // articles' places from 1) and of those squared.
  void CompareHits() {
    if (!Run({"python3", kFts5Script, "hits", Database.string(), QueryWords.string()}, Output)) {
      Problem = "FTS5 could not answer the queries";
      return;
    }
    const std::vector<std::string> answers = LinesOf(Output);
    std::unordered_map<std::int64_t, std::uint64_t> rowOf;
    for (std::size_t at = 0; at < Library.Count(); ++at) rowOf[Library.Entry(at).Number] = at + 1;
    const auto index = content::ContentIndex();
    for (std::size_t q = 0; q < Queries.size(); ++q) {
      std::uint64_t count = 0, sum = 0, squares = 0;
      for (const std::int64_t number : index->NumbersHolding(Queries[q])) {
        const std::uint64_t row = rowOf[number];
        ++count;
        sum += row;
        squares += row * row;
      }
      std::ostringstream ours;
      ours << count << ' ' << sum << ' ' << squares;
      if (q >= answers.size() || answers[q] != ours.str()) {
        Problem = "FTS5 and the index differ on \"" + Queries[q] +
                  "\": " + (q < answers.size() ? answers[q] : "nothing") + " against " + ours.str();
        return;
      }
    }
  }
};

LargeWork* Ready(benchmark::State& state) {
  LargeWork& work = LargeWork::Get();
  if (!work.Problem.empty()) {
    state.SkipWithError(work.Problem.c_str());
    return nullptr;
  }
  return &work;
}

void BM_Fts5(benchmark::State& state) {
  LargeWork* work = Ready(state);
  if (!work) return;
  for (auto _ : state) {
    const std::vector<double> times = work->Fts5("search", work->Database, work->QueryWords);
    if (times.size() != kQueries) {
      state.SkipWithError("FTS5 could not answer the queries");
      return;
    }
    state.SetIterationTime(Median(times));
  }
  state.SetLabel("baseline");
}

void BM_Fts5First(benchmark::State& state) {
  LargeWork* work = Ready(state);
  if (!work) return;
  for (auto _ : state) {
    const std::vector<double> times = work->Fts5("first", work->Database, work->QueryWords);
    if (times.size() != 1) {
      state.SkipWithError("FTS5 could not answer the query");
      return;
    }
    state.SetIterationTime(times.front());
  }
  state.SetLabel("baseline");
}

void BM_AsTheHostSearches(benchmark::State& state) {
  LargeWork* work = Ready(state);
  if (!work) return;
  std::size_t hits = 0;
  for (auto _ : state) {
    state.SetIterationTime(Median(TimeEach(
        work->Queries,
        [](const std::string& query) {
          return content::SearchContent(query, content::kSearchHitsShown);
        },
        hits)));
  }
  state.counters["hits_per_query"] =
      static_cast<double>(hits) / static_cast<double>(state.iterations() * kQueries);
  state.SetLabel("goal:time=5ms goal:max=1");
}

void BM_FirstSearch(benchmark::State& state) {
  LargeWork* work = Ready(state);
  if (!work) return;
  for (auto _ : state) {
    const auto start = Clock::now();
    const auto index = content::ArticleIndex::FromContentFolder(work->Library);
    const std::vector<content::SearchHit> found =
        index ? index->Search(work->Queries.front(), content::kSearchHitsShown)
              : std::vector<content::SearchHit>();
    state.SetIterationTime(Seconds(Clock::now() - start));
    if (!index) state.SkipWithError("the search index of the large work was not taken");
    benchmark::DoNotOptimize(found.data());
  }
  state.SetLabel("goal:max=1");
}

void BM_BuildFts5(benchmark::State& state) {
  LargeWork* work = Ready(state);
  if (!work) return;
  const fs::path database = work->Scratch / "fts5-built.db";
  for (auto _ : state) {
    const std::vector<double> seconds = work->Fts5("build", work->Texts, database);
    if (seconds.size() != 1) {
      state.SkipWithError("the FTS5 table could not be made");
      return;
    }
    state.SetIterationTime(seconds.front());
  }
  fs::remove(database);
  state.SetLabel("baseline");
}

void BM_BuildIndex(benchmark::State& state) {
  LargeWork* work = Ready(state);
  if (!work) return;
  const fs::path file = work->Scratch / content::kSearchIndexFile;
  for (auto _ : state) {
    const auto start = Clock::now();
    const std::optional<std::vector<std::uint8_t>> bytes =
        content::BuildSearchIndex(work->Library, content::SearchIndexStamps());
    if (!bytes) {
      state.SkipWithError("an article file changed while the index was made");
      return;
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes->data()),
              static_cast<std::streamsize>(bytes->size()));
    out.close();
    state.SetIterationTime(Seconds(Clock::now() - start));
    if (!out) state.SkipWithError("the index could not be written");
  }
  fs::remove(file);
  state.SetLabel("goal:max=1");
}

void Rounds(benchmark::internal::Benchmark* b) {
  b->Iterations(1)->Repetitions(3)->UseManualTime()->Unit(benchmark::kMillisecond);
}

}  // namespace

// FTS5 answers the 1,000 queries in about a minute: once.
BENCHMARK(BM_Fts5)
    ->Name("SearchLarge/sqlite_fts5")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AsTheHostSearches)->Name("SearchLarge/as_the_host_searches")->Apply(Rounds);
BENCHMARK(BM_Fts5First)->Name("SearchLargeFirst/sqlite_fts5_new_connection")->Apply(Rounds);
BENCHMARK(BM_FirstSearch)->Name("SearchLargeFirst/index_file_opened")->Apply(Rounds);
BENCHMARK(BM_BuildFts5)->Name("SearchIndexBuild/sqlite_fts5")->Apply(Rounds);
BENCHMARK(BM_BuildIndex)->Name("SearchIndexBuild/index_file")->Apply(Rounds);

BENCHMARK_MAIN();
