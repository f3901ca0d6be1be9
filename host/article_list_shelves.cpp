#include "article_list_shelves.h"

#include <unicode/unorm2.h>

#include <algorithm>
#include <unordered_map>

#include "platform/base/case_fold.h"
#include "platform/base/utf8.h"
#include "platform/settings/profile.h"

namespace {

constexpr int kOther = 26;  // the letter after Z: whatever begins with no letter of A to Z

// The letter of A to Z (0 to 25) that a folded title begins with, a letter with accents counting
// as its own letter (é as e, Å as a); kOther for anything else.
int LetterOf(std::string_view folded) {
  if (folded.empty()) return kOther;
  const auto first = static_cast<unsigned char>(folded.front());
  if (first >= 'a' && first <= 'z') return first - 'a';
  if (first < 0x80) return kOther;
  std::size_t at = 0;
  const char32_t c = base::NextCharacter(folded, at);
  UErrorCode status = U_ZERO_ERROR;
  const UNormalizer2* nfd = unorm2_getNFDInstance(&status);
  UChar decomposed[8];
  const int32_t length = U_SUCCESS(status) ? unorm2_getDecomposition(nfd, static_cast<UChar32>(c),
                                                                     decomposed, 8, &status)
                                           : -1;
  if (length > 0 && U_SUCCESS(status) && decomposed[0] >= 'a' && decomposed[0] <= 'z')
    return decomposed[0] - 'a';
  return kOther;
}

// What the view calls a category: its dashes as blanks and its first letter a capital.
std::string CategoryName(std::string_view category) {
  std::string name(category);
  std::replace(name.begin(), name.end(), '-', ' ');
  if (!name.empty() && name.front() >= 'a' && name.front() <= 'z') name.front() -= 'a' - 'A';
  return name;
}

bool ByName(const LibraryShelves::Shelf& a, const LibraryShelves::Shelf& b) {
  return base::CompareNoCase(a.Name, b.Name) < 0;
}

}  // namespace

std::optional<LibraryShelves> LibraryShelves::Make(const ArticleListIndex& index) {
  struct Found {
    std::string_view Code;
    Shelf Whole;
    std::unordered_map<std::string_view, std::size_t> CategoryAt;
  };
  std::vector<Found> found;
  std::unordered_map<std::string_view, std::size_t> databaseAt;
  LibraryShelves shelves;
  std::vector<std::size_t> foundOf(index.Size(), 0);  // found + 1, or 0
  for (std::size_t place = 0; place < index.Size(); ++place) {
    const ArticleListIndex::Item item = index[place];
    const auto at = static_cast<std::uint32_t>(place);
    if (item.Database.empty()) {
      shelves.Unshelved.push_back(at);
      continue;
    }
    const auto [database, added] = databaseAt.emplace(item.Database, found.size());
    if (added) found.push_back({item.Database, {}, {}});
    Found& shelf = found[database->second];
    foundOf[place] = database->second + 1;
    shelf.Whole.Articles.push_back(at);
    if (item.Category.empty()) continue;
    const auto [category, newCategory] =
        shelf.CategoryAt.emplace(item.Category, shelf.Whole.Categories.size());
    if (newCategory) shelf.Whole.Categories.push_back({CategoryName(item.Category), {}, {}});
    shelf.Whole.Categories[category->second].Articles.push_back(at);
  }

  // Those that [Library] names first, by name; an empty name calls a database by its code.
  static const char kUnnamed[] = "";
  const ZProfile profile;
  std::vector<std::size_t> named, unnamed;
  for (std::size_t i = 0; i < found.size(); ++i) {
    const std::string code(found[i].Code);
    const char* name = profile.Get("Library", code.c_str(), kUnnamed);
    (name == kUnnamed ? unnamed : named).push_back(i);
    found[i].Whole.Name = name == kUnnamed || !*name ? code : name;
  }
  if (named.empty()) return std::nullopt;
  const auto byName = [&found](std::size_t a, std::size_t b) {
    return ByName(found[a].Whole, found[b].Whole);
  };
  std::sort(named.begin(), named.end(), byName);
  std::sort(unnamed.begin(), unnamed.end(), byName);
  named.insert(named.end(), unnamed.begin(), unnamed.end());

  std::vector<std::uint16_t> shelfOfFound(found.size());
  for (const std::size_t i : named) {
    shelfOfFound[i] = static_cast<std::uint16_t>(shelves.Shelves.size() + 1);
    Shelf& shelf = shelves.Shelves.emplace_back(std::move(found[i].Whole));
    std::sort(shelf.Categories.begin(), shelf.Categories.end(), ByName);
  }
  shelves.ShelfOf.resize(index.Size());
  for (std::size_t place = 0; place < index.Size(); ++place)
    shelves.ShelfOf[place] = foundOf[place] ? shelfOfFound[foundOf[place] - 1] : 0;
  return shelves;
}

const std::string& LibraryShelves::DatabaseOf(std::size_t place) const {
  static const std::string kNone;
  const std::uint16_t shelf = place < ShelfOf.size() ? ShelfOf[place] : 0;
  return shelf ? Shelves[shelf - 1].Name : kNone;
}

std::vector<LibraryShelves::Letter> LibraryShelves::AToZ(const ArticleListIndex& index,
                                                         const Places& articles) {
  std::vector<Places> byLetter(kOther + 1);
  for (const std::uint32_t place : articles)
    byLetter[LetterOf(index.FoldedTitle(place))].push_back(place);
  std::vector<Letter> letters;
  for (int letter = 0; letter <= kOther; ++letter) {
    if (byLetter[letter].empty()) continue;
    letters.push_back({letter == kOther ? "Other" : std::string(1, static_cast<char>('A' + letter)),
                       std::move(byLetter[letter])});
  }
  return letters;
}
