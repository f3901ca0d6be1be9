#include "print_header_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "../content/content_path.h"

namespace printheader {
namespace {

constexpr const char* kHeaderFolder = "headers";

bool LiesInHeaderFolder(const std::string& named) {
  const std::filesystem::path path = std::filesystem::path(named).lexically_normal();
  return path.begin() != path.end() && *path.begin() == kHeaderFolder &&
         std::next(path.begin()) != path.end();
}

// Why the file at `path` is no print header; "" when it is one.
std::string ProblemOf(const std::string& path, const std::string& named) {
  struct stat file {};
  if (stat(path.c_str(), &file) != 0) {
    if (errno != ENOENT) return std::string("cannot be read: ") + std::strerror(errno);
    return LiesInHeaderFolder(named) ? "" : "does not exist (only one under headers/ is made)";
  }
  if (S_ISDIR(file.st_mode)) return "is a folder, not a file";
  if (!S_ISREG(file.st_mode)) return "is not a regular file (a device, a pipe or a socket)";
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::string("cannot be read: ") + std::strerror(errno);
  std::string problem;
  if (fstat(fd, &file) != 0 || !S_ISREG(file.st_mode)) problem = "is not a regular file";
  char buffer[8192];
  while (problem.empty()) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) problem = std::string("cannot be read: ") + std::strerror(errno);
    if (n <= 0) break;
    if (std::memchr(buffer, '\0', static_cast<std::size_t>(n)))
      problem = "is not a text file (a picture or other data)";
  }
  close(fd);
  return problem;
}

}  // namespace

Found Find(const content::Article& article) {
  const std::string named = article.Attribute("Copyright");
  if (named.empty()) return {};
  const std::string read = content::ResolveContentPath(named);
  if (read.empty()) return {{}, "lies outside the content folder"};
  if (std::string problem = ProblemOf(read, named); !problem.empty()) return {{}, problem};
  std::string path = content::WritableContentPath(named);
  if (path.empty()) return {{}, "cannot be copied for this run"};
  return {std::move(path), {}};
}

}  // namespace printheader
