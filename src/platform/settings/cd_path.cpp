#include "cd_path.h"

#include <algorithm>
#include <filesystem>
#include <string_view>

#include "reporter.h"
#include "text_compare.h"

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

// `absolute` relative to `folder` when it lies inside it; empty otherwise.
std::filesystem::path Inside(const std::filesystem::path& absolute, const std::string& folder) {
  std::error_code error;
  const std::filesystem::path relative =
      absolute.lexically_relative(std::filesystem::weakly_canonical(folder, error));
  if (relative.empty() || *relative.begin() == "..") return {};
  return relative;
}

// True when `path` is `folder` or lies below it; both absolute and normal.
bool Within(const fs::path& path, const fs::path& folder) {
  if (folder.empty()) return false;
  const fs::path relative = path.lexically_relative(folder);
  return !relative.empty() && *relative.begin() != "..";
}

// A folder as the host named it and as it really is.
struct FolderNames {
  fs::path Named;
  fs::path Real;
};

FolderNames NamesOf(const std::string& folder) {
  if (folder.empty()) return {};
  std::error_code error;
  const fs::path named = fs::absolute(folder, error).lexically_normal();
  return {named, fs::weakly_canonical(named, error)};
}

std::string Join(const std::string& folder, std::string_view rest) {
  if (rest.empty()) return folder;
  if (!folder.empty() && folder.back() == '/') return folder + std::string(rest);
  return folder + "/" + std::string(rest);
}

}  // namespace

void SetContentFolder(const std::string& folder) { Folder() = folder.empty() ? "." : folder; }

const std::string& ContentFolder() { return Folder(); }

void SetWritableFolder(const std::string& folder) { Scratch() = folder; }

const std::string& WritableFolder() { return Scratch(); }

void replaceCDPath(std::string& path) {
  if (path.empty()) return;
  std::replace(path.begin(), path.end(), '\\', '/');
  const std::string_view placeholder = kDiscPlaceholder;
  const std::string_view text = path;
  if (settings::StartsWithNoCase(text, placeholder) &&
      (text.size() == placeholder.size() || text[placeholder.size()] == '/')) {
    std::string_view rest = text.substr(placeholder.size());
    rest.remove_prefix(std::min(rest.find_first_not_of('/'), rest.size()));
    path = Join(Folder(), rest);
  } else if (path.front() != '/') {
    path = Join(Folder(), path);
  }
  path = ConfinedPath(path, "replaceCDPath");
}

std::string ConfinedPath(const std::string& path, const char* where) {
  if (path.empty()) return path;
  const FolderNames content = NamesOf(Folder());
  const FolderNames scratch = NamesOf(Scratch());
  std::error_code error;
  const fs::path named = fs::absolute(path, error).lexically_normal();
  const auto inContent = [&](const fs::path& p) {
    return Within(p, content.Named) || Within(p, content.Real);
  };
  const auto inScratch = [&](const fs::path& p) {
    return Within(p, scratch.Named) || Within(p, scratch.Real);
  };
  if (!inContent(named) && !inScratch(named)) return path;
  const fs::path real = fs::weakly_canonical(named, error);
  // What still is a link once every link that leads somewhere has been followed leads nowhere.
  std::error_code ignored;
  const bool dangling = !error && fs::is_symlink(fs::symlink_status(real, ignored));
  if (!error && !dangling && (Within(real, content.Real) || Within(real, scratch.Real))) {
    return path;
  }
  const fs::path shown = named.lexically_relative(inContent(named) ? content.Named : scratch.Named);
  const std::string why = error ? " cannot be followed (" + error.message() + ")"
                          : dangling
                              ? " is a link that leads nowhere"
                              : " leads out of the content folder, to " + real.generic_string();
  const std::string text = shown.generic_string() + why + ": it is not read";
  reporter(text.c_str(), where, ZRF_ERROR, "cd_path", __LINE__);
  return {};
}

std::string ShownContentPath(const std::string& path) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::weakly_canonical(path, error);
  std::filesystem::path shown = Inside(absolute, Folder());
  if (shown.empty() && !Scratch().empty()) shown = Inside(absolute, Scratch());
  return (shown.empty() ? absolute : shown).generic_string();
}
