// Searching the text of a generated work of 10,000 articles (made by mxsearchcontent when the
// benchmark starts, removed at exit) as the host searches it: each query goes through
// content::SearchContent, the host's own call, which checks the folder for a change before the
// index answers. The work has no search index file, so that the index is built in memory, as
// for a folder made by hand. The queries are 1,000 distinct pairs of words drawn at random from
// the articles' titles and texts, each answered in turn with its context lines; the baseline is
// the same queries put to the index alone, with the same answers.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/scratch_folder.h"
#include "platform/settings/cd_path.h"
#include "search_queries.h"

namespace {

using namespace search_bench;

constexpr int kArticles = 10000;

class SearchWork {
 public:
  static const SearchWork& Get() {
    static const SearchWork work;
    return work;
  }
  content::ArticleSnapshot Library;
  std::shared_ptr<const content::ArticleIndex> Index;
  std::vector<std::string> Queries;

 private:
  SearchWork() {
    const std::string command = std::string(MX_BIN_DIR "/mxsearchcontent ") +
                                Root.Folder().string() + " " + std::to_string(kArticles);
    if (std::system(command.c_str()) != 0) throw std::runtime_error("failed: " + command);
    SetContentFolder(Root.Folder().string());
    Library = content::ArticleSnapshot();
    Index = content::ContentIndex();
    const auto& articles = Library.Articles();
    Queries = DrawQueries(articles.size(), [&](std::size_t at) { return articles[at]; });
  }
  base::ScratchFolder Root{"mx-search"};
};

// One query a round, the next of the 1,000 each time; the median of the queries' times is a
// counter beside the mean that the benchmark reports.
template <class Searcher>
void SearchEach(benchmark::State& state, Searcher search, const char* label) {
  const SearchWork& work = SearchWork::Get();
  if (work.Library.Articles().size() != kArticles) state.SkipWithError("the work is not whole");
  std::vector<double> times;
  times.reserve(work.Queries.size());
  std::size_t next = 0, hits = 0;
  for (auto _ : state) {
    const std::string& query = work.Queries[next];
    const auto start = Clock::now();
    const std::vector<content::SearchHit> found = search(work, query);
    const auto end = Clock::now();
    benchmark::DoNotOptimize(found.data());
    hits += found.size();
    if (times.size() < work.Queries.size()) times.push_back(Seconds(end - start) * 1e6);
    next = (next + 1) % work.Queries.size();
  }
  state.counters["median_us"] = Median(times);
  state.counters["hits_per_query"] = static_cast<double>(hits) / state.iterations();
  state.SetLabel(label);
}

void BM_IndexAlone(benchmark::State& state) {
  SearchEach(
      state,
      [](const SearchWork& work, const std::string& query) {
        return work.Index->Search(query, content::kSearchHitsShown);
      },
      "baseline");
}

void BM_AsTheHostSearches(benchmark::State& state) {
  SearchEach(
      state,
      [](const SearchWork&, const std::string& query) {
        return content::SearchContent(query, content::kSearchHitsShown);
      },
      "goal:time=5ms");
}

}  // namespace

BENCHMARK(BM_IndexAlone)
    ->Name("Search10000/index_alone")
    ->Iterations(kQueries)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AsTheHostSearches)
    ->Name("Search10000/as_the_host_searches")
    ->Iterations(kQueries)
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
