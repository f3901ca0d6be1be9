// Searching the text of the reference work's articles: an index of their words that answers
// which articles hold every word of a query (a word of the query matches the words that begin
// with it, without regard to case), best first, each with a line of context around the first
// word found. The index is the content folder's own file (search.idx, written by mxcontent
// build) while it stands for the folder's articles, and is otherwise built in memory.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "article_library.h"
#include "search_index_format.h"

namespace content {

struct SearchHit {
  SharedArticle Article;
  int Score = 0;        // each word's places, those in the title counting kTitleWeight times
  std::string Context;  // a line of the text around the first word's first place
};

class MappedFile;

class ArticleIndex {
 public:
  static constexpr int kTitleWeight = 10;
  static constexpr std::size_t kContextBefore = 30;  // characters of context before the word
  static constexpr std::size_t kContextLength = 90;  // and about as many in all
  static constexpr std::size_t kMaxWords = 16;       // of a query; those after are not used

  // The index of the articles, built in memory.
  explicit ArticleIndex(std::vector<SharedArticle> articles);
  // The index of a library's articles, built in memory; its hits are the library's articles.
  // Null when a file of a library read through its catalogue no longer holds what the catalogue
  // says (the library's next reading is from its files, which never gives null).
  static std::shared_ptr<const ArticleIndex> BuiltFor(const ArticleSnapshot& library);
  // The index that the content folder's file holds, for the articles of `library`; null unless
  // the library was read through its catalogue and the file is whole, of this version, stamped
  // as the articles' folder is now and holds as many articles as the library.
  static std::shared_ptr<const ArticleIndex> FromContentFolder(const ArticleSnapshot& library);
  ~ArticleIndex();
  ArticleIndex(const ArticleIndex&) = delete;
  ArticleIndex& operator=(const ArticleIndex&) = delete;

  // At most `limit` articles that hold every word of the query, by score and then by title;
  // none for a query without words.
  std::vector<SearchHit> Search(std::string_view query, std::size_t limit) const;
  // The words of a text as the index keeps them: folded, split at every character that is no
  // letter or digit, and a run of a script written without spaces (Chinese, Japanese, Thai...)
  // split into its words by Unicode's word-break rules.
  static std::vector<std::string> Words(std::string_view text);
  // The numbers of all the articles that hold every word of the query, ascending: what Search
  // ranks and cuts to its limit.
  std::vector<std::int64_t> NumbersHolding(std::string_view query) const;

  // Whether it is the content folder's file rather than an index built in memory.
  bool FromFile() const { return Mapped != nullptr; }

 private:
  ArticleIndex(std::unique_ptr<const MappedFile> mapped, SearchIndexView view,
               const ArticleSnapshot& library);
  ArticleIndex(std::vector<std::uint8_t> built, const ArticleSnapshot& library);
  // An article that holds every word of a query, by its place in the index, with its score.
  struct Found {
    std::uint32_t Place;
    int Score;
  };
  std::vector<Found> Holding(std::string_view query) const;
  SharedArticle ArticleAt(std::uint32_t place) const;
  std::string ContextOf(const Article& article, const std::string& word) const;

  // The bytes searched: built here, or the file mapped.
  std::vector<std::uint8_t> Built;
  std::unique_ptr<const MappedFile> Mapped;
  SearchIndexView View;
  // The articles by their places in the index: those it was built from, or the library's
  // articles that have the numbers it gives.
  std::vector<SharedArticle> Indexed;
  std::optional<ArticleSnapshot> Library;

  // What a search keeps for each article, reused from search to search: an article's entries
  // stand for the search whose serial is its Seen.
  struct Tally {
    std::mutex Lock;
    std::uint32_t Serial = 0;
    std::vector<std::uint32_t> Seen;
    std::vector<std::uint8_t> Held;  // how many of the query's words it holds so far
    std::vector<int> Score;
  };
  mutable Tally Work;
};

// Gathers the index of articles given one by one, each at the next place; their words are cut
// and folded as Words cuts and folds them.
class SearchIndexBuilder {
 public:
  SearchIndexBuilder();
  ~SearchIndexBuilder();
  SearchIndexBuilder(const SearchIndexBuilder&) = delete;
  SearchIndexBuilder& operator=(const SearchIndexBuilder&) = delete;

  void Add(const Article& article);
  // The index as bytes (search_index_format.h), stamped with `stamps`; the builder starts anew.
  std::vector<std::uint8_t> Finish(const std::vector<SearchIndexStamp>& stamps);

 private:
  struct Gathered;
  std::unique_ptr<Gathered> Work;
};

// The index of the articles as bytes, stamped with `stamps`: of a list, or of a library's
// articles in the order of its entries, each parsed in turn (none when a file no longer holds
// what the library's catalogue says).
std::vector<std::uint8_t> BuildSearchIndex(const std::vector<SharedArticle>& articles,
                                           const std::vector<SearchIndexStamp>& stamps = {});
std::optional<std::vector<std::uint8_t>> BuildSearchIndex(
    const ArticleSnapshot& library, const std::vector<SearchIndexStamp>& stamps = {});

// The index file of the content folder's articles as they are now, as mxcontent build writes it.
// Throws std::runtime_error when a file changed while it was read.
std::vector<std::uint8_t> ContentSearchIndexFile(const ArticleSnapshot& library);

// The index of the content folder's articles: its file while that stands for them, else built
// in memory; found again only when the articles change (another folder, or a file of it added,
// removed or changed).
std::shared_ptr<const ArticleIndex> ContentIndex();

// As many hits as a reader's list of them shows.
inline constexpr std::size_t kSearchHitsShown = 200;

// A search of the content folder's text as a reader runs it: the folder's index as it stands
// now (ContentIndex: found again only when the articles changed), then its answer; asked again
// of the folder read anew when an article it found was written over since the index was made.
std::vector<SearchHit> SearchContent(std::string_view query, std::size_t limit);

}  // namespace content
