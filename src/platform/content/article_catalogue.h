// The catalogue of a content folder's articles (articles.cat), written by `mxcontent build`: for
// every article, loose or bundled, its names, title and place, its folded title and its place in
// the list's order, its database and category, and where its text lies; the tables by which the
// library finds an article by name, number and database place and the first article that lists
// a media item. The reader uses it where it lies (mapped): nothing of it is read before it is
// asked for, and every offset it holds is checked before it is followed, so that a damaged
// catalogue gives wrong answers at worst, never a read outside it. Its stamps tell whether it
// still describes the folder.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "../base/file_stamp.h"
#include "article_files.h"

namespace content {

// The catalogue's file in the content folder.
inline constexpr const char* kArticleCatalogue = "articles.cat";

// An article as the catalogue lists it, without its text; the views live as long as the
// catalogue (the snapshot that gave them).
struct ArticleEntry {
  std::string_view Name;
  long Number = 0;
  std::string_view Tag;
  long SeqNum = 0;
  std::string_view Title;
  std::string_view FoldedTitle;  // base::FoldCase(Title): the list sorts by its bytes
  std::string_view Database;     // of the tag: CODE of "[CODE:category]" and "[CODE]", or the tag
  std::string_view Category;     // category of "[CODE:category]" as written there, or ""
};

// The database and category of a tag, as the entries give them.
void SplitTag(std::string_view tag, std::string_view& database, std::string_view& category);

// Where an article's text lies: its file (an index of the catalogue's files), its own text, the
// passages that begin its body.
struct CataloguedText {
  std::size_t File = 0;
  TextSpan Text;
  int MarkerLine = 0;
  std::vector<TextSpan> Passages;
};

class ArticleCatalogue {
 public:
  // The catalogue in `bytes`, which `owner` keeps (a mapping, or a string); none when they are no
  // catalogue of this version, or one made under another case folding. `why` says which.
  static std::optional<ArticleCatalogue> Open(std::shared_ptr<const void> owner,
                                              std::string_view bytes, std::string* why = nullptr);
  // The catalogue file of the content folder `root`, mapped; none when it is missing or
  // refused as a content file is.
  static std::optional<ArticleCatalogue> Map(const std::string& path, std::string* why = nullptr);

  std::size_t Count() const { return Articles; }
  ArticleEntry Entry(std::size_t at) const;
  // The article at place `place` of the list's order: by folded title, then by number.
  std::size_t Listed(std::size_t place) const;
  CataloguedText TextOf(std::size_t at) const;
  // The folded title of the article at place `place` of the list's order, read front to back.
  std::string_view FoldedListed(std::size_t place) const;
  // The place in the list's order of the article with the lowest number; none without articles.
  std::optional<std::size_t> LowestNumbered() const;

  // The articles grouped by database and category, the groups in the order of their bytes: a
  // database's group (Category "") before the groups of its categories. The database "" holds
  // the articles that have none.
  struct Group {
    std::string_view Database;
    std::string_view Category;
    std::size_t First = 0, Count = 0;  // among the members
  };
  std::size_t GroupCount() const { return Groups; }
  Group GroupAt(std::size_t group) const;
  // The members of a group: places of the list's order, in that order.
  std::vector<std::uint32_t> Members(const Group& group) const;

  std::optional<std::size_t> FindName(std::string_view name) const;
  std::optional<std::size_t> FindNumber(long number) const;
  std::optional<std::size_t> FindPlace(std::string_view tag, long seqNum) const;
  struct MediaPlace {
    std::size_t Article = 0;
    std::size_t Entry = 0;  // in its media list
  };
  std::optional<MediaPlace> FindMedia(std::string_view id) const;

  std::size_t FileCount() const { return Files; }
  std::string_view FileName(std::size_t file) const;  // "" when it is no plain name
  // The file's stamp when the catalogue was written, without its time of change (0), which a new
  // hard link to the file changes; SameFile compares a stamp with it.
  std::optional<base::FileStamp> FileStamp(std::size_t file) const;
  bool SameFile(std::size_t file, const std::optional<base::FileStamp>& now) const;
  std::optional<base::FileStamp> FolderStamp() const;
  std::vector<std::string> Errors() const;
  // The catalogue's bytes.
  std::string_view Data() const { return Bytes; }

 private:
  ArticleCatalogue() = default;
  const char* Record(std::size_t table, std::size_t size, std::size_t at) const;
  std::string_view Text(const char* ref) const;
  std::optional<base::FileStamp> StampAt(const char* at) const;
  template <class Matches>
  std::optional<std::size_t> Find(std::size_t table, std::uint64_t hash,
                                  const Matches& matches) const;

  std::shared_ptr<const void> Owner;
  std::string_view Bytes;
  std::size_t Articles = 0, Files = 0, ErrorCount = 0, PassageCount = 0, KeySlots = 0,
              MediaSlots = 0, Groups = 0, MemberCount = 0, Lowest = 0;
  std::size_t FilesAt = 0, ArticlesAt = 0, OrderAt = 0, FoldedAt = 0, GroupsAt = 0, MembersAt = 0,
              ByNameAt = 0, ByNumberAt = 0, ByPlaceAt = 0, PassagesAt = 0, MediaAt = 0,
              ErrorsAt = 0, StringsAt = 0, StringsSize = 0;
};

// The catalogue of what was read from an articles folder, whose stamp was `folder`.
std::string WriteArticleCatalogue(const ArticleFiles& files,
                                  const std::optional<base::FileStamp>& folder);

}  // namespace content
