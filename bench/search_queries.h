// What the search benchmarks share: the queries they ask and the medians they give.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/content/article_search.h"

namespace search_bench {

using Clock = std::chrono::steady_clock;

inline constexpr std::size_t kQueries = 1000;

inline double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

inline double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

// Two words of one article, the first of its title or its text, the second of its text: a
// query that finds at least that article, as a reader's would. 1,000 distinct ones, from the
// `count` articles that `at` gives.
template <class ArticleAt>
std::vector<std::string> DrawQueries(std::size_t count, ArticleAt at) {
  std::mt19937 random(20270104);
  std::set<std::string> distinct;
  std::vector<std::string> queries;
  while (distinct.size() < kQueries) {
    const content::SharedArticle shared = at(random() % count);
    if (!shared) continue;
    const content::Article& article = *shared;
    if (article.Paragraphs.empty()) continue;
    const auto title = content::ArticleIndex::Words(article.Title);
    const auto text =
        content::ArticleIndex::Words(article.Paragraphs[random() % article.Paragraphs.size()]);
    const auto& first = random() % 4 == 0 ? title : text;
    if (first.empty() || text.empty()) continue;
    std::string query = first[random() % first.size()] + " " + text[random() % text.size()];
    if (distinct.insert(query).second) queries.push_back(std::move(query));
  }
  return queries;
}

// Each query of the list answered in turn as `search` answers it: the time of each.
template <class Searcher>
std::vector<double> TimeEach(const std::vector<std::string>& queries, Searcher search,
                             std::size_t& hits) {
  std::vector<double> times;
  times.reserve(queries.size());
  for (const std::string& query : queries) {
    const auto start = Clock::now();
    const std::vector<content::SearchHit> found = search(query);
    times.push_back(Seconds(Clock::now() - start));
    benchmark::DoNotOptimize(found.data());
    hits += found.size();
  }
  return times;
}

}  // namespace search_bench
