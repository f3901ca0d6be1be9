// LibraryShelves: the library view of a work whose profile names its databases in the section
// [Library] (docs/content.md, section 13): each database of the work's articles is a shelf, called
// by the name [Library] gives it (or by its code when [Library] gives none), with a shelf for each
// of its categories; the articles without a database stand beside them. Any shelf has an A to Z
// index: its articles by the letter their titles begin with.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "article_list_index.h"

class LibraryShelves {
 public:
  using Places = std::vector<std::uint32_t>;  // places of the index, in the list's order

  struct Shelf {
    std::string Name;  // "Computing"; a category's with its first letter in capitals and its
                       // dashes as blanks ("Operating system")
    Places Articles;
    std::vector<Shelf> Categories;  // a database's, by name
  };

  // One letter of an A to Z index: "A" to "Z" (letters with accents under their own letter) or
  // "Other" (digits, signs, other scripts), and its articles.
  struct Letter {
    std::string Name;
    Places Articles;
  };

  // The shelves of the index's articles; none when [Library] names none of their databases.
  static std::optional<LibraryShelves> Make(const ArticleListIndex& index);

  // The databases: first those that [Library] names, by name, then the others, by code.
  const std::vector<Shelf>& Databases() const { return Shelves; }
  const Places& WithoutDatabase() const { return Unshelved; }
  // The name of the database of the article at `place` of the index; "" when it has none.
  const std::string& DatabaseOf(std::size_t place) const;
  // The name of the database of the code `code` (of an article's tag); "" when no shelf has it.
  const std::string& DatabaseCalled(std::string_view code) const;

  // The letters that some of `articles` begin with, A to Z and then Other.
  static std::vector<Letter> AToZ(const ArticleListIndex& index, const Places& articles);

 private:
  std::vector<Shelf> Shelves;
  std::vector<std::string> Codes;  // each database's code, as Shelves
  Places Unshelved;
  std::vector<std::uint16_t> ShelfOf;  // for each place of the index: its database + 1, or 0
};
