#include "article_library.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "../base/case_fold.h"
#include "../settings/cd_path.h"
#include "content_path.h"

namespace content {
namespace {

bool ReadFile(const std::filesystem::path& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

// An article file as the folder lists it: what tells that it was changed.
struct FileStamp {
  std::filesystem::path Path;
  std::uintmax_t Size = 0;
  std::filesystem::file_time_type Changed;
  bool operator==(const FileStamp&) const = default;
};

// The .art files of the folder, sorted by name.
std::vector<FileStamp> ListArticleFiles(const std::string& folder) {
  namespace fs = std::filesystem;
  std::vector<FileStamp> files;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->path().extension() != ".art" || !it->is_regular_file(ec)) continue;
    FileStamp file{it->path(), it->file_size(ec), it->last_write_time(ec)};
    files.push_back(std::move(file));
  }
  std::sort(files.begin(), files.end(),
            [](const FileStamp& a, const FileStamp& b) { return a.Path < b.Path; });
  return files;
}

}  // namespace

// The articles read from one folder's files, with the faults of those that were left out.
struct ArticleLibrary {
  std::string Folder;
  std::vector<FileStamp> Files;
  std::vector<SharedArticle> Articles;
  std::vector<std::string> Errors;
};

namespace {

ArticleLibrary ReadLibrary(std::string folder, std::vector<FileStamp> files) {
  namespace fs = std::filesystem;
  ArticleLibrary library{std::move(folder), std::move(files), {}, {}};
  auto complain = [&library](const fs::path& file, const std::string& message) {
    library.Errors.push_back(file.filename().string() + ":" + message);
  };
  std::vector<SharedArticle>& articles = library.Articles;
  for (const FileStamp& stamp : library.Files) {
    const fs::path& file = stamp.Path;
    std::string text, error;
    Article article;
    if (ConfinedPath(file.string(), "LoadArticles").empty()) {
      complain(file, " leads out of the content folder and was not read");
      continue;
    }
    if (!ReadFile(file, text)) {
      complain(file, " cannot be read");
      continue;
    }
    if (!ParseArticle(text, article, error)) {
      complain(file, (error.front() >= '0' && error.front() <= '9' ? "" : " ") + error);
      continue;
    }
    const auto clash = std::find_if(articles.begin(), articles.end(), [&](const SharedArticle& a) {
      return base::EqualNoCase(a->Name, article.Name) || a->Number == article.Number ||
             (a->SeqNum != 0 && a->SeqNum == article.SeqNum &&
              base::EqualNoCase(a->Tag, article.Tag));
    });
    if (clash != articles.end()) {
      complain(file, " repeats the name, number or tag and seqnum of " +
                         fs::path((*clash)->SourceFile).filename().string());
      continue;
    }
    article.SourceFile = file.string();
    articles.push_back(std::make_shared<const Article>(std::move(article)));
  }
  return library;
}

// The articles of the content folder: read again only when the folder or its files changed. A
// library read before stays whole for whoever still holds it.
std::shared_ptr<const ArticleLibrary> CurrentLibrary() {
  static std::shared_ptr<const ArticleLibrary> library = std::make_shared<const ArticleLibrary>();
  std::string folder = ResolveContentPath("articles");
  std::vector<FileStamp> files = ListArticleFiles(folder);
  if (folder != library->Folder || files != library->Files)
    library =
        std::make_shared<const ArticleLibrary>(ReadLibrary(std::move(folder), std::move(files)));
  return library;
}

// The first article of the library for which `matches` holds.
SharedArticle FindFirst(const ArticleLibrary& library,
                        const std::function<bool(const Article&)>& matches) {
  for (const SharedArticle& article : library.Articles) {
    if (matches(*article)) return article;
  }
  return nullptr;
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
  return FindFirst(*Library, [name](const Article& a) { return base::EqualNoCase(a.Name, name); });
}

SharedArticle ArticleSnapshot::FindArticleByNumber(long number) const {
  return FindFirst(*Library, [number](const Article& a) { return a.Number == number; });
}

SharedArticle ArticleSnapshot::FindArticleByTag(std::string_view tag, long seqNum) const {
  return FindFirst(*Library, [tag, seqNum](const Article& a) {
    return a.SeqNum != 0 && a.SeqNum == seqNum && base::EqualNoCase(a.Tag, tag);
  });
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

std::vector<SharedArticle> SharedArticles() { return CurrentLibrary()->Articles; }

SharedArticle FindArticleByName(std::string_view name) {
  return ArticleSnapshot().FindArticleByName(name);
}

SharedArticle FindArticleByNumber(long number) {
  return ArticleSnapshot().FindArticleByNumber(number);
}

SharedArticle FindArticleByTag(std::string_view tag, long seqNum) {
  return ArticleSnapshot().FindArticleByTag(tag, seqNum);
}

SharedArticle FindArticle(const ZCmdLine& command) {
  return ArticleSnapshot().FindArticle(command);
}

SharedArticle FindArticle(std::string_view commandText) {
  return ArticleSnapshot().FindArticle(commandText);
}

}  // namespace content
