#include "content_path.h"

#include "../settings/cd_path.h"

namespace content {

bool IsInsideContentFolder(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  if (path.find_first_of(std::string_view("\\:\0", 3)) != std::string_view::npos) return false;
  std::size_t start = 0;
  while (start <= path.size()) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    if (path.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

std::string ContentRoot() {
  std::string folder = ContentFolder();
  if (folder.back() != '/') folder += '/';
  return folder;
}

std::string ResolveContentPath(std::string_view relativePath) {
  if (!IsInsideContentFolder(relativePath)) return {};
  return ContentRoot() + std::string(relativePath);
}

}  // namespace content
