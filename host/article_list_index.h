// ArticleListIndex: the work's articles in the order of the host's list (by title without regard
// to case, then by number), each with its title folded for the filter and the database and
// category of its tag ("[CODE:category]", "[CODE]", or another tag as its database).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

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
  static ArticleListIndex Read();
  // The items look into what the index holds: it moves, and is not copied.
  ArticleListIndex(ArticleListIndex&&) = default;
  ArticleListIndex& operator=(ArticleListIndex&&) = default;
  ArticleListIndex(const ArticleListIndex&) = delete;
  ArticleListIndex& operator=(const ArticleListIndex&) = delete;

  std::size_t Size() const { return Items.size(); }
  const Item& operator[](std::size_t place) const { return Items[place]; }
  // The place of the article with the lowest number; Size() when there is none.
  std::size_t First() const;

 private:
  ArticleListIndex() = default;

  std::vector<content::SharedArticle> Articles;  // what the views look into
  std::vector<std::string> FoldedTitles;
  std::vector<Item> Items;
};

// The database and category of an article's tag: "[CODE:category]" gives CODE and category,
// "[CODE]" CODE, any other tag itself with no category.
void SplitTag(std::string_view tag, std::string_view& database, std::string_view& category);
