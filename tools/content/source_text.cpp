/*
 * Reads a text file whole and splits it into numbered lines for parsers, with the trimming and
 * comment test they need and an error type that carries the place.
 */
#include "source_text.h"

#include <algorithm>
#include <fstream>
#include <sstream>

std::vector<SourceLine> ReadSourceLines(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw SourceError(path, 0, "cannot read the file");
  std::ostringstream whole;
  whole << in.rdbuf();
  const std::string text = std::move(whole).str();
  std::vector<SourceLine> lines;
  int number = 0;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    std::string_view line = std::string_view(text).substr(start, end - start);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back({++number, std::string(line)});
    start = end + 1;
  }
  return lines;
}

SourceError::SourceError(const std::string& file, int line, const std::string& message)
    : std::runtime_error(file + (line > 0 ? ":" + std::to_string(line) : std::string()) + ": " +
                         message) {}

std::string_view Trim(std::string_view text) {
  // The result is a view into the caller's text, which must outlive it.
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

bool IsBlankOrComment(std::string_view text) {
  const std::string_view trimmed = Trim(text);
  return trimmed.empty() || trimmed.front() == '#';
}
