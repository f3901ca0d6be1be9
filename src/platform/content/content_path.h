// Paths that come from content data (media files, print header files, folders of external
// sounds) are written relative to the content folder and must stay inside it. The content
// folder is read where it is; a file of it that a run changes (a print header file) is changed
// in the run's own copy in the scratch folder, and read from there from then on.
#pragma once

#include <string>
#include <string_view>

#include "content_relative_path.h"

namespace content {

// The content folder that the host set (the settings library's ContentFolder), ending in '/'.
std::string ContentRoot();

// The full path of a content-relative path, or "" when the path would leave the content folder,
// as written or through a symbolic link (reported: the settings library's ConfinedPath): this
// run's own copy when it has made one (WritableContentPath), else the file in the content
// folder. Every read of content data finds its file here.
std::string ResolveContentPath(std::string_view relativePath);
// The same without the report, for a check that names a refusal in its own words.
std::string ResolveContentPathUnreported(std::string_view relativePath);

// The full path at which a content file may be changed. With a scratch folder (the settings
// library's WritableFolder) it is the run's own copy there, made from the content folder's file
// the first time it is asked for (a file that the content folder does not have is not made);
// without one, the file in the content folder. "" when the path would leave the content folder
// (as ResolveContentPath says) or the copy cannot be made (reported).
std::string WritableContentPath(std::string_view relativePath);

}  // namespace content
