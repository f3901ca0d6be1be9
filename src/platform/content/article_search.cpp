#include "article_search.h"

#include <algorithm>
#include <stdexcept>

#include "../base/case_fold.h"
#include "../base/utf8.h"
#include "article_search_words.h"
#include "search_index_file.h"

namespace content {
namespace {

using search_words::ForEachWord;

// Cut at word boundaries (spaces) inside [from, to) of the text, with "..." where it is cut.
std::string Excerpt(const std::string& text, std::size_t from, std::size_t to) {
  if (from > 0) {
    const std::size_t space = text.find(' ', from);
    from = space != std::string::npos && space < to ? space + 1 : from;
  }
  if (to < text.size()) {
    const std::size_t space = text.rfind(' ', to);
    to = space != std::string::npos && space > from ? space : to;
  }
  // Never cut inside a character.
  from = base::BytesOf(text, base::CharactersIn(text, from));
  to = base::BytesOf(text, base::CharactersIn(text, to));
  return (from > 0 ? "..." : "") + text.substr(from, to - from) + (to < text.size() ? "..." : "");
}

// The words of the index that a word of the query matches: those that begin with it.
struct QueryWord {
  std::uint32_t First = 0, Last = 0;
  std::uint64_t Cost = 0;  // the bytes of their postings
};

}  // namespace

std::vector<std::string> ArticleIndex::Words(std::string_view text) {
  const std::string folded = base::FoldCase(text);
  std::vector<std::string> words;
  ForEachWord(folded, [&](std::string_view word, std::size_t) { words.emplace_back(word); });
  return words;
}

ArticleIndex::ArticleIndex(std::vector<SharedArticle> articles)
    : Built(BuildSearchIndex(articles)),
      View(*SearchIndexView::Of(Built)),
      Indexed(std::move(articles)) {}

ArticleIndex::ArticleIndex(std::vector<std::uint8_t> built, const ArticleSnapshot& library)
    : Built(std::move(built)), View(*SearchIndexView::Of(Built)), Library(library) {}

std::shared_ptr<const ArticleIndex> ArticleIndex::BuiltFor(const ArticleSnapshot& library) {
  std::optional<std::vector<std::uint8_t>> built = BuildSearchIndex(library);
  if (!built) return nullptr;
  return std::shared_ptr<const ArticleIndex>(new ArticleIndex(std::move(*built), library));
}

ArticleIndex::ArticleIndex(std::unique_ptr<const MappedFile> mapped, SearchIndexView view,
                           const ArticleSnapshot& library)
    : Mapped(std::move(mapped)), View(view), Library(library) {}

ArticleIndex::~ArticleIndex() = default;

std::shared_ptr<const ArticleIndex> ArticleIndex::FromContentFolder(
    const ArticleSnapshot& library) {
  if (!library.FromCatalogue()) return nullptr;
  std::unique_ptr<const MappedFile> mapped = MappedFile::Open(kSearchIndexFile);
  if (!mapped) return nullptr;
  const std::optional<SearchIndexView> view = SearchIndexView::Of(mapped->Bytes());
  if (!view || view->Articles() != library.Count() || view->Stamps() != SearchIndexStamps())
    return nullptr;
  return std::shared_ptr<const ArticleIndex>(new ArticleIndex(std::move(mapped), *view, library));
}

SharedArticle ArticleIndex::ArticleAt(std::uint32_t place) const {
  if (!Library) return Indexed[place];
  return Library->FindArticleByNumber(static_cast<long>(View.Number(place)));
}

std::vector<ArticleIndex::Found> ArticleIndex::Holding(std::string_view query) const {
  std::vector<std::string> wanted = Words(query);
  if (wanted.size() > kMaxWords) wanted.resize(kMaxWords);
  if (wanted.empty() || View.Articles() == 0) return {};

  // An article must hold every word: the words whose postings are the fewest are read first,
  // and they give the articles that the others can only keep or drop.
  std::vector<QueryWord> words;
  for (const std::string& word : wanted) {
    const auto [first, last] = View.WordsBeginningWith(word);
    if (first == last) return {};
    words.push_back({first, last, View.PostingBytes(first, last)});
  }
  std::stable_sort(words.begin(), words.end(),
                   [](const QueryWord& a, const QueryWord& b) { return a.Cost < b.Cost; });

  const std::lock_guard<std::mutex> lock(Work.Lock);
  if (Work.Seen.size() != View.Articles() || ++Work.Serial == 0) {
    Work.Seen.assign(View.Articles(), 0);
    Work.Held.resize(View.Articles());
    Work.Score.resize(View.Articles());
    Work.Serial = 1;
  }
  const std::uint32_t serial = Work.Serial;
  std::vector<std::uint32_t> seen;
  std::uint32_t article = 0, score = 0;
  for (std::uint32_t w = words.front().First; w < words.front().Last; ++w) {
    for (PostingReader postings = View.Postings(w); postings.Next(article, score);) {
      if (Work.Seen[article] != serial) {
        Work.Seen[article] = serial;
        Work.Held[article] = 1;
        Work.Score[article] = 0;
        seen.push_back(article);
      }
      Work.Score[article] += static_cast<int>(score);
    }
  }
  // An article that holds the words before the k-th holds k of them; one that holds k + 1
  // already has it through another word of the index that begins with it. Postings come in the
  // order of the articles: past the last article still in the running, a list is of no use.
  std::uint32_t lastHeld = seen.empty() ? 0 : *std::max_element(seen.begin(), seen.end());
  for (std::size_t k = 1; k < words.size() && !seen.empty(); ++k) {
    for (std::uint32_t w = words[k].First; w < words[k].Last; ++w) {
      for (PostingReader postings = View.Postings(w); postings.Next(article, score);) {
        if (article > lastHeld) break;
        if (Work.Seen[article] != serial || Work.Held[article] < k || Work.Held[article] > k + 1)
          continue;
        Work.Held[article] = static_cast<std::uint8_t>(k + 1);
        Work.Score[article] += static_cast<int>(score);
      }
    }
    std::erase_if(seen, [&](std::uint32_t a) { return Work.Held[a] != k + 1; });
    lastHeld = seen.empty() ? 0 : *std::max_element(seen.begin(), seen.end());
  }
  std::vector<Found> found;
  found.reserve(seen.size());
  for (const std::uint32_t a : seen) found.push_back({a, Work.Score[a]});
  return found;
}

std::vector<SearchHit> ArticleIndex::Search(std::string_view query, std::size_t limit) const {
  std::vector<Found> found = Holding(query);
  const auto better = [&](const Found& a, const Found& b) {
    if (a.Score != b.Score) return a.Score > b.Score;
    return View.TitleRank(a.Place) < View.TitleRank(b.Place);
  };
  const std::size_t kept = std::min(limit, found.size());
  std::partial_sort(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(kept), found.end(),
                    better);
  const std::string first = kept > 0 ? Words(query).front() : std::string();
  std::vector<SearchHit> hits;
  hits.reserve(kept);
  for (std::size_t i = 0; i < kept; ++i) {
    if (SharedArticle article = ArticleAt(found[i].Place)) {
      std::string context = ContextOf(*article, first);
      hits.push_back({std::move(article), found[i].Score, std::move(context)});
    }
  }
  return hits;
}

std::vector<std::int64_t> ArticleIndex::NumbersHolding(std::string_view query) const {
  std::vector<std::int64_t> numbers;
  for (const Found& found : Holding(query)) numbers.push_back(View.Number(found.Place));
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

std::string ArticleIndex::ContextOf(const Article& article, const std::string& word) const {
  for (const std::string& paragraph : article.Paragraphs) {
    const std::string folded = base::FoldCase(paragraph);
    if (folded.find(word) == std::string::npos) continue;
    std::size_t place = std::string::npos;
    ForEachWord(folded, [&](std::string_view w, std::size_t at) {
      if (place == std::string::npos && w.starts_with(word)) place = at;
    });
    if (place == std::string::npos) continue;
    // Folding keeps the characters but not always their sizes.
    place = base::BytesOf(paragraph, base::CharactersIn(folded, place));
    const std::size_t from = place > kContextBefore ? place - kContextBefore : 0;
    return Excerpt(paragraph, from, std::min(paragraph.size(), from + kContextLength));
  }
  // Only the title holds it: the text's beginning stands for the article.
  if (article.Paragraphs.empty()) return {};
  const std::string& first = article.Paragraphs.front();
  return Excerpt(first, 0, std::min(first.size(), kContextLength));
}

std::vector<std::uint8_t> ContentSearchIndexFile(const ArticleSnapshot& library) {
  std::optional<std::vector<std::uint8_t>> built = BuildSearchIndex(library, SearchIndexStamps());
  if (!built) throw std::runtime_error("an article file changed while the search index was made");
  return std::move(*built);
}

std::shared_ptr<const ArticleIndex> ContentIndex() {
  static std::shared_ptr<const ArticleIndex> index;
  static std::optional<ArticleSnapshot> indexed;
  ArticleSnapshot now;
  if (!index || !indexed || !now.SameReading(*indexed)) {
    index = ArticleIndex::FromContentFolder(now);
    if (!index) index = ArticleIndex::BuiltFor(now);
    if (!index) {
      // A file holds other than the catalogue says: the folder is read again from its files.
      now = ArticleSnapshot();
      index = ArticleIndex::BuiltFor(now);
    }
    indexed = std::move(now);
  }
  return index;
}

std::vector<SearchHit> SearchContent(std::string_view query, std::size_t limit) {
  const std::shared_ptr<const ArticleIndex> index = ContentIndex();
  std::vector<SearchHit> hits = index->Search(query, limit);
  // An article found was no longer as the index has it: the folder as it is now answers.
  if (const std::shared_ptr<const ArticleIndex> now = ContentIndex(); now != index)
    return now->Search(query, limit);
  return hits;
}

}  // namespace content
