// Arbitrary text as an article file: the parser must accept it as a whole article or refuse it
// with the line and the reason, and an accepted article keeps the rules of the format.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "content/article.h"
#include "fuzz_support.h"

using fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(bytes), size);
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
