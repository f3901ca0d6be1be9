#include "article_list_index.h"

#include <algorithm>
#include <numeric>

#include "platform/base/case_fold.h"

void SplitTag(std::string_view tag, std::string_view& database, std::string_view& category) {
  database = tag;
  category = {};
  if (tag.size() < 3 || tag.front() != '[' || tag.back() != ']') return;
  const std::string_view inside = tag.substr(1, tag.size() - 2);
  const std::size_t colon = inside.find(':');
  database = inside.substr(0, colon);
  if (colon != std::string_view::npos) category = inside.substr(colon + 1);
}

ArticleListIndex ArticleListIndex::Read() {
  ArticleListIndex index;
  index.Articles = content::SharedArticles();
  const std::size_t count = index.Articles.size();
  // Each title is folded once, for the order and for every keystroke of the filter: the folded
  // texts' bytes sort as base::CompareNoCase sorts the titles.
  index.FoldedTitles.reserve(count);
  for (const content::SharedArticle& article : index.Articles)
    index.FoldedTitles.push_back(base::FoldCase(article->Title));
  std::vector<std::size_t> order(count);
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(), [&index](std::size_t a, std::size_t b) {
    const int byTitle = index.FoldedTitles[a].compare(index.FoldedTitles[b]);
    return byTitle != 0 ? byTitle < 0 : index.Articles[a]->Number < index.Articles[b]->Number;
  });
  index.Items.reserve(count);
  for (const std::size_t at : order) {
    const content::Article& article = *index.Articles[at];
    Item item{article.Title, index.FoldedTitles[at], article.Number, {}, {}};
    SplitTag(article.Tag, item.Database, item.Category);
    index.Items.push_back(item);
  }
  return index;
}

std::size_t ArticleListIndex::First() const {
  const auto first = std::min_element(
      Items.begin(), Items.end(), [](const Item& a, const Item& b) { return a.Number < b.Number; });
  return static_cast<std::size_t>(first - Items.begin());
}
