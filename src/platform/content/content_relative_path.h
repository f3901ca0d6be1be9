// The rule for paths that come from content data: written relative to the content folder, they
// must stay inside it. Header-only, so that the content tool applies the same rule as the reader.
#pragma once

#include <algorithm>
#include <string_view>

namespace content {

// True for a relative path that stays inside the content folder: not empty, not absolute, no
// ".." part, no backslash, no drive colon and no zero byte.
inline bool IsInsideContentFolder(std::string_view relativePath) {
  if (relativePath.empty() || relativePath.front() == '/') return false;
  if (relativePath.find_first_of(std::string_view("\\:\0", 3)) != std::string_view::npos) {
    return false;
  }
  std::size_t start = 0;
  while (start <= relativePath.size()) {
    const std::size_t end = std::min(relativePath.find('/', start), relativePath.size());
    if (relativePath.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

}  // namespace content
