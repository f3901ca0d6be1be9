// Paths that come from content data (media files, print header files, folders of external
// sounds) are written relative to the content folder and must stay inside it.
#pragma once

#include <string>
#include <string_view>

#include "content_relative_path.h"

namespace content {

// The content folder that the host set (the settings library's ContentFolder), ending in '/'.
std::string ContentRoot();

// The full path of a content-relative path, or "" when the path would leave the content folder.
std::string ResolveContentPath(std::string_view relativePath);

}  // namespace content
