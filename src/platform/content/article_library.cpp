#include "article_library.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "../base/case_fold.h"
#include "../base/file_stamp.h"
#include "../base/regular_file.h"
#include "../settings/cd_path.h"
#include "article_bundle.h"

namespace content {
namespace {

// What tells that the articles folder changed: a file added to it, removed from it or renamed in
// it (as an editor saves one) changes the folder's own stamp. One call, however many articles it
// holds. An article file's own stamp tells that it was written over in place.
using base::FileStamp;
using base::StampOf;

// How many parsed articles a library read through its catalogue keeps for the next lookups.
constexpr std::size_t kKeptArticles = 32;

// Whether an article parsed from its file is the one the catalogue lists there.
bool Agrees(const Article& article, const ArticleEntry& entry) {
  return article.Name == entry.Name && article.Number == entry.Number && article.Tag == entry.Tag &&
         article.SeqNum == entry.SeqNum && article.Title == entry.Title;
}

}  // namespace

// The articles of one reading of the folder: through its catalogue, mapped, each article parsed
// when asked for; or from its files, every article parsed and kept, with a catalogue of them made
// in memory for the lookups.
struct ArticleLibrary {
  std::string Folder;
  std::optional<FileStamp> Stamp;
  std::string FolderShown;  // the folder as traces and reports show it
  std::optional<ArticleCatalogue> Catalogue;
  bool Mapped = false;  // the catalogue is the folder's own
  std::vector<std::string> Errors;
  // Read from the files: every article, and the stamp each file had when it was read, by its
  // path; the files that are links (shown as where the link leads).
  std::vector<SharedArticle> Parsed;
  std::unordered_map<std::string, std::optional<FileStamp>> FileStamps;
  std::unordered_set<std::string> Linked;

  // Through the catalogue: the last articles parsed, the latest last; all of them once someone
  // asks for all; whether a file was found to hold other than the catalogue says.
  mutable std::mutex Guard;
  mutable std::vector<std::pair<std::size_t, SharedArticle>> Kept;
  mutable std::optional<std::vector<SharedArticle>> All;
  mutable bool Stale = false;

  std::string FilePath(std::size_t file) const {
    const std::string_view name = Catalogue->FileName(file);
    return name.empty() ? std::string() : Folder + "/" + std::string(name);
  }

  void MarkStale() const {
    const std::lock_guard lock(Guard);
    Stale = true;
  }

  // The article `at` parsed from the text `bytes` of its file (the whole file), or read from the
  // file when `bytes` is null; null when the file holds other than the catalogue says.
  SharedArticle ParseAt(std::size_t at, const std::string* bytes) const {
    const CataloguedText place = Catalogue->TextOf(at);
    const std::string path = FilePath(place.File);
    auto article = std::make_shared<Article>();
    std::string error;
    const bool bundled = std::filesystem::path(path).extension() == kBundleExtension;
    bool read = false;
    if (!path.empty() && bytes == nullptr) {
      read = ReadArticleText(path, place.Text, place.MarkerLine, place.Passages, bundled, *article,
                             error);
    } else if (!path.empty()) {
      read = ParseFrom(*bytes, place, bundled, *article);
      article->SourceFile = path;
      article->SourceOffset = place.Text.Offset;
    }
    if (!read || !Agrees(*article, Catalogue->Entry(at))) {
      MarkStale();
      return nullptr;
    }
    return article;
  }

  static bool ParseFrom(const std::string& bytes, const CataloguedText& place, bool bundled,
                        Article& article) {
    const auto within = [&bytes](const TextSpan& span) {
      return span.Offset <= bytes.size() && span.Length <= bytes.size() - span.Offset;
    };
    if (!within(place.Text)) return false;
    std::vector<long> numbers;
    ArticleTextPlace how{place.Text.FirstLine, place.MarkerLine, true,
                         bundled ? &numbers : nullptr};
    std::string error;
    if (!ParseArticle(std::string_view(bytes).substr(place.Text.Offset, place.Text.Length), article,
                      error, how))
      return false;
    std::vector<std::string> body;
    for (const TextSpan& passage : place.Passages) {
      if (!within(passage)) return false;
      std::vector<std::string> paragraphs =
          ParseParagraphs(std::string_view(bytes).substr(passage.Offset, passage.Length));
      body.insert(body.end(), std::make_move_iterator(paragraphs.begin()),
                  std::make_move_iterator(paragraphs.end()));
    }
    PutPassagesFirst(article, std::move(body));
    return true;
  }

