// The article files of a folder read whole, as a folder that no valid catalogue describes is
// read: the files of one article (.art) and the bundles (.arts), in the order of their names,
// each article parsed, an article that repeats an earlier one's name, number or database place
// left out, and what is wrong with the files and articles left out.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "../base/file_stamp.h"
#include "article.h"

namespace content {

struct ArticleFileInfo {
  std::string Path;  // the folder's path and the file's name
  std::optional<base::FileStamp> Stamp;
  bool Link = false;  // the name is a symbolic link (that stays inside the content folder)
};

// A stretch of a file's text: an article's own text, or a passage it shares.
struct TextSpan {
  std::uint64_t Offset = 0;
  std::uint64_t Length = 0;
  int FirstLine = 1;
};

struct ReadArticle {
  Article Parsed;      // its SourceFile and SourceOffset set
  std::size_t File;    // in ArticleFiles::Files
  TextSpan Text;       // its own text: the whole file, or a bundle's after its [article] line
  int MarkerLine = 0;  // its [article] line; 0 for a file of its own
  std::vector<TextSpan> Passages;  // the passages that begin its body, in order
};

struct ArticleFiles {
  std::vector<ArticleFileInfo> Files;
  std::vector<ReadArticle> Articles;
  // "FILE:LINE: what is wrong" or "FILE: what is wrong", FILE the name in the folder.
  std::vector<std::string> Errors;
};

// Reads the folder's article files. Without `body` the articles' paragraphs are not made.
ArticleFiles ReadArticleFiles(const std::string& folder, bool body);

// The text of an article as a file of the folder holds it, parsed: its own text, and the
// passages that begin its body, read with one opening of the file; false with `error` set
// ("what is wrong") when the file cannot be read or the text does not parse.
bool ReadArticleText(const std::string& file, const TextSpan& text, int markerLine,
                     const std::vector<TextSpan>& passages, bool bundled, Article& article,
                     std::string& error);

// The line of the article's header key (its file's line; 0 when the header has no such key), read
// from its file: for naming the place of a fault.
int ArticleKeyLine(const Article& article, std::string_view key);

}  // namespace content
