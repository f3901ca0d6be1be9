#include "removal_on_signal.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>

#include "platform/settings/atomic_file.h"

namespace {

constexpr std::array<int, 3> kSignals = {SIGINT, SIGTERM, SIGHUP};
// Deeper folders than a run's scratch folder holds are left: the handler's stack stays small.
constexpr int kMaxDepth = 16;

// Written before the handlers are installed and cleared after they are taken back, so that a
// handler reads a whole path or none.
char FolderPath[PATH_MAX];
std::atomic<bool> Armed{false};
std::array<struct sigaction, kSignals.size()> Previous;

// An entry as the kernel's getdents64 lays it out.
struct DirectoryEntry {
  std::uint64_t Inode;
  std::int64_t Next;
  unsigned short Length;
  unsigned char Type;
  char Name[1];
};

bool IsDotOrDotDot(const char* name) {
  return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

// Removes what the open folder holds, folders below it first. Only calls that a signal handler
// may make: no allocation, no standard I/O.
void RemoveEntries(int folder, int depth) {
  char buffer[2048];
  for (bool removed = true; removed;) {
    removed = false;
    lseek(folder, 0, SEEK_SET);
    for (long n; (n = syscall(SYS_getdents64, folder, buffer, sizeof buffer)) > 0;) {
      for (long at = 0; at < n;) {
        const auto* entry = reinterpret_cast<const DirectoryEntry*>(buffer + at);
        at += entry->Length;
        if (IsDotOrDotDot(entry->Name)) continue;
        if (unlinkat(folder, entry->Name, 0) == 0) {
          removed = true;
          continue;
        }
        if (errno != EISDIR || depth >= kMaxDepth) continue;
        const int below =
            openat(folder, entry->Name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (below < 0) continue;
        RemoveEntries(below, depth + 1);
        close(below);
        if (unlinkat(folder, entry->Name, AT_REMOVEDIR) == 0) removed = true;
      }
    }
  }
}

void RemoveFolderAndEnd(int signal) {
  const int saved = errno;
  // A file being replaced beside the reader's own (the profile, the bookmarks) keeps its old
  // text; its temporary goes.
  settings::RemoveTemporaryBeingWritten();
  if (Armed.exchange(false)) {
    const int folder = open(FolderPath, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder >= 0) {
      RemoveEntries(folder, 0);
      close(folder);
      rmdir(FolderPath);
    }
  }
  // The signal again, with the action it had by default: the program ends as it would have.
  struct sigaction standard {};
  standard.sa_handler = SIG_DFL;
  sigemptyset(&standard.sa_mask);
  sigaction(signal, &standard, nullptr);
  errno = saved;
  raise(signal);
}

}  // namespace

RemovalOnSignal::RemovalOnSignal(const std::filesystem::path& folder) {
  const std::string path = folder.string();
  if (path.size() >= sizeof FolderPath) return;
  std::memcpy(FolderPath, path.c_str(), path.size() + 1);
  Armed = true;
  struct sigaction removal {};
  removal.sa_handler = RemoveFolderAndEnd;
  sigemptyset(&removal.sa_mask);
  for (const int signal : kSignals) sigaddset(&removal.sa_mask, signal);
  // A signal that the program was started to ignore (under nohup, say) stays ignored.
  for (std::size_t i = 0; i < kSignals.size(); ++i) {
    sigaction(kSignals[i], nullptr, &Previous[i]);
    if (Previous[i].sa_handler != SIG_IGN) sigaction(kSignals[i], &removal, nullptr);
  }
  Installed = true;
}

RemovalOnSignal::~RemovalOnSignal() {
  if (!Installed) return;
  for (std::size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &Previous[i], nullptr);
  Armed = false;
}
