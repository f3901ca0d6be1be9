/*
 * Builds a library's shelves from the catalogue's groups and sorts articles into an A to Z index.
 * Make gathers the databases with their categories, asks the profile for names, sorts, and only
 * then numbers the shelves, so that ShelfOf, Shelves and Codes agree by position; DatabaseOf and
 * DatabaseCalled rely on that. AToZ keeps nothing and works from the folded titles of the places
 * it is given.
 */
#include "article_list_shelves.h"

#include <unicode/unorm2.h>

#include <algorithm>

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
  // é decomposes into e and a combining accent, so its first unit gives 4. A character without a
  // decomposition, such as ø, has a negative length and goes to kOther.
  if (length > 0 && U_SUCCESS(status) && decomposed[0] >= 'a' && decomposed[0] <= 'z')
    return decomposed[0] - 'a';
  return kOther;
}

// What the view calls a category: its dashes as blanks and its first letter a capital.
std::string CategoryName(std::string_view category) {
  std::string name(category);
  std::replace(name.begin(), name.end(), '-', ' ');
  // Only a first letter of a to z is raised; the first byte of an accented letter stays as it is.
  if (!name.empty() && name.front() >= 'a' && name.front() <= 'z') name.front() -= 'a' - 'A';
  return name;
}

bool ByName(const LibraryShelves::Shelf& a, const LibraryShelves::Shelf& b) {
  return base::CompareNoCase(a.Name, b.Name) < 0;
}

}  // namespace

std::optional<LibraryShelves> LibraryShelves::Make(const ArticleListIndex& index) {
  // The catalogue's groups: each database's before its categories'.
  struct Found {
    std::string_view Code;
    Shelf Whole;
  };
  std::vector<Found> found;
  LibraryShelves shelves;
  const content::ArticleCatalogue& catalogue = index.Catalogue();
  for (std::size_t g = 0; g < catalogue.GroupCount(); ++g) {
    const content::ArticleCatalogue::Group group = catalogue.GroupAt(g);
    if (group.Category.empty()) {
      if (group.Database.empty()) {
        shelves.Unshelved = catalogue.Members(group);
      } else {
        found.push_back({group.Database, {{}, catalogue.Members(group), {}}});
      }
    } else if (!group.Database.empty() && !found.empty() && found.back().Code == group.Database) {
      found.back().Whole.Categories.push_back(
          {CategoryName(group.Category), catalogue.Members(group), {}});
    }
  }

  // Those that [Library] names first, by name; an empty name calls a database by its code.
  static const char kUnnamed[] = "";
  const ZProfile profile;
  std::vector<std::size_t> named, unnamed;
  for (std::size_t i = 0; i < found.size(); ++i) {
    const std::string code(found[i].Code);
    // The answer is compared with kUnnamed by address, not by text: that tells a database the
    // section does not list from one listed with an empty name, which still counts as named.
    const char* name = profile.Get("Library", code.c_str(), kUnnamed);
    (name == kUnnamed ? unnamed : named).push_back(i);
    found[i].Whole.Name = name == kUnnamed || !*name ? code : name;
  }
  if (named.empty()) return std::nullopt;
  // Positions are sorted rather than the shelves, so `found` stays as it is until each shelf is
  // moved out once below.
  const auto byName = [&found](std::size_t a, std::size_t b) {
    return ByName(found[a].Whole, found[b].Whole);
  };
  std::sort(named.begin(), named.end(), byName);
  std::sort(unnamed.begin(), unnamed.end(), byName);
  named.insert(named.end(), unnamed.begin(), unnamed.end());

  // A place that no database claims keeps the 0 it gets here, which DatabaseOf reads as no
  // database.
  shelves.ShelfOf.resize(index.Size());
  for (const std::size_t i : named) {
    // Taken before the shelf is added, so it is the shelf's position plus one: the first gets 1,
    // and 0 stays free.
    const auto shelfOf = static_cast<std::uint16_t>(shelves.Shelves.size() + 1);
    Shelf& shelf = shelves.Shelves.emplace_back(std::move(found[i].Whole));
    shelves.Codes.emplace_back(found[i].Code);
    std::sort(shelf.Categories.begin(), shelf.Categories.end(), ByName);
    for (const std::uint32_t place : shelf.Articles) shelves.ShelfOf[place] = shelfOf;
  }
  return shelves;
}

const std::string& LibraryShelves::DatabaseOf(std::size_t place) const {
  static const std::string kNone;
  // A stored 3 means Shelves[2]; a place past the end of the index is treated as having no
  // database.
  const std::uint16_t shelf = place < ShelfOf.size() ? ShelfOf[place] : 0;
  return shelf ? Shelves[shelf - 1].Name : kNone;
}

const std::string& LibraryShelves::DatabaseCalled(std::string_view code) const {
  static const std::string kNone;
  const auto at = std::find(Codes.begin(), Codes.end(), code);
  return at == Codes.end() ? kNone : Shelves[static_cast<std::size_t>(at - Codes.begin())].Name;
}

std::vector<LibraryShelves::Letter> LibraryShelves::AToZ(const ArticleListIndex& index,
                                                         const Places& articles) {
  std::vector<Places> byLetter(kOther + 1);
  // Places are added in the order given, so each letter's articles stay in the list's order.
  for (const std::uint32_t place : articles)
    byLetter[LetterOf(index.FoldedTitle(place))].push_back(place);
  std::vector<Letter> letters;
  for (int letter = 0; letter <= kOther; ++letter) {
    // Letters without articles are left out, so a position in the result is no alphabet number:
    // with titles under A and C only, C is at 1.
    if (byLetter[letter].empty()) continue;
    letters.push_back({letter == kOther ? "Other" : std::string(1, static_cast<char>('A' + letter)),
                       std::move(byLetter[letter])});
  }
  return letters;
}
