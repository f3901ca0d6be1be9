#include "article.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "../base/case_fold.h"
#include "../settings/trim_line.h"

namespace content {
namespace {

using settings::TrimLine;

bool ParseNumber(std::string_view text, long& value) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size() && value > 0;
}

bool IsTypeCode(std::string_view code) {
  return !code.empty() && code.size() <= 4 &&
         std::all_of(code.begin(), code.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

class ArticleParser {
 public:
  ArticleParser(Article& article, std::string& error) : article_(article), error_(error) {}

  bool Parse(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size()) {
      std::size_t end = text.find('\n', start);
      if (end == std::string_view::npos) end = text.size();
      ++line_;
      if (!Line(text.substr(start, end - start))) return false;
      start = end + 1;
    }
    EndParagraph();
    return Finish();
  }

 private:
  enum class Section { Header, Media, Text };

  bool Fail(const std::string& message) {
    error_ = line_ > 0 ? std::to_string(line_) + ": " + message : message;
    return false;
  }

  bool Line(std::string_view raw) {
    const std::string_view line = TrimLine(raw);
    if (section_ == Section::Text) {
      if (line.empty()) {
        EndParagraph();
      } else {
        if (!paragraph_.empty()) paragraph_ += ' ';
        paragraph_ += line;
      }
      return true;
    }
    if (line.empty() || line.front() == '#') return true;
    if (line == "[media]" || line == "[text]") return StartSection(line);
    if (line.front() == '[') return Fail("unknown section " + std::string(line));
    return section_ == Section::Header ? HeaderLine(line) : MediaLine(line);
  }

  bool StartSection(std::string_view name) {
    const Section next = name == "[media]" ? Section::Media : Section::Text;
    if (next == Section::Media && seenMedia_) return Fail("a second [media] section");
    seenMedia_ = seenMedia_ || next == Section::Media;
    section_ = next;
    return true;
  }

  bool HeaderLine(std::string_view line) {
    const auto colon = line.find(':');
    if (colon == std::string_view::npos || colon == 0) return Fail("expected KEY: VALUE");
    const std::string key(TrimLine(line.substr(0, colon)));
    const std::string value(TrimLine(line.substr(colon + 1)));
    for (const auto& [name, unused] : article_.Attributes) {
      if (base::EqualNoCase(name, key)) return Fail("the key " + key + " is given twice");
    }
    for (std::string_view seen : seenKeys_) {
      if (base::EqualNoCase(seen, key)) return Fail("the key " + key + " is given twice");
    }
    if (base::EqualNoCase(key, "Name")) {
      article_.Name = value;
    } else if (base::EqualNoCase(key, "Title")) {
      article_.Title = value;
    } else if (base::EqualNoCase(key, "Tag")) {
      article_.Tag = value;
    } else if (base::EqualNoCase(key, "Number")) {
      if (!ParseNumber(value, article_.Number))
        return Fail("Number must be a whole number above 0");
    } else if (base::EqualNoCase(key, "SeqNum")) {
      if (!ParseNumber(value, article_.SeqNum))
        return Fail("SeqNum must be a whole number above 0");
    } else {
      article_.Attributes.emplace_back(key, value);
      return true;
    }
    seenKeys_.push_back(key);
    return true;
  }

  bool MediaLine(std::string_view line) {
    const auto first = line.find('|');
    const auto second = first == std::string_view::npos ? first : line.find('|', first + 1);
    if (second == std::string_view::npos) return Fail("expected CODE | TITLE | REFERENCE");
    MediaListEntry entry{std::string(TrimLine(line.substr(0, first))),
                         std::string(TrimLine(line.substr(first + 1, second - first - 1))),
                         std::string(TrimLine(line.substr(second + 1))), line_};
    if (!IsTypeCode(entry.TypeCode)) return Fail("a media type code has 1 to 4 capital letters");
    if (entry.Reference.empty()) return Fail("a media entry needs a reference");
    article_.Media.push_back(std::move(entry));
    return true;
  }

  void EndParagraph() {
    if (!paragraph_.empty()) article_.Paragraphs.push_back(std::move(paragraph_));
    paragraph_.clear();
  }

  bool Finish() {
    line_ = 0;
    if (article_.Name.empty()) return Fail("the article has no Name");
    if (article_.Number == 0) return Fail("the article has no Number");
    if (article_.Title.empty()) return Fail("the article has no Title");
    if (article_.Tag.empty() != (article_.SeqNum == 0)) {
      return Fail("Tag and SeqNum go together");
    }
    return true;
  }

  Article& article_;
  std::string& error_;
  int line_ = 0;
  Section section_ = Section::Header;
  bool seenMedia_ = false;
  std::vector<std::string> seenKeys_;
  std::string paragraph_;
};

}  // namespace

std::string Article::Attribute(std::string_view name) const {
  for (const auto& [key, value] : Attributes) {
    if (base::EqualNoCase(key, name)) return value;
  }
  return {};
}

bool ParseArticle(std::string_view text, Article& article, std::string& error) {
  article = Article{};
  return ArticleParser(article, error).Parse(text);
}

}  // namespace content
