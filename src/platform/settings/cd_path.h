// Disc paths: profile values name files on the reference work's disc, which here is the content
// folder that the host chooses at start-up.
#pragma once

#include <filesystem>
#include <string>
#include <system_error>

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

// While one lives, ConfinedPath and ShownContentPath find the real names of the content and
// scratch folders once, at their first call, rather than at every call, and a path that reaches
// a file or a folder of the content folder through no symbolic link (as the content folder's
// listings, each read once, show) is known to lie inside without asking for its real name: for
// checking many paths while the folders stay where they are.
class FolderNamesHeld {
 public:
  FolderNamesHeld();
  ~FolderNamesHeld();
  FolderNamesHeld(const FolderNamesHeld&) = delete;
  FolderNamesHeld& operator=(const FolderNamesHeld&) = delete;
};

// A path as traces and reports show it: relative to the content folder when it lies inside it,
// or to the scratch folder when it lies inside that (a print job: "print/article-1.txt"), else
// absolute.
std::string ShownContentPath(const std::string& path);
