// Finding the articles of the reference work: the files articles/*.art and the bundles
// articles/*.arts of the content folder that the host set. A folder that `mxcontent build` made
// is read through its article catalogue (article_catalogue.h), mapped: nothing is read of an
// article until it is asked for, and then only its own text, parsed, of which a few are kept. A
// folder without a catalogue, or changed since its catalogue was written, has its files read and
// every article parsed once and kept. Each call asks only for the folder's own time of change (and
// a lookup for the stamp of the article file it found), so that another content folder, or an
// article file added to the folder, removed from it, saved anew into it or written over, is read
// afresh without listing the folder at every lookup. An ArticleSnapshot keeps what one reading
// found for many lookups.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "../settings/cmd_line.h"
#include "article.h"
#include "article_catalogue.h"

namespace content {

// Every article that parses, in the order of the file names (and in a bundle, in the order they
// stand). With `errors`, each file or article that does not parse adds "FILE:LINE: what is
// wrong"; an article whose Name, Number or Tag and SeqNum repeat an earlier one's is left out with
// an error too, and so is a name that is no regular file (a folder, a FIFO, a device: "FILE:
// cannot be read: it is a FIFO").
std::vector<Article> LoadArticles(std::vector<std::string>* errors = nullptr);

// An article as the library keeps it: shared, unchanged, for as long as anyone holds it.
using SharedArticle = std::shared_ptr<const Article>;

// The same articles as the library keeps them: the same objects from call to call until the
// folder or its files change. Every article is parsed and kept for this: a reader of a large
// work lists ArticleSnapshot's entries instead.
std::vector<SharedArticle> SharedArticles();

// Null when no article matches.
SharedArticle FindArticleByName(std::string_view name);
SharedArticle FindArticleByNumber(long number);
SharedArticle FindArticleByTag(std::string_view tag, long seqNum);

// The article a command text names, in this order: the keys "tag" and "seqnum" together, the
// key "name", the key "number"; a text without any '=' is the name itself ("World timeline").
SharedArticle FindArticle(std::string_view commandText);
// The same for a parsed command string (no bare-name form).
SharedArticle FindArticle(const ZCmdLine& command);

// A media list entry and the article whose list holds it.
struct ListedMedia {
  SharedArticle Article;
  const MediaListEntry* Entry = nullptr;  // inside *Article
};

// The first article, in the order of the file names, whose media list names the media item `id`
// (its reference's "id" key, compared exactly), with that entry; none when no list names it.
std::optional<ListedMedia> FindListedMedia(std::string_view id);

struct ArticleLibrary;  // the articles read from one listing of the folder

// The articles of the content folder as one listing of it found them, for many lookups at once:
// each answers as the function above of its name would have then, without listing the folder
// again (and so without seeing a later change of it).
class ArticleSnapshot {
 public:
  ArticleSnapshot();

  std::vector<Article> LoadArticles(std::vector<std::string>* errors = nullptr) const;
  SharedArticle FindArticleByName(std::string_view name) const;
  SharedArticle FindArticleByNumber(long number) const;
  SharedArticle FindArticleByTag(std::string_view tag, long seqNum) const;
  SharedArticle FindArticle(std::string_view commandText) const;
  SharedArticle FindArticle(const ZCmdLine& command) const;
  std::optional<ListedMedia> FindListedMedia(std::string_view id) const;
  // The articles, shared, in the order of their file names (all of them parsed and kept), and
  // the faults of the files left out ("FILE:LINE: what is wrong", as LoadArticles gives them).
  const std::vector<SharedArticle>& Articles() const;
  const std::vector<std::string>& Errors() const;
  // The file of an article of the snapshot as traces and reports show it (ShownContentPath),
  // found without asking for real names unless the file is a link.
  std::string ShownFile(const Article& article) const;
  // The articles without their text, in the order of their files: what the catalogue lists of
  // each, read where it lies. The views live as long as the snapshot.
  std::size_t Count() const;
  ArticleEntry Entry(std::size_t at) const;
  // The article at place `place` of the list's order: by folded title, then by number.
  std::size_t Listed(std::size_t place) const;
  // The article `at`, parsed when asked for (a few are kept); null when its file no longer holds
  // what the catalogue says (the next lookup of the library reads the folder's files).
  SharedArticle ArticleAt(std::size_t at) const;
  // Where the article that a command names, or the article of that number, stands among the
  // entries, without reading it.
  std::optional<std::size_t> Find(std::string_view commandText) const;
  std::optional<std::size_t> Find(const ZCmdLine& command) const;
  std::optional<std::size_t> FindNumber(long number) const;
  // Each article parsed in turn, in the order of the entries, each file read once and only the
  // article at hand kept; stops when `each` gives false. False when a file no longer holds what
  // the catalogue says.
  bool ForEachArticle(const std::function<bool(std::size_t at, const SharedArticle&)>& each) const;
  // Whether the folder was read through its catalogue (else from its files).
  bool FromCatalogue() const;

  // The articles of the content folder as its files hold them, whatever its catalogue says; without
  // `body`, the articles have no paragraphs (a check reads none).
  static ArticleSnapshot ReadFiles(bool body);
  // The same of what ReadArticleFiles read of the content folder's articles folder, whose stamp
  // was `stamp`: `catalogue` is WriteArticleCatalogue's of them.
  static ArticleSnapshot FromFiles(ArticleFiles files, const std::optional<base::FileStamp>& stamp,
                                   std::shared_ptr<const std::string> catalogue);
  // The catalogue that the lookups use: the folder's own, or one made of what its files hold.
  const ArticleCatalogue& Catalogue() const;

  // True when both were taken from one reading of the folder.
  bool SameReading(const ArticleSnapshot& other) const { return Library == other.Library; }
  // What one reading found.
  explicit ArticleSnapshot(std::shared_ptr<const ArticleLibrary> library);

 private:
  std::shared_ptr<const ArticleLibrary> Library;
};

}  // namespace content
