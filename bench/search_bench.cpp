// Searching the text of a generated work of 10,000 articles (made by mxsearchcontent when the
// benchmark starts, removed at exit) through the content folder's index, made once before the
// queries: two words, one from the title and one from the text of an article, and a query of
// three common words typed in part, each answered with its context lines.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/content/article_search.h"
#include "platform/settings/cd_path.h"

namespace {

constexpr int kArticles = 10000;
constexpr std::size_t kListed = 200;  // as many as the host's list shows

class SearchWork {
 public:
  static const SearchWork& Get() {
    static const SearchWork work;
    return work;
  }
  std::shared_ptr<const content::ArticleIndex> Index;
  std::string TitleAndTextWord;
  std::string CommonPrefixes;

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
    const content::Article& some = *Index->Articles().at(kArticles / 2);
    TitleAndTextWord = content::ArticleIndex::Words(some.Title).front() + " " +
                       content::ArticleIndex::Words(some.Paragraphs.front()).back();
    const auto common = content::ArticleIndex::Words(Index->Articles().front()->Paragraphs.front());
    CommonPrefixes = common.at(0).substr(0, 3) + " " + common.at(1).substr(0, 3) + " " +
                     common.at(2).substr(0, 3);
  }
  ~SearchWork() {
    std::error_code ignored;
    std::filesystem::remove_all(Root, ignored);
  }
  std::filesystem::path Root;
};

void Search(benchmark::State& state, const std::string& query, const char* label) {
  const SearchWork& work = SearchWork::Get();
  if (work.Index->Articles().size() != kArticles) state.SkipWithError("the work is not whole");
  std::size_t hits = 0;
  for (auto _ : state) {
    const auto found = work.Index->Search(query, kListed);
    hits = found.size();
    benchmark::DoNotOptimize(found.data());
  }
  state.SetLabel(std::string(label) + " hits=" + std::to_string(hits));
}

void BM_TitleAndTextWord(benchmark::State& state) {
  Search(state, SearchWork::Get().TitleAndTextWord, "baseline goal:time=5ms");
}
void BM_CommonPrefixes(benchmark::State& state) {
  Search(state, SearchWork::Get().CommonPrefixes, "goal:time=5ms");
}

}  // namespace

BENCHMARK(BM_TitleAndTextWord)
    ->Name("Search10000/title_and_text_word")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CommonPrefixes)
    ->Name("Search10000/three_common_prefixes")
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
