#include "atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace settings {

namespace {

std::string Reason(const std::string& what, const std::string& path) {
  return what + " " + path + ": " + std::strerror(errno);
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// The temporary file: removed again unless it was renamed into place.
class TempFile {
 public:
  explicit TempFile(const std::string& target) : Path(target + ".tmp-XXXXXX") {
    std::vector<char> name(Path.begin(), Path.end());
    name.push_back('\0');
    Fd = mkostemp(name.data(), O_CLOEXEC);
    if (Fd >= 0) Path = name.data();
  }
  ~TempFile() {
    if (Fd >= 0) close(Fd);
    if (!Kept) unlink(Path.c_str());
  }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  bool IsOpen() const { return Fd >= 0; }
  int Descriptor() const { return Fd; }
  const std::string& Name() const { return Path; }
  bool Close() {
    const int fd = Fd;
    Fd = -1;
    return close(fd) == 0;
  }
  void Keep() { Kept = true; }

 private:
  std::string Path;
  int Fd = -1;
  bool Kept = false;
};

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& path, std::string& error) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return std::string();
    error = Reason("cannot open", path);
    return std::nullopt;
  }
  std::string text;
  char buffer[8192];
  while (true) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = Reason("cannot read", path);
      close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
  }
  close(fd);
  return text;
}

bool ReplaceFile(const std::string& path, std::string_view text, std::string& error) {
  TempFile temp(path);
  if (!temp.IsOpen()) {
    error = Reason("cannot create a temporary file beside", path);
    return false;
  }
  struct stat old;
  const mode_t mode = stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
  if (fchmod(temp.Descriptor(), mode) != 0 || !WriteAll(temp.Descriptor(), text) ||
      fsync(temp.Descriptor()) != 0) {
    error = Reason("cannot write", temp.Name());
    return false;
  }
  if (!temp.Close()) {
    error = Reason("cannot write", temp.Name());
    return false;
  }
  if (rename(temp.Name().c_str(), path.c_str()) != 0) {
    error = Reason("cannot replace", path);
    return false;
  }
  temp.Keep();
  // The rename itself reaches the disk with the folder's entry.
  const int folder = open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY);
  if (folder >= 0) {
    fsync(folder);
    close(folder);
  }
  return true;
}

}  // namespace settings
