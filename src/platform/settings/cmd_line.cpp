#include "cmd_line.h"

#include <string_view>

#include "../base/case_fold.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The text of an angle-bracket value that starts just after "=<", up to the matching ">":
// brackets inside nest, so a command string can be wrapped whole as another's value. Without a
// matching ">" the value runs to the end of the text. `pos` ends just after what was read.
std::string_view BracketValue(std::string_view text, std::size_t& pos) {
  const std::size_t start = pos;
  int depth = 1;
  for (; pos < text.size(); ++pos) {
    if (text[pos] == '<') {
      ++depth;
    } else if (text[pos] == '>' && --depth == 0) {
      return text.substr(start, pos++ - start);
    }
  }
  return text.substr(start);
}

}  // namespace

ZCmdLine::ZCmdLine(const std::string& commandLine) {
  const std::string_view text = commandLine;
  std::size_t pos = 0;
  while (pos < text.size()) {
    if (IsBlank(text[pos])) {
      ++pos;
      continue;
    }
    const std::size_t keyStart = pos;
    while (pos < text.size() && !IsBlank(text[pos]) && text[pos] != '=') ++pos;
    Item item{std::string(text.substr(keyStart, pos - keyStart)), {}};
    if (pos < text.size() && text[pos] == '=') {
      ++pos;
      if (pos < text.size() && text[pos] == '<') {
        ++pos;
        item.Value = BracketValue(text, pos);
      } else {
        const std::size_t valueStart = pos;
        while (pos < text.size() && !IsBlank(text[pos])) ++pos;
        item.Value = text.substr(valueStart, pos - valueStart);
      }
    }
    if (!item.Key.empty()) Items.push_back(std::move(item));
  }
}

int ZCmdLine::GetValue(const std::string& key, std::string& value) const {
  for (const Item& item : Items) {
    if (base::EqualNoCase(item.Key, key)) {
      value = item.Value;
      return 1;
    }
  }
  return 0;
}
