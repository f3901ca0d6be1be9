#include "cd_path.h"

#include <fcntl.h>
#include <limits.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string_view>

#include "../base/case_fold.h"
#include "link_free_listing.h"
#include "reporter.h"

namespace {

namespace fs = std::filesystem;

std::string& Folder() {
  static std::string folder = ".";
  return folder;
}

std::string& Scratch() {
  static std::string folder;
  return folder;
}

// The refusals reported since the folders were set.
std::set<std::string>& Reported() {
  static std::set<std::string> reported;
  return reported;
}

// A folder as the host named it and as it really is.
struct FolderNames {
  fs::path Named;
  fs::path Real;
};

// How many FolderNamesHeld live.
int& Holds() {
  static int holds = 0;
  return holds;
}

// The folders' names while FolderNamesHeld lives, by the folder as given.
std::map<std::string, FolderNames>& HeldNames() {
  static std::map<std::string, FolderNames> names;
  return names;
}

// The content folder's listing while FolderNamesHeld lives, by the folder's real name.
std::map<fs::path, LinkFreeListing>& HeldListings() {
  static std::map<fs::path, LinkFreeListing> listings;
  return listings;
}

FolderNames FindNames(const std::string& folder) {
  if (folder.empty()) return {};
  std::error_code error;
  const fs::path named = fs::absolute(folder, error).lexically_normal();
  return {named, RealPathOf(named, error)};
}

// The folder's names: found again at each call, or once while FolderNamesHeld lives.
FolderNames NamesOf(const std::string& folder) {
  if (Holds() == 0) return FindNames(folder);
  const auto [at, added] = HeldNames().try_emplace(folder);
  if (added) at->second = FindNames(folder);
  return at->second;
}

// `absolute` relative to `folder` when it lies inside it; empty otherwise.
std::filesystem::path Inside(const std::filesystem::path& absolute, const std::string& folder) {
  const std::filesystem::path relative = absolute.lexically_relative(NamesOf(folder).Real);
  if (relative.empty() || *relative.begin() == "..") return {};
  return relative;
}

// True when `path` is `folder` or lies below it; both absolute and normal.
bool Within(const fs::path& path, const fs::path& folder) {
  if (folder.empty()) return false;
  const fs::path relative = path.lexically_relative(folder);
  return !relative.empty() && *relative.begin() != "..";
}

// `named` (absolute and normal) relative to the content folder when, while FolderNamesHeld lives,
// the folder's listing shows that it reaches a file or a folder of it through no link: it then
// lies where its real name would say, inside. Empty when that is not known.
std::string_view ListedInside(const std::string& named, const FolderNames& content) {
  if (Holds() == 0 || content.Real.empty()) return {};
  LinkFreeListing& listing = HeldListings().try_emplace(content.Real, content.Real).first->second;
  for (const fs::path* folder : {&content.Named, &content.Real}) {
    std::string_view base = folder->native();
    while (!base.empty() && base.back() == '/') base.remove_suffix(1);
    if (named.size() <= base.size() + 1 || !named.starts_with(base) || named[base.size()] != '/')
      continue;
    const std::string_view relative = std::string_view(named).substr(base.size() + 1);
    if (listing.LeadsStraightTo(relative)) return relative;
  }
  return {};
}

// True when `path` is absolute and already normal: no empty name, ".", ".." or trailing slash.
bool IsNormalAbsolute(std::string_view path) {
  if (path.size() < 2 || path.front() != '/') return false;
  for (std::size_t start = 1; start <= path.size();) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    const std::string_view name = path.substr(start, end - start);
    if (name.empty() || name == "." || name == "..") return false;
    start = end + 1;
  }
  return true;
}

std::string Join(const std::string& folder, std::string_view rest) {
  if (rest.empty()) return folder;
  if (!folder.empty() && folder.back() == '/') return folder + std::string(rest);
  return folder + "/" + std::string(rest);
}

}  // namespace

void SetContentFolder(const std::string& folder) {
  Folder() = folder.empty() ? "." : folder;
  Reported().clear();
}

const std::string& ContentFolder() { return Folder(); }

void SetWritableFolder(const std::string& folder) {
  Scratch() = folder;
  Reported().clear();
}

const std::string& WritableFolder() { return Scratch(); }

