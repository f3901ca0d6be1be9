/*
 * Reads, writes and removes files relative to open folder descriptors, so that no symbolic link
 * below the root is followed. OpenFolder walks a path one folder at a time from the root and keeps
 * each descriptor in Opened until the destructor closes them. The public methods get the parent
 * folder this way, then act on the last name alone. Write and RefuseLinkOnTheWay turn a link on
 * the way into an exception; Read and Remove just return false.
 */
#include "output_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace {

// O_NOFOLLOW checks only the last name of a path, which is why folders are opened one name at a
// time.
constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// Closes a descriptor at the end of a scope.
class Closer {
 public:
  explicit Closer(int descriptor) : Descriptor(descriptor) {}
  ~Closer() {
    if (Descriptor >= 0) close(Descriptor);
  }
  Closer(const Closer&) = delete;
  Closer& operator=(const Closer&) = delete;

 private:
  int Descriptor;
};

std::string FileName(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool IsLink(int folder, const std::string& name) {
  struct stat status {};
  return fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
         S_ISLNK(status.st_mode);
}

// "a/b/c.txt" gives "a/b", and "c.txt" gives "", the root's key in Opened.
std::string ParentPath(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

}  // namespace

OutputFolder::OutputFolder(const std::filesystem::path& folder) : Folder(folder) {
  std::error_code ignored;
  // A failure here is left for the open below to report.
  std::filesystem::create_directories(folder, ignored);
  // Without O_NOFOLLOW, so the root itself may be a link.
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0)
    throw std::runtime_error("cannot open " + folder.string() + ": " + std::strerror(errno));
  Opened[""] = descriptor;
}

OutputFolder::~OutputFolder() {
  for (const auto& [path, descriptor] : Opened) close(descriptor);
}

int OutputFolder::OpenFolder(const std::string& path, bool make, std::string* link) const {
  // The root is entered by the constructor, so this lookup also ends the recursion.
  if (const auto found = Opened.find(path); found != Opened.end()) return found->second;
  const int parent = OpenFolder(ParentPath(path), make, link);
  if (parent < 0) return -1;
  const std::string name = FileName(path);
  int folder = openat(parent, name.c_str(), kFolderFlags);
  // Only a missing folder is made, and it is opened with the same flags, so a link found there is
  // still refused.
  if (folder < 0 && errno == ENOENT && make && mkdirat(parent, name.c_str(), 0777) == 0)
    folder = openat(parent, name.c_str(), kFolderFlags);
  if (folder < 0) {
    // The walk stops at the first folder that fails, so this names the outermost link.
    if (link && IsLink(parent, name)) *link = path;
    return -1;
  }
  Opened[path] = folder;
  return folder;
}

int OutputFolder::ParentOf(const std::string& path, bool make, std::string* link) const {
  return OpenFolder(ParentPath(path), make, link);
}

void OutputFolder::LinkRefused(const std::string& link) const {
  throw std::runtime_error((Folder / link).string() +
                           " is a symbolic link: the build writes nothing through a link");
}

void OutputFolder::RefuseLinkOnTheWay(const std::string& path) const {
  std::string link;
  // Makes nothing, and a folder that is merely missing is no error.
  if (ParentOf(path, false, &link) < 0 && !link.empty()) LinkRefused(link);
}

void OutputFolder::Write(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  const std::string shown = (Folder / path).string();
  std::string link;
  const int parent = ParentOf(path, true, &link);
  if (parent < 0 && !link.empty()) LinkRefused(link);
  if (parent < 0) throw std::runtime_error("cannot write " + shown + ": " + std::strerror(errno));
  const std::string name = FileName(path);
  const std::string temporary = name + ".tmp";
  // A temporary file left by an interrupted run would make O_EXCL fail below.
  unlinkat(parent, temporary.c_str(), 0);
  const int file =
      openat(parent, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (file < 0) throw std::runtime_error("cannot write " + shown + ": " + std::strerror(errno));
  std::size_t written = 0;
  while (written < bytes.size()) {
    // One call may take only part of the bytes, so the loop continues from where it stopped.
    const ssize_t n = write(file, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    written += static_cast<std::size_t>(n);
  }
  // Kept now, because close may change errno.
  const int error = written == bytes.size() ? 0 : errno;
  // close runs in every case, the rename only after a complete write and a successful close. Both
  // names are in one folder, so the rename replaces the old file in a single step.
  if (close(file) != 0 || error != 0 ||
      renameat(parent, temporary.c_str(), parent, name.c_str()) != 0) {
    const std::string reason = std::strerror(error != 0 ? error : errno);
    unlinkat(parent, temporary.c_str(), 0);
    throw std::runtime_error("cannot write " + shown + ": " + reason);
  }
}

bool OutputFolder::Remove(const std::string& path) {
  const int parent = ParentOf(path, false, nullptr);
  if (parent < 0) return false;
  return unlinkat(parent, FileName(path).c_str(), 0) == 0;
}

bool OutputFolder::Read(const std::string& path, std::vector<std::uint8_t>& bytes) const {
  const int parent = ParentOf(path, false, nullptr);
  if (parent < 0) return false;
  // O_NONBLOCK keeps the open from waiting on a named pipe that has no writer; the fstat check
  // then turns the pipe away.
  const int file =
      openat(parent, FileName(path).c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (file < 0) return false;
  const Closer closeFile(file);
  struct stat status {};
  if (fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) return false;
  // Cleared only after the checks, so a file that cannot be opened leaves the caller's bytes
  // alone; a read error later leaves a partial result.
  bytes.clear();
  std::uint8_t buffer[65536];
  for (ssize_t n; (n = read(file, buffer, sizeof buffer)) != 0;) {
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.insert(bytes.end(), buffer, buffer + n);
  }
  return true;
}
