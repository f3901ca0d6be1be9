// The generated articles of the benchmarks' content: one many times as long as a sample article,
// and ones with many media items, in the article file format of docs/content.md.
#pragma once

#include <string>
#include <vector>

// An article file cut into its parts: the header lines, the lines of its media list and the
// text after "[text]", as they stand.
struct ArticleParts {
  std::vector<std::string> Header;
  std::vector<std::string> Media;
  std::string Text;
};

ArticleParts SplitArticle(const std::string& file);

// `source` with another name and number, no database place, and its text `times` times over; its
// attribute "Source" names `source`.
std::string RepeatedArticle(const ArticleParts& source, const std::string& name, long number,
                            int times);

// An article named `name` with `count` media items, the `media` lines taken in turn from the
// first picture among them (each title numbered, so that no two are alike), and the first
// paragraph of `text` as its text.
std::string ArticleWithMedia(const std::vector<std::string>& media, const std::string& text,
                             const std::string& name, long number, int count);
