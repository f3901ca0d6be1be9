/*
 * Reads the article files into memory and looks articles up by name, number, or tag and sequence
 * number. LoadArticles gathers and sorts the files, parses each one and drops those that clash
 * with an article already accepted. Every lookup runs through FindFirst, which loads the whole set
 * again, so lookups obey the same clash rules and share no state between calls.
 */
#include "article_library.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "../settings/text_compare.h"
#include "content_path.h"

namespace content {
namespace {

bool ReadFile(const std::filesystem::path& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

// The first article of the content folder for which `matches` holds.
std::optional<Article> FindFirst(const std::function<bool(const Article&)>& matches) {
  // Called without an error list, so files that do not parse are passed over silently. The vector
  // belongs to this loop alone, which is why the match can be moved out.
  for (Article& article : LoadArticles()) {
    if (matches(article)) return std::move(article);
  }
  return std::nullopt;
}

// The whole text must be the number: "12" passes, while "12x", " 12", "+12", an empty text and a
// value too large for long fail.
bool ParseLong(const std::string& text, long& value) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}

// For two spaces, "World timeline" and one space, first is 2 and the last kept index is 15, giving
// 14 characters.
std::string Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1));
}

}  // namespace

std::vector<Article> LoadArticles(std::vector<std::string>* errors) {
  namespace fs = std::filesystem;
  const std::string folder = ResolveContentPath("articles");
  std::vector<fs::path> files;
  std::error_code ec;
  // A folder that cannot be opened sets ec, so the loop never runs and the result is empty.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->path().extension() == ".art" && it->is_regular_file(ec)) files.push_back(it->path());
  }
  // Directory order is unspecified; sorting also settles which of two clashing articles stays,
  // namely the one whose file sorts first.
  std::sort(files.begin(), files.end());
  auto complain = [errors](const fs::path& file, const std::string& message) {
    if (errors != nullptr) errors->push_back(file.filename().string() + ":" + message);
  };
  std::vector<Article> articles;
  for (const fs::path& file : files) {
    std::string text, error;
    Article article;
    if (!ReadFile(file, text)) {
      complain(file, " cannot be read");
      continue;
    }
    if (!ParseArticle(text, article, error)) {
      // An error that starts with a digit carries its line number and follows the colon directly,
      // as in "a.art:12: ..."; others get a space. A failed parse must therefore leave a non-empty
      // error.
      complain(file, (error.front() >= '0' && error.front() <= '9' ? "" : " ") + error);
      continue;
    }
    // Only accepted articles are compared, so a dropped one blocks nothing. A SeqNum of 0 takes no
    // part in the tag test: two articles may share a tag if both have 0.
    const auto clash = std::find_if(articles.begin(), articles.end(), [&](const Article& a) {
      return settings::EqualNoCase(a.Name, article.Name) || a.Number == article.Number ||
             (a.SeqNum != 0 && a.SeqNum == article.SeqNum &&
              settings::EqualNoCase(a.Tag, article.Tag));
    });
    if (clash != articles.end()) {
      complain(file, " repeats the name, number or tag and seqnum of " +
                         fs::path(clash->SourceFile).filename().string());
      continue;
    }
    article.SourceFile = file.string();
    articles.push_back(std::move(article));
  }
  return articles;
}

std::optional<Article> FindArticleByName(std::string_view name) {
  return FindFirst([name](const Article& a) { return settings::EqualNoCase(a.Name, name); });
}

std::optional<Article> FindArticleByNumber(long number) {
  return FindFirst([number](const Article& a) { return a.Number == number; });
}

std::optional<Article> FindArticleByTag(std::string_view tag, long seqNum) {
  return FindFirst([tag, seqNum](const Article& a) {
    return a.SeqNum != 0 && a.SeqNum == seqNum && settings::EqualNoCase(a.Tag, tag);
  });
}

std::optional<Article> FindArticle(const ZCmdLine& command) {
  std::string tag, seqNum, name, number;
  long value = 0;
  // A complete pair decides alone: a seqnum that is no number ends the search without trying name
  // or number. An empty tag falls through to them.
  if (command.GetValue("tag", tag) && command.GetValue("seqnum", seqNum) && !tag.empty()) {
    if (!ParseLong(seqNum, value)) return std::nullopt;
    return FindArticleByTag(tag, value);
  }
  if (command.GetValue("name", name) && !name.empty()) return FindArticleByName(name);
  if (command.GetValue("number", number) && ParseLong(number, value)) {
    return FindArticleByNumber(value);
  }
  return std::nullopt;
}

std::optional<Article> FindArticle(std::string_view commandText) {
  // One '=' anywhere makes the text a keyed command, so a name containing that sign can only be
  // found through the "name" key.
  if (commandText.find('=') == std::string_view::npos) {
    const std::string name = Trimmed(commandText);
    return name.empty() ? std::nullopt : FindArticleByName(name);
  }
  return FindArticle(ZCmdLine(std::string(commandText)));
}

}  // namespace content
