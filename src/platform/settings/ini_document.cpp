/*
 * Splits INI text into lines, edits them in place and joins them again. Find and Set both walk the
 * lines from the top, let Classify say what each one is, and carry a flag for whether the walk is
 * inside the wanted section. Values pass through EncodeValue on the way in and DecodeValue on the
 * way out, which undo each other for values without line breaks. Set checks nothing itself, so
 * names and values must pass the IsStorable functions first.
 */
#include "ini_document.h"

#include "../base/case_fold.h"

namespace settings {

namespace {

constexpr std::string_view kBlanks = " \t";

std::string_view Trim(std::string_view s) {
  const std::size_t first = s.find_first_not_of(kBlanks);
  // Without this return, text of blanks alone would make substr throw, as its start would be npos.
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

std::string_view WithoutCr(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

// The length test keeps a lone quote from counting as both the opening and the closing one.
bool IsQuoted(std::string_view s) { return s.size() >= 2 && s.front() == '"' && s.back() == '"'; }

// What one line of the file is.
struct LineInfo {
  enum Kind { Other, Section, Key } kind = Other;
  // This is a view into the classified line, so it must not be used once that line is changed.
  std::string_view name;    // the section's or the key's name
  std::size_t valueAt = 0;  // for a key: where its value begins in the line
};

// For "Key = x" the name is "Key" and valueAt is 6. A line without '=' or a header without ']' is
// Other, so it is kept but never matched. A ';' after a value belongs to the value.
LineInfo Classify(std::string_view rawLine) {
  const std::string_view line = WithoutCr(rawLine);
  const std::string_view text = Trim(line);
  if (text.empty() || text.front() == ';' || text.front() == '#') return {};
  if (text.front() == '[') {
    const std::size_t close = text.find(']');
    if (close == std::string_view::npos) return {};
    return {LineInfo::Section, Trim(text.substr(1, close - 1)), 0};
  }
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) return {};
  std::size_t valueAt = line.find_first_not_of(kBlanks, equals + 1);
  if (valueAt == std::string_view::npos) valueAt = line.size();
  return {LineInfo::Key, Trim(line.substr(0, equals)), valueAt};
}

// A value that blanks at either end or a pair of quotes around it would change on reading is
// written in quotes.
std::string EncodeValue(std::string_view value) {
  // A value that is already quoted gets a second pair, because DecodeValue strips one: "a" with
  // its quotes is stored as ""a"" and comes back with one pair.
  if (!value.empty() && (kBlanks.find(value.front()) != std::string_view::npos ||
                         kBlanks.find(value.back()) != std::string_view::npos || IsQuoted(value))) {
    return "\"" + std::string(value) + "\"";
  }
  return std::string(value);
}

std::string DecodeValue(std::string_view stored) {
  stored = Trim(stored);
  if (IsQuoted(stored)) stored = stored.substr(1, stored.size() - 2);
  return std::string(stored);
}

bool HasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

}  // namespace

IniDocument::IniDocument(std::string_view text) {
  if (text.empty()) return;
  const std::size_t firstBreak = text.find('\n');
  // The first line break alone decides which line end added lines get.
  CrLf = firstBreak != std::string_view::npos && firstBreak > 0 && text[firstBreak - 1] == '\r';
  FinalLineEnd = text.back() == '\n';
  if (FinalLineEnd) text.remove_suffix(1);
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find('\n', start);
    // On the last line `end` is npos, and substr cuts the oversized count to what is left.
    Lines.emplace_back(text.substr(start, end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
}

std::optional<std::string> IniDocument::Find(std::string_view section, std::string_view key) const {
  // Keys above the first header belong to the section with the empty name.
  bool inSection = section.empty();
  for (const std::string& line : Lines) {
    const LineInfo info = Classify(line);
    if (info.kind == LineInfo::Section) {
      inSection = base::EqualNoCase(info.name, section);
    } else if (info.kind == LineInfo::Key && inSection && base::EqualNoCase(info.name, key)) {
      return DecodeValue(WithoutCr(std::string_view(line).substr(info.valueAt)));
    }
  }
  return std::nullopt;
}

void IniDocument::Set(std::string_view section, std::string_view key, std::string_view value) {
  bool inSection = section.empty();
  bool seenSection = false;
  std::size_t insertAt = 0;  // after the header or the last key of the section's first block
  for (std::size_t i = 0; i < Lines.size(); ++i) {
    const LineInfo info = Classify(Lines[i]);
    if (info.kind == LineInfo::Section) {
      inSection = base::EqualNoCase(info.name, section);
      if (inSection && !seenSection) insertAt = i + 1;
      // Leaving the first matching block freezes insertAt, so a later block of the same name can
      // still supply an existing key but not the place for a new one.
      if (!inSection && insertAt != 0) seenSection = true;
      continue;
    }
    if (info.kind != LineInfo::Key || !inSection) continue;
    if (base::EqualNoCase(info.name, key)) {
      const bool hadCr = Lines[i].back() == '\r';
      // Keeping the text up to valueAt preserves the key's spelling and the blanks around '=':
      // "Key = old" becomes "Key = new".
      Lines[i] = Lines[i].substr(0, info.valueAt) + EncodeValue(value) + (hadCr ? "\r" : "");
      return;
    }
    if (!seenSection) insertAt = i + 1;
  }
  const std::string entry = NewLine(std::string(key) + "=" + EncodeValue(value));
  // For the lines "[A]", "x=1", "", "[B]", a new key in A has insertAt 2 and lands before the
  // blank line. Zero means that no place was found.
  if (insertAt != 0) {
    Lines.insert(Lines.begin() + static_cast<std::ptrdiff_t>(insertAt), entry);
    return;
  }
  if (!Lines.empty() && !Trim(WithoutCr(Lines.back())).empty()) Lines.push_back(NewLine(""));
  Lines.push_back(NewLine("[" + std::string(section) + "]"));
  Lines.push_back(entry);
  FinalLineEnd = true;
}

std::string IniDocument::Text() const {
  std::string text;
  for (std::size_t i = 0; i < Lines.size(); ++i) {
    text += Lines[i];
    if (i + 1 < Lines.size() || FinalLineEnd) text += '\n';
  }
  return text;
}

std::string IniDocument::NewLine(std::string text) const { return CrLf ? text + "\r" : text; }

bool IsStorableValue(std::string_view value) { return !HasLineBreak(value); }

namespace {

// Classify trims names, so one with outer blanks could never be found again.
bool IsStorableName(std::string_view name) {
  return !name.empty() && !HasLineBreak(name) && Trim(name) == name;
}

}  // namespace

bool IsStorableSection(std::string_view section) {
  return IsStorableName(section) && section.find(']') == std::string_view::npos;
}

// Reading cuts at the first '=', so a key "a=b" with the value "c" would come back as key "a" with
// the value "b=c".
bool IsStorableKey(std::string_view key) {
  return IsStorableName(key) && key.find('=') == std::string_view::npos && key.front() != ';' &&
         key.front() != '#' && key.front() != '[';
}

}  // namespace settings
