// Where a section or a key stands in a text file of the content folder (the profile, the copy of
// the media catalogue, an article's header), so that a fault can name its line. The files are
// made of "[section]" lines and "key: value" or "key=value" lines; lines before the first
// section belong to the section "". Names compare without regard to case.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace contentcheck {

class KeyedLines {
 public:
  // Reads the file; a file that cannot be read has no lines.
  explicit KeyedLines(const std::filesystem::path& file);

  bool Read() const { return Read_; }
  // The line of "[section]", 0 when there is none.
  int SectionLine(std::string_view section) const;
  // The line of the key in the section (with the value, when one is given), 0 when there is
  // none. `separator` is ':' or '='.
  int KeyLine(std::string_view section, std::string_view key, char separator,
              std::string_view value = {}) const;

 private:
  std::vector<std::string> Lines;
  bool Read_ = false;
};

}  // namespace contentcheck
