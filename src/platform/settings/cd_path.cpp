#include "cd_path.h"

#include <algorithm>
#include <filesystem>
#include <string_view>

#include "text_compare.h"

namespace {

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
    return;
  }
  if (path.front() != '/') path = Join(Folder(), path);
}

std::string ShownContentPath(const std::string& path) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::weakly_canonical(path, error);
  std::filesystem::path shown = Inside(absolute, Folder());
  if (shown.empty() && !Scratch().empty()) shown = Inside(absolute, Scratch());
  return (shown.empty() ? absolute : shown).generic_string();
}
