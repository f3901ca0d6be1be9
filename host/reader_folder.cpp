/*
 * Picks the folder where a reader's files for one content folder are kept, makes it, and finds out
 * by trial whether it can be written. ChooseReaderPlace runs the steps in order, each answering
 * with an empty string or a problem, and the first problem stops the rest. With no problem the
 * profile and session paths are filled in; otherwise they stay empty, and the folder, if it is
 * there, becomes the Seed.
 */
#include "reader_folder.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>

#include "platform/settings/atomic_file.h"
#include "profile_file.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kProgramFolder = "mxhost";
constexpr const char* kProfile = "profile.ini";
constexpr const char* kSession = "session.txt";

// FNV-1a: a short, stable name for a path.
std::string Digest(const std::string& text) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : text) {
    // Through unsigned char, as a negative char would be sign-extended and flip the upper bits
    // too.
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  char digits[17];
  std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash));
  // Eight of the 16 digits, the upper 32 bits of the hash, keep the folder name short.
  return std::string(digits, 8);
}

// Why nothing can be written into `folder`; "" when a file can be made there.
std::string WriteProblem(const fs::path& folder) {
  // A real file is tried, as permission bits do not tell of a read-only file system; mkstemp
  // writes the name over the X's.
  std::string probe = (folder / ".mxhost-probe-XXXXXX").string();
  const int fd = mkstemp(probe.data());
  if (fd < 0) return "cannot write into " + folder.string() + ": " + std::strerror(errno);
  close(fd);
  unlink(probe.c_str());
  return {};
}

// Why the profile may not be changed, as the settings library judges it (the file's own write
// permission counts for the superuser too); "" when it may.
std::string ProfileWriteProblem(const fs::path& profile) {
  struct stat file {};
  if (stat(profile.c_str(), &file) != 0) return {};
  if (access(profile.c_str(), W_OK) != 0 || (file.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
    return profile.string() + " may not be written";
  return {};
}

}  // namespace

fs::path ReaderFolderFor(const fs::path& content, std::string& problem) {
  fs::path base;
  if (const char* config = std::getenv("XDG_CONFIG_HOME");
      config && fs::path(config).is_absolute()) {
    base = config;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    base = fs::path(home) / ".config";
  } else {
    problem = "neither XDG_CONFIG_HOME nor HOME names a folder for your settings";
    return {};
  }
  std::error_code error;
  // Links and relative parts are resolved first, so that one content folder reached by two paths
  // gives one digest.
  fs::path full = fs::weakly_canonical(content, error);
  if (error) full = fs::absolute(content);
  std::string name = full.filename().string();
  // The root folder has no file name.
  if (name.empty()) name = "content";
  return base / kProgramFolder / (name + "-" + Digest(full.string()));
}

std::string MakeProfileFrom(const fs::path& profile, const fs::path& content) {
  std::error_code error;
  // The link itself counts as being there: a profile that is a symbolic link is left in place.
  if (fs::exists(fs::symlink_status(profile, error))) return ProfileFileProblem(profile);
  // create_directories also returns false when the folders are there already; only the error tells
  // that from failure.
  if (!fs::create_directories(profile.parent_path(), error) && error)
    return "cannot make " + profile.parent_path().string() + ": " + error.message();
  const fs::path original = content / kProfile;
  if (!fs::is_regular_file(original, error)) return "there is no " + original.string();
  std::string problem;
  const std::optional<std::string> text = settings::ReadWholeFile(original.string(), problem);
  if (!text) return problem;
  if (!settings::ReplaceFile(profile.string(), *text, problem)) return problem;
  return {};
}

ReaderPlace ChooseReaderPlace(const fs::path& content) {
  ReaderPlace place;
  const fs::path folder = ReaderFolderFor(content, place.Problem);
  if (folder.empty()) return place;
  const fs::path profile = folder / kProfile;
  std::string problem = MakeProfileFrom(profile, content);
  if (problem.empty()) problem = WriteProblem(folder);
  if (problem.empty()) problem = ProfileWriteProblem(profile);
  if (problem.empty()) {
    place.Profile = profile;
    place.Session = folder / kSession;
    return place;
  }
  std::error_code error;
  if (fs::is_directory(folder, error)) place.Seed = folder;
  place.Problem = problem;
  return place;
}
