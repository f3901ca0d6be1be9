// Arbitrary bytes as a search index: the reader takes them or refuses them, and what it takes
// it reads within them: every word inside the bytes, every posting naming an article of the
// index, the words that begin with a prefix beginning with it.
#include <cstdint>
#include <span>
#include <string_view>

#include "content/search_index_format.h"
#include "fuzz_support.h"

using fuzz::Check;

namespace {

constexpr std::uint32_t kLooked = 4096;  // words and articles looked at, at most

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const std::optional<content::SearchIndexView> view =
      content::SearchIndexView::Of(std::span<const std::uint8_t>(bytes, size));
  if (!view) return 0;
  const auto* begin = reinterpret_cast<const char*>(bytes);
  for (std::uint32_t w = 0; w < view->Words() && w < kLooked; ++w) {
    const std::string_view word = view->Word(w);
    Check(word.empty() || (word.data() >= begin && word.data() + word.size() <= begin + size));
    content::PostingReader postings = view->Postings(w);
    std::uint32_t article = 0, score = 0, count = 0;
    while (postings.Next(article, score)) {
      Check(article < view->Articles());
      Check(++count <= size);
    }
  }
  for (const std::string_view prefix : {std::string_view(), std::string_view("a")}) {
    const auto [first, last] = view->WordsBeginningWith(prefix);
    Check(first <= last && last <= view->Words());
    for (std::uint32_t w = first; w < last && w < first + kLooked; ++w)
      Check(view->Word(w).starts_with(prefix));
    Check(view->PostingBytes(first, last) <= size);
  }
  for (std::uint32_t a = 0; a < view->Articles() && a < kLooked; ++a) {
    view->Number(a);
    view->TitleRank(a);
  }
  std::size_t stamped = 0;
  for (const content::SearchIndexStamp& stamp : view->Stamps()) stamped += stamp.Path.size();
  Check(stamped <= size);
  return 0;
}
