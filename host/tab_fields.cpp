/*
 * Joins fields into one line and splits it again, with one escape table driving both directions.
 * Because a tab inside a field is written as two other characters, a raw tab in a line can be
 * nothing but a separator.
 */
#include "tab_fields.h"

namespace {

constexpr char kSeparator = '\t';

struct Escape {
  char Plain;
  char Written;  // after the backslash
};
constexpr Escape kEscapes[] = {{'\\', '\\'}, {'\t', 't'}, {'\n', 'n'}};

}  // namespace

std::string JoinFields(const std::vector<std::string>& fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line += kSeparator;
    for (const char c : fields[i]) {
      bool escaped = false;
      for (const Escape& escape : kEscapes) {
        if (c == escape.Plain) {
          line += '\\';
          line += escape.Written;
          escaped = true;
        }
      }
      if (!escaped) line += c;
    }
  }
  return line;
}

bool SplitFields(std::string_view line, std::vector<std::string>& fields) {
  // Starting with one empty field makes an empty line give one field rather than none, and "a"
  // followed by a tab give two.
  fields.assign(1, {});
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == kSeparator) {
      fields.emplace_back();
      continue;
    }
    if (c != '\\') {
      fields.back() += c;
      continue;
    }
    // Steps onto the character after the backslash. A failure leaves the fields split so far in
    // `fields`, so callers must test the result first.
    if (++i == line.size()) return false;
    bool known = false;
    for (const Escape& escape : kEscapes) {
      if (line[i] == escape.Written) {
        fields.back() += escape.Plain;
        known = true;
      }
    }
    if (!known) return false;
  }
  return true;
}
