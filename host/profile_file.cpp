/*
 * Looks the path up once, following symbolic links, and turns the kind of thing found there into a
 * sentence or an empty string.
 */
#include "profile_file.h"

#include <array>
#include <utility>

namespace fs = std::filesystem;

std::string ProfileFileProblem(const fs::path& profile) {
  std::error_code error;
  const fs::file_status status = fs::status(profile, error);
  // Asked before the error, since status() sets the error for a missing file as well, and a
  // profile not yet made is no problem.
  if (status.type() == fs::file_type::not_found) return {};
  if (error) return "the profile " + profile.string() + " cannot be read: " + error.message();
  static constexpr std::array<std::pair<fs::file_type, const char*>, 5> kKinds = {{
      {fs::file_type::directory, "a folder"},
      {fs::file_type::block, "a device"},
      {fs::file_type::character, "a device"},
      {fs::file_type::fifo, "a pipe"},
      {fs::file_type::socket, "a socket"},
  }};
  for (const auto& [type, kind] : kKinds) {
    if (status.type() == type)
      return "the profile " + profile.string() + " is " + kind + ", not a file";
  }
  return {};
}
