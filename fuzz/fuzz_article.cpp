// Arbitrary text as an article file and as a bundle: the parser must accept it as a whole article
// or refuse it with the line and the reason, an accepted article keeps the rules of the format,
// and each article of a bundle names lines of its own part of the bundle.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "content/article.h"
#include "content/article_bundle.h"
#include "fuzz_support.h"

using fuzz::Check;

namespace {

void CheckBundle(std::string_view text) {
  std::vector<std::string> faults;
  for (const content::BundlePart& part : content::SplitBundle(text, faults)) {
    Check(part.Offset <= text.size() && part.Length <= text.size() - part.Offset);
    Check(part.FirstLine == part.MarkerLine + 1);
    if (part.Passage) {
      Check(part.Number > 0);
      continue;
    }
    const std::string_view own = text.substr(part.Offset, part.Length);
    const int last = part.FirstLine + static_cast<int>(std::count(own.begin(), own.end(), '\n'));
    std::vector<long> passages;
    content::Article article;
    std::string error;
    const content::ArticleTextPlace place{part.FirstLine, part.MarkerLine, true, &passages};
    if (!content::ParseArticle(own, article, error, place)) {
      Check(!error.empty());
      continue;
    }
    for (const content::MediaListEntry& entry : article.Media)
      Check(entry.Line >= part.FirstLine && entry.Line <= last);
    for (const long passage : passages) Check(passage > 0);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(bytes), size);
  CheckBundle(text);
  content::Article article;
  std::string error;
  if (!content::ParseArticle(text, article, error)) {
    Check(!error.empty());
    return 0;
  }
  Check(error.empty());
  Check(!article.Name.empty() && !article.Title.empty() && article.Number > 0);
  Check(article.Tag.empty() == (article.SeqNum == 0));
  const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
  int previous = 0;
  for (const content::MediaListEntry& entry : article.Media) {
    Check(!entry.TypeCode.empty() && entry.TypeCode.size() <= 4);
    Check(std::all_of(entry.TypeCode.begin(), entry.TypeCode.end(),
                      [](char c) { return c >= 'A' && c <= 'Z'; }));
    Check(!entry.Reference.empty());
    Check(entry.Line > previous && entry.Line <= lines);
    previous = entry.Line;
  }
  for (const std::string& paragraph : article.Paragraphs) Check(!paragraph.empty());
  return 0;
}
