#include "article_library.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "../base/case_fold.h"
#include "../base/file_stamp.h"
#include "../base/regular_file.h"
#include "../settings/cd_path.h"

namespace content {
namespace {

// What tells that the articles folder changed: a file added to it, removed from it or renamed in
// it (as an editor saves one) changes the folder's own stamp. One call, however many articles it
// holds. An article file's own stamp tells that it was written over in place.
using base::FileStamp;
using base::StampOf;

// An .art entry of the folder: a file to read, or what stands in its place (a folder, a FIFO,
// a device), which is reported rather than opened. A regular file that is no link lies where the
// (confined) folder does, so only a link needs its real name found.
struct ArticleFile {
  std::filesystem::path Path;
  bool Link = false;
};

// The .art entries of the folder, sorted by name.
std::vector<ArticleFile> ListArticleFiles(const std::string& folder) {
  namespace fs = std::filesystem;
  std::vector<ArticleFile> files;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->path().extension() != ".art") continue;
    std::error_code link;
    files.push_back({it->path(), it->is_symlink(link) || link});
  }
  // Names of one folder sort as their paths do.
  std::sort(files.begin(), files.end(), [](const ArticleFile& a, const ArticleFile& b) {
    return a.Path.native() < b.Path.native();
  });
  return files;
}

}  // namespace

// The articles read from one folder's files, with the faults of those that were left out.
struct ArticleLibrary {
  std::string Folder;
  std::optional<FileStamp> Stamp;
  std::vector<SharedArticle> Articles;
  std::vector<std::string> Errors;
  // Each article's place in Articles by its name (folded), its number, and its tag (folded) and
  // sequence number: each is unique among the articles kept.
  std::unordered_map<std::string, std::size_t> ByName;
  std::unordered_map<long, std::size_t> ByNumber;
  struct PlaceHash {
    std::size_t operator()(const std::pair<std::string, long>& place) const {
      return std::hash<std::string>()(place.first) * 31 + std::hash<long>()(place.second);
    }
  };
  std::unordered_map<std::pair<std::string, long>, std::size_t, PlaceHash> ByPlace;
  // Each article file's stamp as it was read, by the article.
  std::unordered_map<const Article*, std::optional<FileStamp>> FileStamps;
  // The folder as traces and reports show it, and the articles whose file is a link (shown as
  // where the link leads).
  std::string FolderShown;
  std::unordered_set<const Article*> Linked;
  // Where each media item id is first listed: (article, entry) by the id, made the first time an
  // id is looked for, so that reading the folder does not parse every media line.
  mutable bool MediaListed = false;  // the index is made on the window system's thread
  mutable std::unordered_map<std::string, std::pair<std::size_t, std::size_t>> MediaById;

  std::optional<ListedMedia> FindListedMedia(std::string_view id) const {
    for (std::size_t a = 0; !MediaListed && a < Articles.size(); ++a) {
      for (std::size_t e = 0; e < Articles[a]->Media.size(); ++e) {
        std::string itemId;
        if (ZCmdLine(Articles[a]->Media[e].Reference).GetValue("id", itemId) && !itemId.empty())
          MediaById.try_emplace(std::move(itemId), a, e);
      }
    }
    MediaListed = true;
    const auto found = MediaById.find(std::string(id));
    if (found == MediaById.end()) return std::nullopt;
    const SharedArticle& article = Articles[found->second.first];
    return ListedMedia{article, &article->Media[found->second.second]};
  }

  // True while the article's file is as it was read.
  bool StillAsRead(const SharedArticle& article) const {
    const auto found = FileStamps.find(article.get());
    return found == FileStamps.end() || found->second == StampOf(article->SourceFile);
  }

  SharedArticle At(const auto& index, const auto& key) const {
    const auto found = index.find(key);
    return found == index.end() ? nullptr : Articles[found->second];
  }
};

