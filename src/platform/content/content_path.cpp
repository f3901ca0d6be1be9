/*
 * Turns paths relative to the content folder into full ones, preferring a copy made during this
 * run over the original. WritableContentPath makes that copy on first request and records it in
 * Copies, which Resolve consults, so later reads see what was written. An empty result means the
 * path was refused or the copy failed.
 */
#include "content_path.h"

#include <filesystem>
#include <set>

#include "../settings/atomic_file.h"
#include "../settings/cd_path.h"
#include "../settings/reporter.h"

namespace content {
namespace {

namespace fs = std::filesystem;

// The run's own copies of content files, by their full path in the scratch folder.
std::set<std::string>& Copies() {
  static std::set<std::string> copies;
  return copies;
}

// Normalizing gives each file one key in Copies: with folder "/run", both "a/./b" and "a/b" become
// "/run/a/b".
std::string InFolder(const std::string& folder, std::string_view relativePath) {
  std::string path = folder;
  if (path.empty() || path.back() != '/') path += '/';
  return path + fs::path(relativePath).lexically_normal().generic_string();
}

}  // namespace

std::string ContentRoot() {
  // The folder must not be empty, since back() needs a character.
  std::string folder = ContentFolder();
  if (folder.back() != '/') folder += '/';
  return folder;
}

namespace {

std::string Resolve(std::string_view relativePath, bool report) {
  if (!IsInsideContentFolder(relativePath)) return {};
  if (!WritableFolder().empty()) {
    std::string copy = InFolder(WritableFolder(), relativePath);
    // A file merely present in the scratch folder does not count; it must be recorded.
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
  // create_directories also returns false when the folder already exists, so only a set error is a
  // failure.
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
  // Recorded even when there was no original to copy, so a new file the caller creates here is
  // found later.
  Copies().insert(copy);
  return copy;
}

}  // namespace content
