// Disc and content paths, in one place: profile values name files on the reference work's disc,
// which here is the content folder that the host chooses at start-up, and content data names
// files relative to that folder; both are read only where they really lie.
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

// Paths in the profile may begin with this placeholder for the disc's location, followed by a
// separator: "%DISC%/timeline/world.tmx". Letters compare without regard to case.
inline constexpr const char* kDiscPlaceholder = "%DISC%";

// Set once by the host; until then the content folder is the current directory. The real names
// of the content and scratch folders (what links in their names lead to) are found the first
// time a path is confined or shown after either is set, and kept until one is set again.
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
// empty path stay as they are. A path that leads out of the content folder through a symbolic
// link becomes empty (ConfinedPath), so that nothing is opened.
void replaceCDPath(std::string& path);

// Files of the content are read only where they really lie. A path that names a place inside the
// content folder or the scratch folder, but that leads out of both through a symbolic link (or
// names a link that leads nowhere), is refused: it is reported (`where`, flag 2; once in a run
// for each refusal, however often the file is asked for) and comes back empty. Any other path,
// the user's own outside both folders, comes back as it is.
std::string ConfinedPath(const std::string& path, const char* where);

// Why ConfinedPath would refuse the path, as its report says it ("leads out of the content
// folder, to /x/a.bmp", "is a link that leads nowhere"), reporting nothing; "" when it would not.
std::string ConfinementProblem(const std::string& path);

// What a path really leads to, as std::filesystem::weakly_canonical gives it, found in one step
// for a file or folder that can be opened.
std::filesystem::path RealPathOf(const std::filesystem::path& path, std::error_code& error);

// A path as traces and reports show it: relative to the content folder when it lies inside it,
// or to the scratch folder when it lies inside that (a print job: "print/article-1.txt"), else
// absolute.
std::string ShownContentPath(const std::string& path);

// Paths that come from content data (media files, print header files, folders of external
// sounds) are written relative to the content folder and must stay inside it, as written and
// through links: the one rule for such a name is IsInsideContentFolder and then ConfinedPath,
// applied together by ResolveContentPath. The content folder is read where it is; a file of it
// that a run changes (a print header file) is changed in the run's own copy in the scratch
// folder, and read from there from then on.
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
