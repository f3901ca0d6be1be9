#include "article_list_index.h"

ArticleListIndex::ArticleListIndex() {
  const std::size_t count = Snapshot.Count();
  Folded.reserve(count);
  Entries.reserve(count);
  for (std::size_t place = 0; place < count; ++place) {
    const std::size_t at = Snapshot.Listed(place);
    Entries.push_back(static_cast<std::uint32_t>(at));
    Folded.push_back(Snapshot.Entry(at).FoldedTitle);
  }
}

ArticleListIndex::Item ArticleListIndex::operator[](std::size_t place) const {
  const content::ArticleEntry entry = Snapshot.Entry(Entries[place]);
  return {entry.Title, entry.FoldedTitle, entry.Number, entry.Database, entry.Category};
}

std::size_t ArticleListIndex::First() const {
  std::size_t first = Size();
  long lowest = 0;
  for (std::size_t place = 0; place < Size(); ++place) {
    const long number = Snapshot.Entry(Entries[place]).Number;
    if (first == Size() || number < lowest) {
      first = place;
      lowest = number;
    }
  }
  return first;
}