void replaceCDPath(std::string& path) {
  if (path.empty()) return;
  std::replace(path.begin(), path.end(), '\\', '/');
  const std::string_view placeholder = kDiscPlaceholder;
  const std::string_view text = path;
  if (base::StartsWithNoCase(text, placeholder) &&
      (text.size() == placeholder.size() || text[placeholder.size()] == '/')) {
    std::string_view rest = text.substr(placeholder.size());
    rest.remove_prefix(std::min(rest.find_first_not_of('/'), rest.size()));
    path = Join(Folder(), rest);
  } else if (path.front() != '/') {
    path = Join(Folder(), path);
  }
  path = ConfinedPath(path, "replaceCDPath");
}

namespace {

// Why the path is refused, and the path as the report names it; an empty reason when it is not.
struct Refusal {
  std::string Shown;
  std::string Why;
};

Refusal RefusalOf(const std::string& path) {
  if (path.empty()) return {};
  const FolderNames content = NamesOf(Folder());
  const bool normal = IsNormalAbsolute(path);
  if (normal && !ListedInside(path, content).empty()) return {};
  const FolderNames scratch = NamesOf(Scratch());
  std::error_code error;
  const fs::path named = fs::absolute(path, error).lexically_normal();
  if (!normal && !ListedInside(named.native(), content).empty()) return {};
  const auto inContent = [&](const fs::path& p) {
    return Within(p, content.Named) || Within(p, content.Real);
  };
  const auto inScratch = [&](const fs::path& p) {
    return Within(p, scratch.Named) || Within(p, scratch.Real);
  };
  if (!inContent(named) && !inScratch(named)) return {};
  const fs::path real = RealPathOf(named, error);
  // What still is a link once every link that leads somewhere has been followed leads nowhere.
  std::error_code ignored;
  const bool dangling = !error && fs::is_symlink(fs::symlink_status(real, ignored));
  if (!error && !dangling && (Within(real, content.Real) || Within(real, scratch.Real))) {
    return {};
  }
  const fs::path shown = named.lexically_relative(inContent(named) ? content.Named : scratch.Named);
  const std::string why = error ? "cannot be followed (" + error.message() + ")"
                          : dangling
                              ? "is a link that leads nowhere"
                              : "leads out of the content folder, to " + real.generic_string();
  return {shown.generic_string(), why};
}

}  // namespace

std::string ConfinementProblem(const std::string& path) { return RefusalOf(path).Why; }

std::string ConfinedPath(const std::string& path, const char* where) {
  const Refusal refusal = RefusalOf(path);
  if (refusal.Why.empty()) return path;
  const std::string text = refusal.Shown + " " + refusal.Why + ": it is not read";
  // Each refused file is reported once in a run, however often it is asked for.
  if (Reported().insert(text).second) reporter(text.c_str(), where, ZRF_ERROR, "cd_path", __LINE__);
  return {};
}

std::filesystem::path RealPathOf(const std::filesystem::path& path, std::error_code& error) {
  // The kernel names what an absolute path to a file that can be opened leads to; anything else
  // (a link that leads nowhere or in a loop, a missing file) is left to the library.
  if (path.is_absolute() && path.has_filename()) {
    const int file = ::open(path.c_str(), O_PATH | O_CLOEXEC);
    if (file >= 0) {
      char real[PATH_MAX];
      const std::string link = "/proc/self/fd/" + std::to_string(file);
      const ssize_t length = ::readlink(link.c_str(), real, sizeof real);
      ::close(file);
      if (length > 0 && length < static_cast<ssize_t>(sizeof real) && real[0] == '/') {
        error.clear();
        return fs::path(std::string(real, static_cast<std::size_t>(length)));
      }
    }
  }
  return fs::weakly_canonical(path, error);
}

FolderNamesHeld::FolderNamesHeld() { ++Holds(); }

FolderNamesHeld::~FolderNamesHeld() {
  if (--Holds() > 0) return;
  HeldNames().clear();
  HeldListings().clear();
}

std::string ShownContentPath(const std::string& path) {
  std::error_code error;
  if (Holds() > 0 && !path.empty()) {
    const std::string named =
        IsNormalAbsolute(path) ? path : fs::absolute(path, error).lexically_normal().native();
    const std::string_view listed = ListedInside(named, NamesOf(Folder()));
    if (!listed.empty()) return std::string(listed);
  }
  const std::filesystem::path absolute = RealPathOf(path, error);
  std::filesystem::path shown = Inside(absolute, Folder());
  if (shown.empty() && !Scratch().empty()) shown = Inside(absolute, Scratch());
  return (shown.empty() ? absolute : shown).generic_string();
}
