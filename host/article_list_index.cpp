/*
 * Turns a place in the list into its catalogue entry, and finds the place of the lowest-numbered
 * article.
 */
#include "article_list_index.h"

ArticleListIndex::Item ArticleListIndex::operator[](std::size_t place) const {
  const content::ArticleEntry entry = Snapshot.Entry(Snapshot.Listed(place));
  return {entry.Title, entry.FoldedTitle, entry.Number, entry.Database, entry.Category};
}

std::size_t ArticleListIndex::First() const {
  return Catalogue().LowestNumbered().value_or(Size());
}
