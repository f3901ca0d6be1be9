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

// Puts the content folder in place of a leading disc placeholder, turns backslashes into
// slashes, and resolves a relative path against the content folder. An absolute path and an
// empty path stay as they are.
void replaceCDPath(std::string& path);

// A path as traces and reports show it: relative to the content folder when it lies inside it,
// else absolute.
std::string ShownContentPath(const std::string& path);
