/*
 * Cuts a bundle's text into its articles and passages in one pass over the lines. Each marker line
 * closes the part before it and, if it is valid, opens the next; parts hold offsets into the text,
 * not copies. IsBundleMarker uses the same test, so it agrees with SplitBundle on what a marker
 * is.
 */
#include "article_bundle.h"

#include <charconv>
#include <unordered_set>

#include "../settings/trim_line.h"

namespace content {
namespace {

constexpr std::string_view kPassageOpen = "[passage ";

enum class Marker { None, Article, Passage };

// What a trimmed line is; a passage's number in `number` (0 when it is no number above 0).
Marker MarkerOf(std::string_view line, long& number) {
  if (line == kArticleMarker) return Marker::Article;
  if (!line.starts_with(kPassageOpen) || !line.ends_with(']')) return Marker::None;
  // For "[passage 12]", 12 characters long, this takes 12 - 9 - 1 = 2 characters from place 9:
  // "12".
  const std::string_view digits =
      settings::TrimLine(line.substr(kPassageOpen.size(), line.size() - kPassageOpen.size() - 1));
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // A bad number still leaves the line a marker, so that SplitBundle reports it and ends the part
  // before it.
  if (ec != std::errc() || end != digits.data() + digits.size() || number <= 0) number = 0;
  return Marker::Passage;
}

}  // namespace

bool IsBundleMarker(std::string_view line) {
  long number = 0;
  return MarkerOf(settings::TrimLine(line), number) != Marker::None;
}

std::string PassageMarker(long number) { return "[passage " + std::to_string(number) + "]"; }

std::vector<BundlePart> SplitBundle(std::string_view text, std::vector<std::string>& faults) {
  std::vector<BundlePart> parts;
  std::unordered_set<long> passages;
  bool open = false;  // a part is being read (false before the first marker and in one left out)
  bool before = true;
  int line = 0;
  const auto close = [&](std::size_t end) {
    if (open) parts.back().Length = end - parts.back().Offset;
    open = false;
  };
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find('\n', start);
    const std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
    if (end == std::string_view::npos) end = text.size();
    ++line;
    const std::string_view trimmed = settings::TrimLine(text.substr(start, end - start));
    long number = 0;
    const Marker marker =
        trimmed.empty() || trimmed.front() != '[' ? Marker::None : MarkerOf(trimmed, number);
    if (marker != Marker::None) {
      // The part before ends where the marker line starts, even if the new part is refused; the
      // text of a refused part is then skipped, not joined to its predecessor. In
      // "[article]\nName: A\n[article]" the first part has offset 10 and length 8.
      close(start);
      before = false;
      const std::string where = std::to_string(line) + ": ";
      if (marker == Marker::Passage && number == 0) {
        faults.push_back(where + "a passage begins with [passage N], N a whole number above 0");
      } else if (marker == Marker::Passage && !passages.insert(number).second) {
        faults.push_back(where + "a second passage " + std::to_string(number) +
                         " in the bundle: it is left out");
      } else {
        parts.push_back({marker == Marker::Passage, number, next, 0, line + 1, line});
        open = true;
      }
    } else if (before && !trimmed.empty() && trimmed.front() != '#') {
      faults.push_back(std::to_string(line) +
                       ": text before the first [article] line belongs to no article");
      // Later lines of stray text are not reported again.
      before = false;
    }
    start = next;
  }
  close(text.size());
  return parts;
}

}  // namespace content