namespace {

// Names and tags as the library compares them: without regard to case.
std::string Folded(std::string_view text) { return base::FoldCase(text); }

// The earliest article kept that the new one would repeat, by name, number or place.
const SharedArticle* Clash(const ArticleLibrary& library, const Article& article) {
  std::size_t first = library.Articles.size();
  const auto earliest = [&first](const auto& index, const auto& key) {
    if (const auto found = index.find(key); found != index.end())
      first = std::min(first, found->second);
  };
  earliest(library.ByName, Folded(article.Name));
  earliest(library.ByNumber, article.Number);
  if (article.SeqNum != 0)
    earliest(library.ByPlace, std::pair(Folded(article.Tag), article.SeqNum));
  return first < library.Articles.size() ? &library.Articles[first] : nullptr;
}

ArticleLibrary ReadLibrary(std::string folder, std::optional<FileStamp> stamp) {
  namespace fs = std::filesystem;
  ArticleLibrary library;
  library.Folder = std::move(folder);
  library.Stamp = stamp;
  if (!library.Folder.empty()) library.FolderShown = ShownContentPath(library.Folder);
  auto complain = [&library](const fs::path& file, const std::string& message) {
    library.Errors.push_back(file.filename().string() + ":" + message);
  };
  std::vector<SharedArticle>& articles = library.Articles;
  for (const ArticleFile& entry : ListArticleFiles(library.Folder)) {
    const fs::path& file = entry.Path;
    std::string error;
    Article article;
    if (entry.Link && ConfinedPath(file.string(), "LoadArticles").empty()) {
      complain(file, " leads out of the content folder and was not read");
      continue;
    }
    base::RegularFile opened = base::RegularFile::Open(file.string());
    const std::optional<std::string> text = opened.ReadAll();
    if (!text) {
      complain(file, " cannot be read: it " + opened.Problem());
      continue;
    }
    if (!ParseArticle(*text, article, error)) {
      complain(file, (error.front() >= '0' && error.front() <= '9' ? "" : " ") + error);
      continue;
    }
    if (const SharedArticle* clash = Clash(library, article)) {
      complain(file, " repeats the name, number or tag and seqnum of " +
                         fs::path((*clash)->SourceFile).filename().string());
      continue;
    }
    article.SourceFile = file.string();
    const std::size_t at = articles.size();
    library.ByName.emplace(Folded(article.Name), at);
    library.ByNumber.emplace(article.Number, at);
    if (article.SeqNum != 0)
      library.ByPlace.emplace(std::pair(Folded(article.Tag), article.SeqNum), at);
    articles.push_back(std::make_shared<const Article>(std::move(article)));
    library.FileStamps.emplace(articles.back().get(), StampOf(file.string()));
    if (entry.Link) library.Linked.insert(articles.back().get());
  }
  return library;
}

// The articles of the content folder: read again only when it is another folder or the folder
// changed. A library read before stays whole for whoever still holds it.
// `again` reads it again all the same (a file of it was written over in place).
std::shared_ptr<const ArticleLibrary> CurrentLibrary(bool again = false) {
  static std::shared_ptr<const ArticleLibrary> library = std::make_shared<const ArticleLibrary>();
  std::string folder = ResolveContentPath("articles");
  const std::optional<FileStamp> stamp = StampOf(folder);
  if (again || folder != library->Folder || stamp != library->Stamp)
    library = std::make_shared<const ArticleLibrary>(ReadLibrary(std::move(folder), stamp));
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

std::vector<Article> ArticleSnapshot::LoadArticles(std::vector<std::string>* errors) const {
  if (errors != nullptr)
    errors->insert(errors->end(), Library->Errors.begin(), Library->Errors.end());
  std::vector<Article> articles;
  for (const SharedArticle& article : Library->Articles) articles.push_back(*article);
  return articles;
}

SharedArticle ArticleSnapshot::FindArticleByName(std::string_view name) const {
  return Library->At(Library->ByName, Folded(name));
}

SharedArticle ArticleSnapshot::FindArticleByNumber(long number) const {
  return Library->At(Library->ByNumber, number);
}

SharedArticle ArticleSnapshot::FindArticleByTag(std::string_view tag, long seqNum) const {
  if (seqNum == 0) return nullptr;
  return Library->At(Library->ByPlace, std::pair(Folded(tag), seqNum));
}

SharedArticle ArticleSnapshot::FindArticle(const ZCmdLine& command) const {
  std::string tag, seqNum, name, number;
  long value = 0;
  if (command.GetValue("tag", tag) && command.GetValue("seqnum", seqNum) && !tag.empty()) {
    if (!ParseLong(seqNum, value)) return nullptr;
    return FindArticleByTag(tag, value);
  }
  if (command.GetValue("name", name) && !name.empty()) return FindArticleByName(name);
  if (command.GetValue("number", number) && ParseLong(number, value)) {
    return FindArticleByNumber(value);
  }
  return nullptr;
}

SharedArticle ArticleSnapshot::FindArticle(std::string_view commandText) const {
  if (commandText.find('=') == std::string_view::npos) {
    const std::string name = Trimmed(commandText);
    return name.empty() ? nullptr : FindArticleByName(name);
  }
  return FindArticle(ZCmdLine(std::string(commandText)));
}

std::vector<Article> LoadArticles(std::vector<std::string>* errors) {
  return ArticleSnapshot().LoadArticles(errors);
}

std::optional<ListedMedia> ArticleSnapshot::FindListedMedia(std::string_view id) const {
  return Library->FindListedMedia(id);
}

std::optional<ListedMedia> FindListedMedia(std::string_view id) {
  return CurrentLibrary()->FindListedMedia(id);
}

const std::vector<SharedArticle>& ArticleSnapshot::Articles() const { return Library->Articles; }

const std::vector<std::string>& ArticleSnapshot::Errors() const { return Library->Errors; }

std::string ArticleSnapshot::ShownFile(const Article& article) const {
  if (Library->FolderShown.empty() || Library->Linked.count(&article))
    return ShownContentPath(article.SourceFile);
  return Library->FolderShown + "/" + std::filesystem::path(article.SourceFile).filename().string();
}

std::vector<SharedArticle> SharedArticles() { return CurrentLibrary()->Articles; }

ArticleSnapshot::ArticleSnapshot(std::shared_ptr<const ArticleLibrary> library)
    : Library(std::move(library)) {}

// What `find` finds in the current library, read again first when the file of the article found
// was written over since it was read.
template <class Find>
SharedArticle FindCurrent(const Find& find) {
  const std::shared_ptr<const ArticleLibrary> library = CurrentLibrary();
  SharedArticle found = find(ArticleSnapshot(library));
  if (found && !library->StillAsRead(found)) found = find(ArticleSnapshot(CurrentLibrary(true)));
  return found;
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
