// Arbitrary bytes as an article catalogue: a reader either refuses them or answers every question
// from within them, never reading outside them, whatever their counts and offsets say.
#include <cstdint>
#include <string>
#include <string_view>

#include "content/article_catalogue.h"
#include "fuzz_support.h"

using fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  // A copy of its own, so that the sanitizer sees a read past its end.
  auto owned = std::make_shared<std::string>(reinterpret_cast<const char*>(bytes), size);
  const std::optional<content::ArticleCatalogue> catalogue =
      content::ArticleCatalogue::Open(owned, *owned);
  if (!catalogue) return 0;
  const std::size_t count = std::min<std::size_t>(catalogue->Count(), 256);
  std::size_t seen = 0;
  for (std::size_t at = 0; at < count; ++at) {
    const content::ArticleEntry entry = catalogue->Entry(at);
    Check(catalogue->Listed(at) < catalogue->Count());
    seen += catalogue->FoldedListed(at).size();
    const content::CataloguedText text = catalogue->TextOf(at);
    seen += entry.Name.size() + entry.Title.size() + text.Passages.size();
    if (const auto found = catalogue->FindName(entry.Name)) Check(*found < catalogue->Count());
    if (const auto found = catalogue->FindNumber(entry.Number)) Check(*found < catalogue->Count());
    if (const auto found = catalogue->FindPlace(entry.Tag, entry.SeqNum))
      Check(*found < catalogue->Count());
  }
  for (std::size_t file = 0; file < std::min<std::size_t>(catalogue->FileCount(), 256); ++file) {
    const std::string_view name = catalogue->FileName(file);
    Check(name.find('/') == std::string_view::npos && name != "..");
    catalogue->SameFile(file, catalogue->FileStamp(file));
  }
  if (const auto media = catalogue->FindMedia("id")) Check(media->Article < catalogue->Count());
  if (const auto lowest = catalogue->LowestNumbered()) Check(*lowest < catalogue->Count());
  for (std::size_t g = 0; g < std::min<std::size_t>(catalogue->GroupCount(), 256); ++g) {
    const content::ArticleCatalogue::Group group = catalogue->GroupAt(g);
    seen += group.Database.size() + group.Category.size();
    for (const std::uint32_t place : catalogue->Members(group)) Check(place < catalogue->Count());
  }
  seen += catalogue->Errors().size();
  return seen == static_cast<std::size_t>(-1);
}