  // Whether the file of the article `at` is still as the catalogue saw it.
  bool FileAsCatalogued(std::size_t at) const {
    const std::size_t file = Catalogue->TextOf(at).File;
    const std::string path = FilePath(file);
    return !path.empty() && Catalogue->SameFile(file, StampOf(path));
  }

  SharedArticle At(std::size_t at) const {
    if (!Mapped) return at < Parsed.size() ? Parsed[at] : nullptr;
    if (at >= Catalogue->Count()) return nullptr;
    if (!FileAsCatalogued(at)) {
      MarkStale();
      return nullptr;
    }
    {
      const std::lock_guard lock(Guard);
      if (All) return (*All)[at];
      const auto kept = std::find_if(Kept.begin(), Kept.end(),
                                     [at](const auto& entry) { return entry.first == at; });
      if (kept != Kept.end()) {
        std::rotate(kept, kept + 1, Kept.end());
        return Kept.back().second;
      }
    }
    SharedArticle article = ParseAt(at, nullptr);
    if (!article) return nullptr;
    const std::lock_guard lock(Guard);
    if (Kept.size() == kKeptArticles) Kept.erase(Kept.begin());
    Kept.emplace_back(at, article);
    return article;
  }

  // Each article in turn, each file read once.
  bool ForEach(const std::function<bool(std::size_t, const SharedArticle&)>& each) const {
    if (!Mapped) {
      for (std::size_t at = 0; at < Parsed.size(); ++at)
        if (!each(at, Parsed[at])) return true;
      return true;
    }
    std::size_t file = Catalogue->FileCount();
    std::string bytes;
    for (std::size_t at = 0; at < Catalogue->Count(); ++at) {
      const std::size_t next = Catalogue->TextOf(at).File;
      if (next != file) {
        file = next;
        const std::string path = FilePath(file);
        base::RegularFile opened = base::RegularFile::Open(path);
        std::optional<std::string> text;
        if (!path.empty() && opened && Catalogue->SameFile(file, StampOf(path)))
          text = opened.ReadAll();
        if (!text) {
          MarkStale();
          return false;
        }
        bytes = std::move(*text);
      }
      const SharedArticle article = ParseAt(at, &bytes);
      if (!article) return false;
      if (!each(at, article)) return true;
    }
    return true;
  }

  const std::vector<SharedArticle>& Articles() const {
    if (!Mapped) return Parsed;
    {
      const std::lock_guard lock(Guard);
      if (All) return *All;
    }
    std::vector<SharedArticle> all;
    all.reserve(Catalogue->Count());
    ForEach([&all](std::size_t, const SharedArticle& article) {
      all.push_back(article);
      return true;
    });
    const std::lock_guard lock(Guard);
    if (!All) All = std::move(all);
    return *All;
  }

  // Where each media item id is first listed, the article parsed.
  std::optional<ListedMedia> FindListedMedia(std::string_view id) const {
    const auto place = Catalogue->FindMedia(id);
    if (!place) return std::nullopt;
    const SharedArticle article = At(place->Article);
    if (!article || place->Entry >= article->Media.size()) return std::nullopt;
    return ListedMedia{article, &article->Media[place->Entry]};
  }

