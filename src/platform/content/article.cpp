/*
 * Turns the text of one article into an Article, line by line. ArticleParser counts and trims each
 * line, then handles it by the current section: header keys and media entries are checked as they
 * come, and body lines go to Paragraphs, which joins them. Finish runs after the last line, since
 * a missing key can only be known then. ParseArticle resets its outputs before it starts, so after
 * a fault the article holds whatever was read up to it. ParseParagraphs uses the same line
 * splitter and joiner without a header.
 */
#include "article.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <iterator>

#include "../base/case_fold.h"
#include "../settings/trim_line.h"

namespace content {
namespace {

using settings::TrimLine;

// The whole text must be the number: from_chars takes no leading blank or plus sign, the end check
// refuses "12a", and overflow comes back as an error. A parsed 0 or negative number is left in
// `value` although false is returned.
bool ParseNumber(std::string_view text, long& value) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size() && value > 0;
}

bool IsTypeCode(std::string_view code) {
  return !code.empty() && code.size() <= 4 &&
         std::all_of(code.begin(), code.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// The paragraphs of a text section, a line at a time.
class Paragraphs {
 public:
  explicit Paragraphs(std::vector<std::string>& out) : Out(out) {}

  void Line(std::string_view line) {
    if (line.empty()) return End();
    if (!Paragraph.empty()) Paragraph += ' ';
    Paragraph += line;
  }
  // Must be called once more after the last line, or a paragraph that no blank line follows is
  // lost. Several blank lines in a row add nothing, since an empty paragraph is not stored.
  void End() {
    if (!Paragraph.empty()) Out.push_back(std::move(Paragraph));
    // A moved-from string has no guaranteed content, so it is emptied before the next paragraph.
    Paragraph.clear();
  }

 private:
  std::vector<std::string>& Out;
  std::string Paragraph;
};

// Each line of the text, without its line end.
template <class Each>
bool ForEachLine(std::string_view text, Each each) {
  // A line end that closes the text starts no further line: "a\n" gives one line, "a\n\nb" gives
  // three, the second empty.
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    if (!each(text.substr(start, end - start))) return false;
    start = end + 1;
  }
  return true;
}

// What a fault of a bundle's article adds when the article may have been cut off from the one
// before it by a line of its text.
constexpr const char* kMarkerHint =
    " (a line [article] begins an article in a bundle, so no line of a text may be exactly "
    "[article])";

class ArticleParser {
 public:
  ArticleParser(Article& article, std::string& error, const ArticleTextPlace& place)
      : article_(article), error_(error), place_(place), line_(place.FirstLine - 1) {}

  bool Parse(std::string_view text) {
    // ForEachLine also returns false when the body is skipped, so a fault needs a flag of its own.
    bool faulty = false;
    ForEachLine(text, [&](std::string_view raw) {
      ++line_;
      // Without the body, reading ends where it begins.
      if (section_ == Section::Text && !place_.Body) return false;
      faulty = !Line(raw);
      return !faulty;
    });
    if (faulty) return false;
    paragraphs_.End();
    return Finish();
  }

 private:
  enum class Section { Header, Media, Text };

  bool Fail(const std::string& message) {
    error_ = line_ > 0 ? std::to_string(line_) + ": " + message : message;
    return false;
  }

  // A fault that may come of an article of a bundle cut in two by a line of its text: what
  // follows the line has no Name, and lines of text where keys were expected.
  bool FailCut(const std::string& message) {
    // True while no header key has been accepted, which is how a text looks that begins in the
    // middle of a body.
    const bool cut = article_.Name.empty() && seenKeys_.empty() && article_.Attributes.empty();
    return Fail(place_.MarkerLine > 0 && (cut || message.ends_with("no Name"))
                    ? message + kMarkerHint
                    : message);
  }

  bool Line(std::string_view raw) {
    const std::string_view line = TrimLine(raw);
    // Once the body begins no line is special: "#" and "[media]" are kept as text, so [text] has
    // to be the last section.
    if (section_ == Section::Text) {
      paragraphs_.Line(line);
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
    // The first colon divides the line, so a value may hold more of them: "Web: a:b" gives the
    // value "a:b".
    const auto colon = line.find(':');
    if (colon == std::string_view::npos || colon == 0) return FailCut("expected KEY: VALUE");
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
    } else if (base::EqualNoCase(key, "Passages")) {
      if (!PassagesLine(value)) return false;
    } else {
      // These keys need no entry in seenKeys_, because the check for repeated keys searches
      // Attributes as well.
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
    // Only the first two bars divide: in "PIC | Map | a|b" the reference is "a|b". The title may
    // be empty.
    MediaListEntry entry{std::string(TrimLine(line.substr(0, first))),
                         std::string(TrimLine(line.substr(first + 1, second - first - 1))),
                         std::string(TrimLine(line.substr(second + 1))), line_};
    if (!IsTypeCode(entry.TypeCode)) return Fail("a media type code has 1 to 4 capital letters");
    if (entry.Reference.empty()) return Fail("a media entry needs a reference");
    article_.Media.push_back(std::move(entry));
    return true;
  }

  // The passages of the bundle whose paragraphs begin the body: whole numbers above 0.
  bool PassagesLine(std::string_view value) {
    if (!place_.Passages)
      return Fail("Passages names passages of a bundle (.arts): a file of one article has none");
    place_.Passages->clear();
    for (std::size_t at = 0; at < value.size();) {
      // Where no blank follows, find gives npos and min turns it into the end of the text. In "3
      // 12" the numbers span 0 to 1 and 2 to 4. Runs of blanks are skipped, and a repeated number
      // is kept each time.
      const std::size_t end = std::min(value.find(' ', at), value.size());
      long number = 0;
      if (!ParseNumber(value.substr(at, end - at), number))
        return Fail("Passages lists the numbers of passages, whole numbers above 0");
      place_.Passages->push_back(number);
      at = value.find_first_not_of(' ', end);
      if (at == std::string_view::npos) break;
    }
    if (place_.Passages->empty()) return Fail("Passages lists no passage");
    return true;
  }

  bool Finish() {
    // Faults of the article as a whole name the marker's line; in a file of its own that is 0, and
    // Fail then leaves the number out.
    line_ = place_.MarkerLine;
    if (article_.Name.empty()) return FailCut("the article has no Name");
    if (article_.Number == 0) return Fail("the article has no Number");
    if (article_.Title.empty()) return Fail("the article has no Title");
    // Both or neither: a Tag without a SeqNum fails, as does a SeqNum with an empty Tag.
    if (article_.Tag.empty() != (article_.SeqNum == 0)) {
      return Fail("Tag and SeqNum go together");
    }
    return true;
  }

  Article& article_;
  std::string& error_;
  const ArticleTextPlace& place_;
  int line_ = 0;
  Section section_ = Section::Header;
  bool seenMedia_ = false;
  std::vector<std::string> seenKeys_;
  // Bound to the list inside article_, so article_ must be declared before it.
  Paragraphs paragraphs_{article_.Paragraphs};
};

}  // namespace

// Keys that have a field of their own, such as Title, are not found here, as HeaderLine does not
// store them in Attributes.
std::string Article::Attribute(std::string_view name) const {
  for (const auto& [key, value] : Attributes) {
    if (base::EqualNoCase(key, name)) return value;
  }
  return {};
}

bool ParseArticle(std::string_view text, Article& article, std::string& error) {
  return ParseArticle(text, article, error, ArticleTextPlace{});
}

bool ParseArticle(std::string_view text, Article& article, std::string& error,
                  const ArticleTextPlace& place) {
  article = Article{};
  error.clear();
  if (place.Passages) place.Passages->clear();
  return ArticleParser(article, error, place).Parse(text);
}

std::vector<std::string> ParseParagraphs(std::string_view text) {
  std::vector<std::string> out;
  Paragraphs paragraphs(out);
  ForEachLine(text, [&](std::string_view line) {
    paragraphs.Line(TrimLine(line));
    return true;
  });
  paragraphs.End();
  return out;
}

void PutPassagesFirst(Article& article, std::vector<std::string> passages) {
  if (passages.empty()) return;
  // The article's strings are moved behind the passages, and the joined list then replaces the old
  // one.
  passages.insert(passages.end(), std::make_move_iterator(article.Paragraphs.begin()),
                  std::make_move_iterator(article.Paragraphs.end()));
  article.Paragraphs = std::move(passages);
}

}  // namespace content
