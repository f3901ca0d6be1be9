// The text of an INI file held as its lines, so that changing one value rewrites one line and
// keeps every other section, key, comment and blank line, in order and byte for byte.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace settings {

class IniDocument {
 public:
  explicit IniDocument(std::string_view text = {});

  // The value of the first `key` in a section named `section` (both without regard to case);
  // blanks around it are dropped, and one pair of double quotes around it is removed.
  std::optional<std::string> Find(std::string_view section, std::string_view key) const;

  // Rewrites the value of the first such key; a new key goes after the last key of the
  // section's first block, a new section at the end. The value must hold no line break.
  void Set(std::string_view section, std::string_view key, std::string_view value);

  std::string Text() const;

 private:
  std::vector<std::string> Lines;  // without their '\n'; a '\r' before it stays in the line
  bool CrLf = false;               // the file's line ends, for the lines added to it
  bool FinalLineEnd = true;

  std::string NewLine(std::string text) const;
};

// Whether a value can be stored: it must not hold a line break, which would start a new line
// (and so could add keys or sections of its own).
bool IsStorableValue(std::string_view value);
// Whether a name can be stored and read back as itself: not empty, no line break, no blanks at
// either end; a key holds no '=' and does not begin like a comment or a section line, a section
// holds no ']'.
bool IsStorableSection(std::string_view section);
bool IsStorableKey(std::string_view key);

}  // namespace settings
