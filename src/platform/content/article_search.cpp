#include "article_search.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <unordered_map>

#include "../base/case_fold.h"
#include "../base/text_breaks.h"
#include "../base/utf8.h"

namespace content {
namespace {

bool IsWordByte(char c) {
  const auto b = static_cast<unsigned char>(c);
  return b >= 0x80 || (b >= '0' && b <= '9') || (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z');
}

bool HoldsScriptWithoutSpaces(std::string_view run) {
  for (std::size_t at = 0; at < run.size();) {
    if (static_cast<unsigned char>(run[at]) < 0x80) {
      ++at;
    } else if (base::WrittenWithoutSpaces(base::NextCharacter(run, at))) {
      return true;
    }
  }
  return false;
}

// The words of a folded text as views into it, with their places: the runs of letters and
// digits, and in a run of a script written without spaces the words that Unicode's word-break
// rules find in it.
template <class Each>
void ForEachWord(std::string_view folded, Each each) {
  std::size_t i = 0;
  while (i < folded.size()) {
    while (i < folded.size() && !IsWordByte(folded[i])) ++i;
    const std::size_t begin = i;
    unsigned char bytes = 0;  // the run's bytes or'ed together: below 0x80 for ASCII
    for (; i < folded.size() && IsWordByte(folded[i]); ++i)
      bytes |= static_cast<unsigned char>(folded[i]);
    if (i == begin) continue;
    const std::string_view run = folded.substr(begin, i - begin);
    if (bytes < 0x80 || !HoldsScriptWithoutSpaces(run)) {
      each(run, begin);
      continue;
    }
    for (const std::string_view word : base::UnicodeWords(run))
      each(word, begin + static_cast<std::size_t>(word.data() - run.data()));
  }
}

std::uint16_t Saturated(int n) {
  return static_cast<std::uint16_t>(std::min(n, int{std::numeric_limits<std::uint16_t>::max()}));
}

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

}  // namespace

std::vector<std::string> ArticleIndex::Words(std::string_view text) {
  const std::string folded = base::FoldCase(text);
  std::vector<std::string> words;
  ForEachWord(folded, [&](std::string_view word, std::size_t) { words.emplace_back(word); });
  return words;
}

ArticleIndex::ArticleIndex(std::vector<SharedArticle> articles) : Indexed(std::move(articles)) {
  struct Count {
    int Title = 0;
    int Text = 0;
  };
  std::unordered_map<std::string, std::vector<Posting>> words;
  std::unordered_map<std::string_view, Count> counts;
  for (std::size_t a = 0; a < Indexed.size(); ++a) {
    counts.clear();
    const std::string title = base::FoldCase(Indexed[a]->Title);
    ForEachWord(title, [&](std::string_view w, std::size_t) { ++counts[w].Title; });
    std::vector<std::string> paragraphs;
    paragraphs.reserve(Indexed[a]->Paragraphs.size());
    for (const std::string& paragraph : Indexed[a]->Paragraphs) {
      paragraphs.push_back(base::FoldCase(paragraph));
      ForEachWord(paragraphs.back(), [&](std::string_view w, std::size_t) { ++counts[w].Text; });
    }
    for (const auto& [word, count] : counts) {
      words[std::string(word)].push_back(
          {static_cast<std::uint32_t>(a), Saturated(count.Title), Saturated(count.Text)});
    }
  }
  Vocabulary.reserve(words.size());
  for (const auto& entry : words) Vocabulary.push_back(entry.first);
  std::sort(Vocabulary.begin(), Vocabulary.end());
  Places.reserve(words.size());
  for (const std::string& word : Vocabulary) Places.push_back(std::move(words[word]));
}

std::vector<SearchHit> ArticleIndex::Search(std::string_view query, std::size_t limit) const {
  std::vector<std::string> wanted = Words(query);
  if (wanted.size() > kMaxWords) wanted.resize(kMaxWords);
  if (wanted.empty() || Indexed.empty()) return {};

  // Per article: its score, and how many of the query's words it holds so far, and the last of
  // them counted, so that a word that several indexed words begin with counts once.
  std::vector<int> score(Indexed.size(), 0);
  std::vector<std::uint16_t> held(Indexed.size(), 0);
  std::vector<std::uint16_t> last(Indexed.size(), 0);
  for (std::size_t w = 0; w < wanted.size(); ++w) {
    const std::string& word = wanted[w];
    const auto marker = static_cast<std::uint16_t>(w + 1);
    for (auto at = std::lower_bound(Vocabulary.begin(), Vocabulary.end(), word);
         at != Vocabulary.end() && at->starts_with(word); ++at) {
      for (const Posting& p : Places[static_cast<std::size_t>(at - Vocabulary.begin())]) {
        // An article that lacks an earlier word is out already.
        if (held[p.Article] != w && last[p.Article] != marker) continue;
        score[p.Article] += kTitleWeight * p.TitlePlaces + p.TextPlaces;
        if (last[p.Article] != marker) {
          last[p.Article] = marker;
          ++held[p.Article];
        }
      }
    }
  }

  std::vector<std::uint32_t> found;
  for (std::size_t a = 0; a < Indexed.size(); ++a) {
    if (held[a] == wanted.size()) found.push_back(static_cast<std::uint32_t>(a));
  }
  const auto better = [&](std::uint32_t a, std::uint32_t b) {
    if (score[a] != score[b]) return score[a] > score[b];
    return Indexed[a]->Title < Indexed[b]->Title;
  };
  const std::size_t kept = std::min(limit, found.size());
  std::partial_sort(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(kept), found.end(),
                    better);
  std::vector<SearchHit> hits;
  hits.reserve(kept);
  for (std::size_t i = 0; i < kept; ++i) {
    const SharedArticle& article = Indexed[found[i]];
    hits.push_back({article, score[found[i]], ContextOf(*article, wanted.front())});
  }
  return hits;
}

std::string ArticleIndex::ContextOf(const Article& article, const std::string& word) const {
  for (const std::string& paragraph : article.Paragraphs) {
    const std::string folded = base::FoldCase(paragraph);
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

std::shared_ptr<const ArticleIndex> ContentIndex() {
  static std::shared_ptr<const ArticleIndex> index;
  static std::optional<ArticleSnapshot> indexed;
  ArticleSnapshot now;
  if (!index || !indexed || !now.SameReading(*indexed)) {
    index = std::make_shared<const ArticleIndex>(now.Articles());
    indexed = std::move(now);
  }
  return index;
}

std::vector<SearchHit> SearchContent(std::string_view query, std::size_t limit) {
  return ContentIndex()->Search(query, limit);
}

}  // namespace content
