// ArticleListIndex: the work's articles in the order of the host's list (by title without regard
// to case, then by number), as the article catalogue gives them without reading their text: each
// one's title folded for the filter, its number, and the database and category of its tag. All
// of it is read from the catalogue where it lies, when asked for: nothing is read at start.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/content/article_library.h"

class ArticleListIndex {
 public:
  struct Item {
    std::string_view Title;
    std::string_view Folded;  // the title case-folded: the items are in the order of its bytes
    long Number = 0;
    std::string_view Database;  // "" for an article without a tag
    std::string_view Category;  // "" for a tag without one
  };

  // The articles of the content folder now.
  ArticleListIndex() = default;

  std::size_t Size() const { return Catalogue().Count(); }
  Item operator[](std::size_t place) const;
  // The title of the article at `place`, folded, as the filter reads it at every keystroke.
  std::string_view FoldedTitle(std::size_t place) const { return Catalogue().FoldedListed(place); }
  // The place of the article with the lowest number; Size() when there is none.
  std::size_t First() const;
  // The catalogue that the views look into.
  const content::ArticleCatalogue& Catalogue() const { return Snapshot.Catalogue(); }
  // Whether the article at `place` is the one numbered `number`, for many places at once: the
  // article of that number is looked up once (Numbered), then compared by place.
  std::optional<std::size_t> Numbered(long number) const { return Snapshot.FindNumber(number); }
  bool Is(std::size_t place, std::optional<std::size_t> numbered) const {
    return numbered && Snapshot.Listed(place) == *numbered;
  }

 private:
  content::ArticleSnapshot Snapshot;
};
