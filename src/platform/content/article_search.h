// Searching the text of the reference work's articles: an index of their words, made once for
// a set of articles, that answers which articles hold every word of a query (a word of the
// query matches the words that begin with it, without regard to case), best first, each with a
// line of context around the first word found.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "article_library.h"

namespace content {

struct SearchHit {
  SharedArticle Article;
  int Score = 0;        // each word's places, those in the title counting kTitleWeight times
  std::string Context;  // a line of the text around the first word's first place
};

class ArticleIndex {
 public:
  static constexpr int kTitleWeight = 10;
  static constexpr std::size_t kContextBefore = 30;  // characters of context before the word
  static constexpr std::size_t kContextLength = 90;  // and about as many in all
  static constexpr std::size_t kMaxWords = 16;       // of a query; those after are not used

  explicit ArticleIndex(std::vector<SharedArticle> articles);

  // At most `limit` articles that hold every word of the query, by score and then by title;
  // none for a query without words.
  std::vector<SearchHit> Search(std::string_view query, std::size_t limit) const;
  // The words of a text as the index keeps them: folded, split at every character that is no
  // letter or digit, and a run of a script written without spaces (Chinese, Japanese, Thai...)
  // split into its words by Unicode's word-break rules.
  static std::vector<std::string> Words(std::string_view text);

  const std::vector<SharedArticle>& Articles() const { return Indexed; }

 private:
  struct Posting {
    std::uint32_t Article;
    std::uint16_t TitlePlaces;
    std::uint16_t TextPlaces;
  };
  std::string ContextOf(const Article& article, const std::string& word) const;

  std::vector<SharedArticle> Indexed;
  std::vector<std::string> Vocabulary;       // sorted
  std::vector<std::vector<Posting>> Places;  // by word of the vocabulary, by article
};

// The index of the content folder's articles, made when first asked for and made again only
// when the articles change (another folder, or a file of it added, removed or changed).
std::shared_ptr<const ArticleIndex> ContentIndex();

// As many hits as a reader's list of them shows.
inline constexpr std::size_t kSearchHitsShown = 200;

// A search of the content folder's text as a reader runs it: the folder's index as it stands
// now (ContentIndex: made again only when the articles changed), then its answer.
std::vector<SearchHit> SearchContent(std::string_view query, std::size_t limit);

}  // namespace content
