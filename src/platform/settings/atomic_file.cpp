#include "atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <vector>

#include "base/regular_file.h"
#include "base/write_all.h"

namespace settings {

namespace {

std::string Reason(const std::string& what, const std::string& path) {
  return what + " " + path + ": " + std::strerror(errno);
}

// A temporary file is named after the file it replaces: "profile.ini.tmp-" and six letters.
constexpr const char* kTempSuffix = ".tmp-";
constexpr std::size_t kTempLetters = 6;

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The file that a write of `path` changes: the file that a symbolic link leads to, so that the
// link stays and the file behind it gets the new text. A link that leads nowhere changes nothing.
std::optional<std::string> RealTarget(const std::string& path, std::string& error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!fs::is_symlink(fs::symlink_status(path, ec))) return path;
  const fs::path real = fs::canonical(path, ec);
  if (ec) {
    error = path + " is a link that leads nowhere: " + ec.message();
    return std::nullopt;
  }
  return real.string();
}

// Whether the file may be changed: its owner's choice of who may write it, which the superuser
// respects as well (access() lets the superuser write any file).
bool MayWrite(const std::string& path, const struct stat& file) {
  if (access(path.c_str(), W_OK) != 0) return false;
  return geteuid() != 0 || (file.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
}

// Temporary files of earlier writes of the file that were cut short (a crash, a signal): named
// as TempFile names them, beside the file.
void RemoveStaleTemporaries(const std::string& path) {
  namespace fs = std::filesystem;
  const fs::path target(path);
  const std::string prefix = target.filename().string() + kTempSuffix;
  std::error_code ec;
  for (fs::directory_iterator it(FolderOf(path), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.size() != prefix.size() + kTempLetters || name.compare(0, prefix.size(), prefix) != 0)
      continue;
    std::error_code ignored;
    if (it->is_regular_file(ignored) && !it->is_symlink(ignored)) fs::remove(it->path(), ignored);
  }
}

// The name of the temporary file being written, for a signal handler: written before Writing is
// set and left alone while it is, so that a handler reads a whole name or none.
char WrittenName[PATH_MAX];
std::atomic<bool> Writing{false};

// The temporary file: removed again unless it was renamed into place.
class TempFile {
 public:
  explicit TempFile(const std::string& target)
      : Path(target + kTempSuffix + std::string(kTempLetters, 'X')) {
    std::vector<char> name(Path.begin(), Path.end());
    name.push_back('\0');
    Fd = mkostemp(name.data(), O_CLOEXEC);
    if (Fd < 0) return;
    Path = name.data();
    // A signal between the file's making and here leaves it: the next replacement of the same
    // file removes it (RemoveStaleTemporaries).
    if (name.size() <= sizeof WrittenName) {
      std::memcpy(WrittenName, name.data(), name.size());
      Writing = true;
    }
  }
  ~TempFile() {
    if (Fd >= 0) close(Fd);
    if (!Kept) unlink(Path.c_str());
    Writing = false;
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
  void Keep() {
    Writing = false;
    Kept = true;
  }

 private:
  std::string Path;
  int Fd = -1;
  bool Kept = false;
};

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& path, std::string& error) {
  base::RegularFile file = base::RegularFile::Open(path);
  if (file.Missing()) return std::string();
  std::optional<std::string> text = file.ReadAll();
  if (!text) error = "cannot read " + path + ": " + file.Problem();
  return text;
}

void RemoveTemporaryBeingWritten() {
  if (Writing.exchange(false)) unlink(WrittenName);
}

bool ReplaceFile(const std::string& named, std::string_view text, std::string& error) {
  const std::optional<std::string> target = RealTarget(named, error);
  if (!target) return false;
  const std::string& path = *target;
  struct stat old;
  const bool exists = stat(path.c_str(), &old) == 0;
  if (exists && !MayWrite(path, old)) {
    errno = EACCES;
    error = Reason("may not write", path);
    return false;
  }
  RemoveStaleTemporaries(path);
  TempFile temp(path);
  if (!temp.IsOpen()) {
    error = Reason("cannot create a temporary file beside", path);
    return false;
  }
  const mode_t mode = exists ? (old.st_mode & 07777) : 0644;
  if (fchmod(temp.Descriptor(), mode) != 0 || !base::WriteAll(temp.Descriptor(), text) ||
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
