/*
 * Joins names that pass IsInsideContentFolder onto the content folder's text; a refused name
 * yields an empty string instead.
 */
#include "content_path.h"

#include "../settings/cd_path.h"

namespace content {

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
