/*
 * Reads a text file into lines once, then answers each question by going through them from the
 * top. The first match wins, and its index plus one is returned, which leaves 0 free to mean none.
 */
#include "keyed_lines.h"

#include <optional>
#include <sstream>

#include "platform/base/case_fold.h"
#include "platform/base/regular_file.h"
#include "platform/settings/trim_line.h"

namespace contentcheck {
namespace {

using settings::TrimLine;

// The name of a "[name]" line, or nothing for another line.
bool SectionName(std::string_view line, std::string_view& name) {
  line = TrimLine(line);
  // The length test also keeps front() off an empty line and size() - 2 from wrapping round.
  if (line.size() < 2 || line.front() != '[' || line.back() != ']') return false;
  name = TrimLine(line.substr(1, line.size() - 2));
  return true;
}

}  // namespace

KeyedLines::KeyedLines(const std::filesystem::path& file) {
  std::string problem;
  const std::optional<std::string> text = base::ReadRegularFile(file.string(), problem);
  // Tells an empty file, which was read, from one that could not be; both have no lines.
  Read_ = text.has_value();
  if (!text) return;
  std::istringstream in(*text);
  for (std::string line; std::getline(in, line);) Lines.push_back(std::move(line));
}

int KeyedLines::SectionLine(std::string_view section) const {
  std::string_view name;
  for (std::size_t i = 0; i < Lines.size(); ++i) {
    if (SectionName(Lines[i], name) && base::EqualNoCase(name, section))
      return static_cast<int>(i) + 1;
  }
  return 0;
}

// The line is split at its first separator, so "a = b=c" has the key "a" and the value "b=c". Keys
// match without regard to case, but a given value must match exactly.
int KeyedLines::KeyLine(std::string_view section, std::string_view key, char separator,
                        std::string_view value) const {
  bool inside = section.empty();
  std::string_view name;
  for (std::size_t i = 0; i < Lines.size(); ++i) {
    const std::string_view line = Lines[i];
    if (SectionName(line, name)) {
      inside = base::EqualNoCase(name, section);
      continue;
    }
    const auto at = line.find(separator);
    if (!inside || at == std::string_view::npos) continue;
    if (base::EqualNoCase(TrimLine(line.substr(0, at)), key) &&
        (value.empty() || TrimLine(line.substr(at + 1)) == value))
      return static_cast<int>(i) + 1;
  }
  return 0;
}

}  // namespace contentcheck
