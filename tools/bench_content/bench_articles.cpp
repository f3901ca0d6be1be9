/*
 * Cuts a sample article into header, media and text, and builds larger articles from those pieces
 * as strings. A caller splits a file first, then passes the parts to one of the two builders.
 * Nothing here touches the disk, and no state is kept between calls.
 */
#include "bench_articles.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace {

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Compares the trimmed text before the first colon, so "Name : x" has the key "Name" but "Names:
// x" does not. A line without a colon has no key.
bool HasKey(const std::string& line, const char* key) {
  const std::string k = Trimmed(line.substr(0, line.find(':')));
  return line.find(':') != std::string::npos && k == key;
}

}  // namespace

ArticleParts SplitArticle(const std::string& file) {
  ArticleParts parts;
  std::istringstream lines(file);
  enum { Header, Media, Text } section = Header;
  for (std::string line; std::getline(lines, line);) {
    const std::string trimmed = Trimmed(line);
    // Once the text has begun, a line reading "[media]" or "[text]" is ordinary text and is kept.
    if (section != Text && trimmed == "[media]") {
      section = Media;
    } else if (section != Text && trimmed == "[text]") {
      section = Text;
    } else if (section == Text) {
      // The untrimmed line goes in, so indentation and blank lines between paragraphs survive.
      parts.Text += line + "\n";
    } else if (!trimmed.empty() && trimmed.front() != '#') {
      (section == Header ? parts.Header : parts.Media).push_back(trimmed);
    }
  }
  return parts;
}

std::string RepeatedArticle(const ArticleParts& source, const std::string& name, long number,
                            int times) {
  std::string out = "Name: " + name + "\nNumber: " + std::to_string(number) + "\n";
  for (const std::string& line : source.Header) {
    // The old name line lives on under another key: "Name: Danube" becomes "Source: Danube".
    if (HasKey(line, "Name")) out += "Source:" + line.substr(line.find(':') + 1) + "\n";
    if (!HasKey(line, "Name") && !HasKey(line, "Number") && !HasKey(line, "Tag") &&
        !HasKey(line, "SeqNum"))
      out += line + "\n";
  }
  out += "\n[media]\n";
  for (const std::string& line : source.Media) out += line + "\n";
  out += "\n[text]\n";
  for (int i = 0; i < times; ++i) out += source.Text + "\n";
  return out;
}

std::string ArticleWithMedia(const std::vector<std::string>& media, const std::string& text,
                             const std::string& name, long number, int count) {
  const auto picture = std::find_if(media.begin(), media.end(), [](const std::string& line) {
    return line.rfind("PIC ", 0) == 0 || line.rfind("PIC|", 0) == 0;
  });
  if (picture == media.end()) throw std::runtime_error("the sample articles show no picture");
  std::string out = "Name: " + name + "\nNumber: " + std::to_string(number) + "\nTitle: " + name +
                    "\n\n[media]\n";
  const std::size_t start = static_cast<std::size_t>(picture - media.begin());
  for (int i = 0; i < count; ++i) {
    // The index wraps round: with three lines and the first picture at 1, the order is 1, 2, 0, 1.
    const std::string& line = media[(start + static_cast<std::size_t>(i)) % media.size()];
    const std::size_t first = line.find('|');
    const std::size_t second = line.find('|', first + 1);
    // With i = 0, "PIC | Bridge | x" becomes "PIC | Bridge (1) | x". A line needs two bars, since
    // substr throws when the second is not found.
    out += line.substr(0, first + 1) + " " + Trimmed(line.substr(first + 1, second - first - 1)) +
           " (" + std::to_string(i + 1) + ") " + line.substr(second) + "\n";
  }
  // Leading newlines are skipped so that they do not count as the paragraph's end. Without a blank
  // line the whole text is kept.
  const std::size_t paragraphEnd = text.find("\n\n", text.find_first_not_of("\n"));
  out += "\n[text]\n" + text.substr(0, paragraphEnd) + "\n";
  return out;
}
