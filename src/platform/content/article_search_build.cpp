// Building the search index of a set of articles: one pass over their folded titles and texts
// gathers each word's postings in the order of the articles, then the words are sorted and laid
// out with them.
#include <algorithm>
#include <functional>
#include <limits>
#include <numeric>
#include <stdexcept>

#include "../base/case_fold.h"
#include "article_search.h"
#include "article_search_words.h"

namespace content {
namespace {

std::uint32_t Saturated(std::uint32_t n) {
  return std::min(n, std::uint32_t{std::numeric_limits<std::uint16_t>::max()});
}

// The words met so far, each once, with the postings gathered for it.
class Vocabulary {
 public:
  struct Entry {
    std::size_t At = 0;  // in Text
    std::uint32_t Length = 0;
    std::uint32_t Article = std::numeric_limits<std::uint32_t>::max();  // the last that held it
    std::uint32_t TitlePlaces = 0, TextPlaces = 0;                      // in that article
    PostingWriter Postings;
  };

  Vocabulary() : Slots(1 << 16, kEmpty) {}

  // The word's entry, added when it is new.
  std::uint32_t Find(std::string_view word) {
    const std::size_t hash = std::hash<std::string_view>()(word);
    std::size_t slot = hash & (Slots.size() - 1);
    for (; Slots[slot] != kEmpty; slot = (slot + 1) & (Slots.size() - 1)) {
      const std::uint32_t id = Slots[slot];
      if (Hashes[id] == hash && WordOf(id) == word) return id;
    }
    const auto id = static_cast<std::uint32_t>(Entries.size());
    Slots[slot] = id;
    Hashes.push_back(hash);
    Entry& entry = Entries.emplace_back();
    entry.At = Text.size();
    entry.Length = static_cast<std::uint32_t>(word.size());
    Text.append(word);
    if (2 * Entries.size() > Slots.size()) Grow();
    return id;
  }

  std::string_view WordOf(std::uint32_t id) const {
    return std::string_view(Text).substr(Entries[id].At, Entries[id].Length);
  }
  Entry& operator[](std::uint32_t id) { return Entries[id]; }
  std::size_t Size() const { return Entries.size(); }
  std::size_t TextBytes() const { return Text.size(); }

 private:
  static constexpr std::uint32_t kEmpty = std::numeric_limits<std::uint32_t>::max();

  void Grow() {
    std::vector<std::uint32_t> slots(2 * Slots.size(), kEmpty);
    for (std::uint32_t id = 0; id < Entries.size(); ++id) {
      std::size_t slot = Hashes[id] & (slots.size() - 1);
      while (slots[slot] != kEmpty) slot = (slot + 1) & (slots.size() - 1);
      slots[slot] = id;
    }
    Slots = std::move(slots);
  }

  std::vector<std::uint32_t> Slots;
  std::vector<std::size_t> Hashes;  // by entry
  std::vector<Entry> Entries;
  std::string Text;
};

}  // namespace

// The words met so far and the articles, by their places.
struct SearchIndexBuilder::Gathered {
  Vocabulary Words;
  std::vector<std::int64_t> Numbers;
  std::vector<std::string> Titles;
  std::vector<std::uint32_t> Held;  // the words of the article at hand
  std::string Folded;
};

SearchIndexBuilder::SearchIndexBuilder() : Work(std::make_unique<Gathered>()) {}
SearchIndexBuilder::~SearchIndexBuilder() = default;

void SearchIndexBuilder::Add(const Article& article) {
  Gathered& work = *Work;
  if (work.Numbers.size() >= std::numeric_limits<std::uint32_t>::max() - 1)
    throw std::length_error("too many articles for the search index");
  const auto a = static_cast<std::uint32_t>(work.Numbers.size());
  work.Numbers.push_back(article.Number);
  work.Titles.push_back(article.Title);
  work.Held.clear();
  const auto count = [&](std::string_view word, bool title) {
    const std::uint32_t id = work.Words.Find(word);
    Vocabulary::Entry& entry = work.Words[id];
    if (entry.Article != a) {
      entry.Article = a;
      entry.TitlePlaces = entry.TextPlaces = 0;
      work.Held.push_back(id);
    }
    ++(title ? entry.TitlePlaces : entry.TextPlaces);
  };
  work.Folded = base::FoldCase(article.Title);
  search_words::ForEachWord(work.Folded, [&](std::string_view w, std::size_t) { count(w, true); });
  for (const std::string& paragraph : article.Paragraphs) {
    work.Folded = base::FoldCase(paragraph);
    search_words::ForEachWord(work.Folded,
                              [&](std::string_view w, std::size_t) { count(w, false); });
  }
  for (const std::uint32_t id : work.Held) {
    Vocabulary::Entry& entry = work.Words[id];
    entry.Postings.Add(
        a, ArticleIndex::kTitleWeight * Saturated(entry.TitlePlaces) + Saturated(entry.TextPlaces));
  }
}

std::vector<std::uint8_t> SearchIndexBuilder::Finish(const std::vector<SearchIndexStamp>& stamps) {
  Gathered& work = *Work;
  // Each article's place when they are sorted by title (then by number and place, so that every
  // article has a place of its own and hits of one score and title come in one order).
  std::vector<std::uint32_t> order(work.Numbers.size());
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
    if (const int c = work.Titles[a].compare(work.Titles[b]); c != 0) return c < 0;
    if (work.Numbers[a] != work.Numbers[b]) return work.Numbers[a] < work.Numbers[b];
    return a < b;
  });
  std::vector<std::uint32_t> ranks(order.size());
  for (std::uint32_t place = 0; place < order.size(); ++place) ranks[order[place]] = place;
  work.Titles = {};

  Vocabulary& vocabulary = work.Words;
  std::vector<std::uint32_t> sorted(vocabulary.Size());
  std::iota(sorted.begin(), sorted.end(), 0);
  std::sort(sorted.begin(), sorted.end(), [&](std::uint32_t a, std::uint32_t b) {
    return vocabulary.WordOf(a) < vocabulary.WordOf(b);
  });
  std::uint64_t postingBytes = 0;
  for (std::uint32_t id = 0; id < vocabulary.Size(); ++id)
    postingBytes += vocabulary[id].Postings.Bytes().size();
  SearchIndexWriter writer(work.Numbers, ranks, stamps,
                           static_cast<std::uint32_t>(vocabulary.Size()), vocabulary.TextBytes(),
                           postingBytes);
  for (const std::uint32_t id : sorted) {
    writer.AddWord(vocabulary.WordOf(id), vocabulary[id].Postings.Bytes());
    vocabulary[id].Postings = PostingWriter();
  }
  Work = std::make_unique<Gathered>();
  return writer.Finish();
}

std::vector<std::uint8_t> BuildSearchIndex(const std::vector<SharedArticle>& articles,
                                           const std::vector<SearchIndexStamp>& stamps) {
  SearchIndexBuilder builder;
  for (const SharedArticle& article : articles) builder.Add(*article);
  return builder.Finish(stamps);
}

std::optional<std::vector<std::uint8_t>> BuildSearchIndex(
    const ArticleSnapshot& library, const std::vector<SearchIndexStamp>& stamps) {
  SearchIndexBuilder builder;
  const bool read = library.ForEachArticle([&builder](std::size_t, const SharedArticle& article) {
    builder.Add(*article);
    return true;
  });
  if (!read) return std::nullopt;
  return builder.Finish(stamps);
}

}  // namespace content
