// Disc paths: profile values name files on the reference work's disc, which here is the content
// folder that the host chooses at start-up.
#pragma once

#include <string>

// Paths in the profile may begin with this placeholder for the disc's location, followed by a
// separator: "%DISC%/timeline/world.tmx". Letters compare without regard to case.
inline constexpr const char* kDiscPlaceholder = "%DISC%";

// Set once by the host; until then the content folder is the current directory.
void SetContentFolder(const std::string& folder);
const std::string& ContentFolder();

// Where a run keeps the files it writes beside the content (its profile, print jobs, its own
// copies of content files that it changes), laid out as the content folder is, so that the
// content folder is only ever read. Empty (until the host sets one): they are written in the
// content folder itself.
void SetWritableFolder(const std::string& folder);
const std::string& WritableFolder();

// Puts the content folder in place of a leading disc placeholder, turns backslashes into
// slashes, and resolves a relative path against the content folder. An absolute path and an
// empty path stay as they are.
void replaceCDPath(std::string& path);

// A path as traces and reports show it: relative to the content folder when it lies inside it,
// or to the scratch folder when it lies inside that (a print job: "print/article-1.txt"), else
// absolute.
std::string ShownContentPath(const std::string& path);
