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
#include "atomic_file.h"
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

// The folders' names, found once for each folder the host sets, by the folder as given.
std::map<std::string, FolderNames>& KnownNames() {
  static std::map<std::string, FolderNames> names;
  return names;
}

FolderNames FindNames(const std::string& folder) {
  if (folder.empty()) return {};
  std::error_code error;
  const fs::path named = fs::absolute(folder, error).lexically_normal();
  return {named, RealPathOf(named, error)};
}

// The folder's names: found the first time they are asked for after the folder was set.
const FolderNames& NamesOf(const std::string& folder) {
  const auto [at, added] = KnownNames().try_emplace(folder);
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
  KnownNames().clear();
  Reported().clear();
}

const std::string& ContentFolder() { return Folder(); }

void SetWritableFolder(const std::string& folder) {
  Scratch() = folder;
  KnownNames().clear();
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
  const FolderNames& content = NamesOf(Folder());
  const FolderNames& scratch = NamesOf(Scratch());
  std::error_code error;
  const fs::path named =
      IsNormalAbsolute(path) ? fs::path(path) : fs::absolute(path, error).lexically_normal();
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

std::string ShownContentPath(const std::string& path) {
  std::error_code error;
  const std::filesystem::path absolute = RealPathOf(path, error);
  std::filesystem::path shown = Inside(absolute, Folder());
  if (shown.empty() && !Scratch().empty()) shown = Inside(absolute, Scratch());
  return (shown.empty() ? absolute : shown).generic_string();
}

namespace content {
namespace {

namespace fs = std::filesystem;

// The run's own copies of content files, by their full path in the scratch folder.
std::set<std::string>& Copies() {
  static std::set<std::string> copies;
  return copies;
}

std::string InFolder(const std::string& folder, std::string_view relativePath) {
  std::string path = folder;
  if (path.empty() || path.back() != '/') path += '/';
  return path + fs::path(relativePath).lexically_normal().generic_string();
}

}  // namespace

std::string ContentRoot() {
  std::string folder = ContentFolder();
  if (folder.back() != '/') folder += '/';
  return folder;
}

namespace {

std::string Resolve(std::string_view relativePath, bool report) {
  if (!IsInsideContentFolder(relativePath)) return {};
  if (!WritableFolder().empty()) {
    std::string copy = InFolder(WritableFolder(), relativePath);
    if (Copies().count(copy)) return copy;
  }
  std::string path = ContentRoot() + std::string(relativePath);
  if (report) return ConfinedPath(path, "ResolveContentPath");
  return ConfinementProblem(path).empty() ? path : std::string();
}

}  // namespace

std::string ResolveContentPath(std::string_view relativePath) {
  return Resolve(relativePath, true);
}

std::string ResolveContentPathUnreported(std::string_view relativePath) {
  return Resolve(relativePath, false);
}

std::string WritableContentPath(std::string_view relativePath) {
  if (!IsInsideContentFolder(relativePath)) return {};
  if (WritableFolder().empty()) return ResolveContentPath(relativePath);
  std::string copy = InFolder(WritableFolder(), relativePath);
  if (Copies().count(copy)) return copy;
  const std::string original = ResolveContentPath(relativePath);
  if (original.empty()) return {};
  std::error_code error;
  std::string problem;
  if (!fs::create_directories(fs::path(copy).parent_path(), error) && error) {
    problem = "cannot make " + fs::path(copy).parent_path().string() + ": " + error.message();
  } else if (fs::exists(original, error)) {
    const std::optional<std::string> text = settings::ReadWholeFile(original, problem);
    if (text) settings::ReplaceFile(copy, *text, problem);
  }
  if (!problem.empty()) {
    const std::string report =
        std::string(relativePath) + " cannot be copied for this run: " + problem;
    reporter(report.c_str(), "WritableContentPath", ZRF_ERROR, "content_path", __LINE__);
    return {};
  }
  Copies().insert(copy);
  return copy;
}

}  // namespace content