  // True while the article's file is as it was read.
  bool StillAsRead(const SharedArticle& article) const {
    if (Mapped) return true;  // the file's stamp was asked for when it was found
    const auto found = FileStamps.find(article->SourceFile);
    return found == FileStamps.end() || found->second == StampOf(article->SourceFile);
  }
};

namespace {

void TakeFiles(ArticleLibrary& library, ArticleFiles files,
               std::shared_ptr<const std::string> catalogue);

// The folder through its catalogue, when it has one that still describes it.
bool ReadCatalogue(ArticleLibrary& library) {
  if (!library.Stamp) return false;
  const std::string path = ResolveContentPathUnreported(kArticleCatalogue);
  if (path.empty()) return false;
  std::optional<ArticleCatalogue> catalogue = ArticleCatalogue::Map(path);
  if (!catalogue || catalogue->FolderStamp() != library.Stamp) return false;
  library.Errors = catalogue->Errors();
  library.Catalogue = std::move(catalogue);
  library.Mapped = true;
  return true;
}

std::shared_ptr<const ArticleLibrary> ReadLibrary(std::string folder,
                                                  std::optional<FileStamp> stamp, bool catalogue,
                                                  bool body = true) {
  auto library = std::make_shared<ArticleLibrary>();
  library->Folder = std::move(folder);
  library->Stamp = stamp;
  if (!library->Folder.empty()) library->FolderShown = ShownContentPath(library->Folder);
  if (catalogue && ReadCatalogue(*library)) return library;
  ArticleFiles files = ReadArticleFiles(library->Folder, body);
  auto listed = std::make_shared<const std::string>(WriteArticleCatalogue(files, stamp));
  TakeFiles(*library, std::move(files), std::move(listed));
  return library;
}

// The library of what was read from the files, `catalogue` their catalogue.
void TakeFiles(ArticleLibrary& library, ArticleFiles files,
               std::shared_ptr<const std::string> catalogue) {
  library.Catalogue = ArticleCatalogue::Open(catalogue, *catalogue).value();
  for (const ArticleFileInfo& file : files.Files) {
    library.FileStamps.emplace(file.Path, file.Stamp);
    if (file.Link) library.Linked.insert(file.Path);
  }
  library.Parsed.reserve(files.Articles.size());
  for (ReadArticle& article : files.Articles)
    library.Parsed.push_back(std::make_shared<const Article>(std::move(article.Parsed)));
  library.Errors = std::move(files.Errors);
}

// The articles of the content folder: read again only when it is another folder or the folder
// changed. A library read before stays whole for whoever still holds it. `fromFiles` reads the
// folder's files again all the same (a file of it was written over in place, or holds other
// than its catalogue says).
std::shared_ptr<const ArticleLibrary> CurrentLibrary(bool fromFiles = false) {
  static std::shared_ptr<const ArticleLibrary> library = ReadLibrary({}, std::nullopt, false);
  std::string folder = ResolveContentPath("articles");
  const std::optional<FileStamp> stamp = StampOf(folder);
  const bool same = folder == library->Folder && stamp == library->Stamp;
  bool stale = false;
  {
    const std::lock_guard lock(library->Guard);
    stale = library->Stale;
  }
  if (fromFiles || !same || stale)
    library = ReadLibrary(std::move(folder), stamp, !fromFiles && !(same && stale));
  return library;
}

bool ParseLong(const std::string& text, long& value) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}

std::string Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1));
}

}  // namespace

ArticleSnapshot::ArticleSnapshot() : Library(CurrentLibrary()) {}

ArticleSnapshot ArticleSnapshot::ReadFiles(bool body) {
  std::string folder = ResolveContentPath("articles");
  const std::optional<FileStamp> stamp = StampOf(folder);
  return ArticleSnapshot(ReadLibrary(std::move(folder), stamp, false, body));
}

ArticleSnapshot ArticleSnapshot::FromFiles(ArticleFiles files,
                                           const std::optional<base::FileStamp>& stamp,
                                           std::shared_ptr<const std::string> catalogue) {
  auto library = std::make_shared<ArticleLibrary>();
  library->Folder = ResolveContentPath("articles");
  library->Stamp = stamp;
  if (!library->Folder.empty()) library->FolderShown = ShownContentPath(library->Folder);
  TakeFiles(*library, std::move(files), std::move(catalogue));
  return ArticleSnapshot(std::move(library));
}

const ArticleCatalogue& ArticleSnapshot::Catalogue() const { return *Library->Catalogue; }

std::vector<Article> ArticleSnapshot::LoadArticles(std::vector<std::string>* errors) const {
  if (errors != nullptr)
    errors->insert(errors->end(), Library->Errors.begin(), Library->Errors.end());
  std::vector<Article> articles;
  ForEachArticle([&articles](std::size_t, const SharedArticle& article) {
    articles.push_back(*article);
    return true;
  });
  return articles;
}

std::size_t ArticleSnapshot::Count() const { return Library->Catalogue->Count(); }

ArticleEntry ArticleSnapshot::Entry(std::size_t at) const { return Library->Catalogue->Entry(at); }

std::size_t ArticleSnapshot::Listed(std::size_t place) const {
  return Library->Catalogue->Listed(place);
}

SharedArticle ArticleSnapshot::ArticleAt(std::size_t at) const { return Library->At(at); }

bool ArticleSnapshot::ForEachArticle(
    const std::function<bool(std::size_t, const SharedArticle&)>& each) const {
  return Library->ForEach(each);
}

bool ArticleSnapshot::FromCatalogue() const { return Library->Mapped; }

std::optional<std::size_t> ArticleSnapshot::FindNumber(long number) const {
  return Library->Catalogue->FindNumber(number);
}

