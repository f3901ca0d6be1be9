// A bundle of articles: articles/NAME.arts, many articles in one file, as the importers write a
// database. Each article begins with a line [article] and reads as a file of one article does
// (its header, [media] and [text]). A passage, a line [passage N] and then a text written as a
// [text] section is, is text that several articles of the bundle share: their key "Passages: N"
// names it, and its paragraphs begin their body. So no line of a text in a bundle may be exactly
// [article] or [passage N]: such a line begins the next part.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace content {

inline constexpr std::string_view kArticleFileExtension = ".art";
inline constexpr std::string_view kBundleExtension = ".arts";
inline constexpr std::string_view kArticleMarker = "[article]";

// One article or passage of a bundle: its text, from the line after its marker to the next
// marker or the end of the file.
struct BundlePart {
  bool Passage = false;
  long Number = 0;  // a passage's number
  std::size_t Offset = 0;
  std::size_t Length = 0;
  int FirstLine = 0;   // the line its text begins on
  int MarkerLine = 0;  // the line of its marker
};

// The articles and passages of a bundle's text, in the order they stand. Lines before the first
// marker may be blank or comments (#). A line of text there, a passage marker without a whole
// number above 0, or a passage number given twice adds "LINE: what is wrong" to `faults`, and
// the part it begins is left out.
std::vector<BundlePart> SplitBundle(std::string_view text, std::vector<std::string>& faults);

// The marker line of the passage N, "[passage N]".
std::string PassageMarker(long number);

// Whether a text line would be read as a marker in a bundle.
bool IsBundleMarker(std::string_view line);

}  // namespace content
