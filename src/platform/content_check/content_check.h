// Checking a content folder before a reader opens it: everything that the module and the
// viewers would meet missing, blank or refused, each fault with its file and line.
// docs/content.md lists the checks.
#pragma once

#include <filesystem>
#include <vector>

#include "content_fault.h"
#include "platform/content/article_library.h"

namespace contentcheck {

// Every fault of the folder: the folder itself and its profile, the articles and their media
// lines, the media items that the articles use and their files, the timelines, the tags and
// the bitmaps, in that order. A folder that is no content folder gives the reason alone.
// `profile` is the profile to read in place of the folder's own profile.ini, when it is not
// empty. The settings library's content folder, scratch folder and profile are pointed at the
// folder for the check and set back afterwards.
std::vector<Fault> CheckContentFolder(const std::filesystem::path& folder,
                                      const std::filesystem::path& profile = {});
// The same, with the folder's articles as `articles` read them from its files (without their
// paragraphs), for a caller that has just read them (the build, which wrote their catalogue).
std::vector<Fault> CheckReadFolder(const std::filesystem::path& folder,
                                   const content::ArticleSnapshot& articles);

}  // namespace contentcheck