std::optional<std::size_t> ArticleSnapshot::Find(const ZCmdLine& command) const {
  std::string tag, seqNum, name, number;
  long value = 0;
  if (command.GetValue("tag", tag) && command.GetValue("seqnum", seqNum) && !tag.empty()) {
    if (!ParseLong(seqNum, value)) return std::nullopt;
    return Library->Catalogue->FindPlace(tag, value);
  }
  if (command.GetValue("name", name) && !name.empty()) return Library->Catalogue->FindName(name);
  if (command.GetValue("number", number) && ParseLong(number, value)) return FindNumber(value);
  return std::nullopt;
}

std::optional<std::size_t> ArticleSnapshot::Find(std::string_view commandText) const {
  if (commandText.find('=') == std::string_view::npos) {
    const std::string name = Trimmed(commandText);
    if (name.empty()) return std::nullopt;
    return Library->Catalogue->FindName(name);
  }
  return Find(ZCmdLine(std::string(commandText)));
}

namespace {
SharedArticle AtFound(const ArticleSnapshot& snapshot, std::optional<std::size_t> at) {
  return at ? snapshot.ArticleAt(*at) : nullptr;
}
}  // namespace

SharedArticle ArticleSnapshot::FindArticleByName(std::string_view name) const {
  return AtFound(*this, Library->Catalogue->FindName(name));
}

SharedArticle ArticleSnapshot::FindArticleByNumber(long number) const {
  return AtFound(*this, FindNumber(number));
}

SharedArticle ArticleSnapshot::FindArticleByTag(std::string_view tag, long seqNum) const {
  return AtFound(*this, Library->Catalogue->FindPlace(tag, seqNum));
}

SharedArticle ArticleSnapshot::FindArticle(const ZCmdLine& command) const {
  return AtFound(*this, Find(command));
}

SharedArticle ArticleSnapshot::FindArticle(std::string_view commandText) const {
  return AtFound(*this, Find(commandText));
}

std::vector<Article> LoadArticles(std::vector<std::string>* errors) {
  return ArticleSnapshot().LoadArticles(errors);
}

std::optional<ListedMedia> ArticleSnapshot::FindListedMedia(std::string_view id) const {
  return Library->FindListedMedia(id);
}

const std::vector<SharedArticle>& ArticleSnapshot::Articles() const { return Library->Articles(); }

const std::vector<std::string>& ArticleSnapshot::Errors() const { return Library->Errors; }

std::string ArticleSnapshot::ShownFile(const Article& article) const {
  if (Library->FolderShown.empty() || Library->Linked.count(article.SourceFile))
    return ShownContentPath(article.SourceFile);
  return Library->FolderShown + "/" + std::filesystem::path(article.SourceFile).filename().string();
}

std::vector<SharedArticle> SharedArticles() { return CurrentLibrary()->Articles(); }

ArticleSnapshot::ArticleSnapshot(std::shared_ptr<const ArticleLibrary> library)
    : Library(std::move(library)) {}

// What `find` finds in the current library, read again first when the file of the article found
// was written over since it was read, or holds other than the folder's catalogue says.
template <class Find>
SharedArticle FindCurrent(const Find& find) {
  const std::shared_ptr<const ArticleLibrary> library = CurrentLibrary();
  SharedArticle found = find(ArticleSnapshot(library));
  bool stale = false;
  {
    const std::lock_guard lock(library->Guard);
    stale = library->Stale;
  }
  if (stale || (found && !library->StillAsRead(found)))
    found = find(ArticleSnapshot(CurrentLibrary(true)));
  return found;
}

std::optional<ListedMedia> FindListedMedia(std::string_view id) {
  std::optional<ListedMedia> listed;
  FindCurrent([&](const ArticleSnapshot& s) {
    listed = s.FindListedMedia(id);
    return listed ? listed->Article : nullptr;
  });
  return listed;
}

SharedArticle FindArticleByName(std::string_view name) {
  return FindCurrent([&](const ArticleSnapshot& s) { return s.FindArticleByName(name); });
}

SharedArticle FindArticleByNumber(long number) {
  return FindCurrent([&](const ArticleSnapshot& s) { return s.FindArticleByNumber(number); });
}

SharedArticle FindArticleByTag(std::string_view tag, long seqNum) {
  return FindCurrent([&](const ArticleSnapshot& s) { return s.FindArticleByTag(tag, seqNum); });
}

SharedArticle FindArticle(const ZCmdLine& command) {
  return FindCurrent([&](const ArticleSnapshot& s) { return s.FindArticle(command); });
}

SharedArticle FindArticle(std::string_view commandText) {
  return FindCurrent([&](const ArticleSnapshot& s) { return s.FindArticle(commandText); });
}

}  // namespace content
