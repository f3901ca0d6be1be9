// Searching the text of a generated work of 10,000 articles (made by mxsearchcontent when the
// benchmark starts, removed at exit) as the host searches it: each query goes through
// content::SearchContent, the host's own call, which checks the folder for a change before the
// index answers. The queries are 1,000 distinct pairs of words drawn at random from the
// articles' titles and texts, each answered in turn with its context lines; the baseline is the
// same queries put to the index alone, with the same answers.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/content/article_search.h"
#include "platform/settings/cd_path.h"

namespace {

constexpr int kArticles = 10000;
constexpr std::size_t kQueries = 1000;

class SearchWork {
 public:
  static const SearchWork& Get() {
    static const SearchWork work;
    return work;
  }
  std::shared_ptr<const content::ArticleIndex> Index;
  std::vector<std::string> Queries;

 private:
  SearchWork() {
    std::string pattern = (std::filesystem::temp_directory_path() / "mx-search-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    Root = pattern;
    const std::string command = std::string(MX_BIN_DIR "/mxsearchcontent ") + Root.string() + " " +
                                std::to_string(kArticles);
    if (std::system(command.c_str()) != 0) throw std::runtime_error("failed: " + command);
    SetContentFolder(Root.string());
    Index = content::ContentIndex();
    // Two words of one article, the first of its title or its text, the second of its text: a
    // query that finds at least that article, as a reader's would.
    std::mt19937 random(20270104);
    std::set<std::string> distinct;
    const auto& articles = Index->Articles();
    while (distinct.size() < kQueries) {
      const content::Article& article = *articles[random() % articles.size()];
      const auto title = content::ArticleIndex::Words(article.Title);
      const auto text =
          content::ArticleIndex::Words(article.Paragraphs[random() % article.Paragraphs.size()]);
      const auto& first = random() % 4 == 0 ? title : text;
      std::string query = first[random() % first.size()] + " " + text[random() % text.size()];
      if (distinct.insert(query).second) Queries.push_back(std::move(query));
    }
  }
  ~SearchWork() {
    std::error_code ignored;
    std::filesystem::remove_all(Root, ignored);
  }
  std::filesystem::path Root;
};

// One query a round, the next of the 1,000 each time; the median of the queries' times is a
// counter beside the mean that the benchmark reports.
template <class Searcher>
void SearchEach(benchmark::State& state, Searcher search, const char* label) {
  const SearchWork& work = SearchWork::Get();
  if (work.Index->Articles().size() != kArticles) state.SkipWithError("the work is not whole");
  std::vector<double> times;
  times.reserve(work.Queries.size());
  std::size_t next = 0, hits = 0;
  for (auto _ : state) {
    const std::string& query = work.Queries[next];
    const auto start = std::chrono::steady_clock::now();
    const std::vector<content::SearchHit> found = search(work, query);
    const auto end = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(found.data());
    hits += found.size();
    if (times.size() < work.Queries.size())
      times.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    next = (next + 1) % work.Queries.size();
  }
  std::nth_element(times.begin(), times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2),
                   times.end());
  state.counters["median_us"] = times.empty() ? 0 : times[times.size() / 2];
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
