// The host over a copy of the sample content with one fault put in: files missing or damaged, a
// profile that may not be written, a disk that fills while the profile, a print header or a print
// job is written. Each run says what is wrong (a print that fails on the status line too), ends
// normally, keeps the old files and removes its scratch folder.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "host_process.h"

namespace fs = std::filesystem;

namespace {

// What the host wrote, standard output and standard error in one, and how it ended.
struct LimitedRun {
  int Status = -1;
  std::string Output;
};

// Runs mxhost with ARGS, its files no larger than `fileLimit` bytes when that is not 0 (a write
// beyond it fails as a write to a full disk does, once the host ignores the signal it brings),
// its temporary folder `temporary`.
LimitedRun RunHostLimited(const std::vector<std::string>& args, rlim_t fileLimit,
                          const fs::path& temporary) {
  int out[2];
  if (pipe(out) != 0) return {};
  const std::string host = HostProgram().string();
  std::vector<char*> argv = {const_cast<char*>(host.c_str())};
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(out[1], 1);
    dup2(out[1], 2);
    close(out[0]);
    close(out[1]);
    setenv("TMPDIR", temporary.c_str(), 1);
    if (fileLimit != 0) {
      const rlimit limit{fileLimit, fileLimit};
      setrlimit(RLIMIT_FSIZE, &limit);
    }
    execv(host.c_str(), argv.data());
    _exit(127);
  }
  close(out[1]);
  LimitedRun run;
  char buffer[4096];
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) run.Output.append(buffer, n);
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return run;
}

// The folders of one case: the content copy and the user's own profile beside it.
struct Folders {
  fs::path Content;
  fs::path Profile;
};

struct FaultCase {
  const char* Name;
  // Puts the fault into the folders.
  std::function<void(const Folders&)> Fault;
  // What the run must say about it.
  const char* Report;
  // Whether the run uses the user's own profile (--profile), and the size beyond which no file
  // may grow (0: no limit).
  bool OwnProfile = false;
  rlim_t FileLimit = 0;
};
void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.Name; }

constexpr fs::perms kWrite =
    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;

void Truncate(const fs::path& file, std::uintmax_t size) { fs::resize_file(file, size); }

const FaultCase kFaults[] = {
    {"MissingBitmap", [](const Folders& f) { fs::remove(f.Content / "bitmaps/00i10.bmp"); },
     "bitmaps/00i10.bmp: missing: the dialogs' Cancel button would be blank"},
    {"DamagedBitmap", [](const Folders& f) { Truncate(f.Content / "bitmaps/00i10.bmp", 100); },
     "bitmaps/00i10.bmp: cannot be read (pixel data missing or cut short)"},
    {"MissingPack",
     [](const Folders& f) {
       fs::remove(f.Content / "media/media.pak");
       fs::remove(f.Content / "media/catalog.txt");
     },
     "media/media.pak: missing: no media item can be shown"},
    {"DamagedPack", [](const Folders& f) { Truncate(f.Content / "media/media.pak", 50); },
     "media/media.pak: damaged"},
    {"MissingIndexFile", [](const Folders& f) { fs::remove(f.Content / "timeline/world.tmx"); },
     "the world timeline's index file timeline/world.tmx (Timeline/WORLDTMX) cannot be read"},
    {"DamagedIndexFile", [](const Folders& f) { Truncate(f.Content / "timeline/world.tmx", 30); },
     "timeline/world.tmx (Timeline/WORLDTMX) is damaged"},
    {"ProfileCutShort", [](const Folders& f) { Truncate(f.Content / "profile.ini", 300); },
     "profile.ini: Timeline/WORLDTMX names no index file"},
    {"ProfileThatMayNotBeWritten",
     [](const Folders& f) { fs::permissions(f.Profile, kWrite, fs::perm_options::remove); },
     "The profile could not be written and keeps its old values: may not write", true},
    {"HeaderThatIsAFolder",
     [](const Folders& f) {
       fs::remove(f.Content / "headers/encyclopedia.hdr");
       fs::create_directory(f.Content / "headers/encyclopedia.hdr");
     },
     "The print header file \"headers/encyclopedia.hdr\" of \"Danube\" is a folder:"},
    {"DiskFullWhileTheProfileIsWritten", [](const Folders&) {},
     "The profile could not be written and keeps its old values: cannot write", true, 1000},
    {"DiskFullWhileThePrintJobIsWritten", [](const Folders&) {}, "Danube-1.txt (File too large)\"",
     true, 1000},
    // The job's text fits, its PDF does not: the print failed, and the status line says so.
    {"DiskFullWhileThePrintJobsPdfIsWritten", [](const Folders&) {},
     "Danube-1.pdf (File too large)\"", false, 8000},
    {"PrintFolderThatIsAFile",
     [](const Folders& f) { WriteFile(f.Content.parent_path() / "print", "a file\n"); },
     "status \"Could not print: cannot write "},
    // The header, made longer than the profile, fits as it is (3190 of 3200 bytes) but not
    // with the name.
    {"DiskFullWhileTheHeaderIsWritten",
     [](const Folders& f) {
       const fs::path file = f.Content / "headers/encyclopedia.hdr";
       const std::string text = ReadFile(file);
       WriteFile(file, text + std::string(3190 - text.size() - 1, '-') + "\n");
     },
     "The print header could not be written: cannot write", false, 3200},
};

class FaultInjection : public ::testing::TestWithParam<FaultCase> {
 protected:
  void SetUp() override {
    fs::copy(MX_CONTENT_DIR, Content, fs::copy_options::recursive);
    fs::copy_file(Content / "profile.ini", Profile);
  }

  ScratchFolder Folder;
  const fs::path Content = Folder / "content";
  const fs::path Profile = Folder / "own.ini";
};

TEST_P(FaultInjection, IsReportedAndTheRunEndsNormallyKeepingTheOldFiles) {
  const FaultCase& c = GetParam();
  c.Fault({Content, Profile});
  const std::string header = ReadFile(Content / "headers/encyclopedia.hdr");
  const std::string profile = ReadFile(Profile);
  WriteFile(Folder / "run.scn",
            "call article \"name=Danube\"\n"
            "call timeline \"seqnum=1\"\n"
            "call picture \"id=danube-delta md=PIC viewer=5\" as w\n"
            "call printdlg \"ArticleMedia=$w\"\n"
            "type \"Ann Example of the Long Name\"\n"
            "key VK_RETURN\n"
            "echo done\n");
  std::vector<std::string> args = {
      "run",       (Folder / "run.scn").string(),
      "--module",  (fs::path(MX_LIB_DIR) / "libarticlemedia.so").string(),
      "--content", Content.string(),
      "--print",   (Folder / "print").string()};
  if (c.OwnProfile) args.insert(args.end(), {"--profile", Profile.string()});
  fs::create_directory(Folder / "tmp");
  const LimitedRun run = RunHostLimited(args, c.FileLimit, Folder / "tmp");
  EXPECT_EQ(run.Status, 0) << run.Output;
  EXPECT_NE(run.Output.find("\ndone\n"), std::string::npos) << "the whole scenario ran";
  EXPECT_NE(run.Output.find(c.Report), std::string::npos) << c.Report << "\n" << run.Output;
  EXPECT_EQ(ReadFile(Profile), profile) << "the own profile is never lost or half written";
  EXPECT_EQ(ReadFile(Content / "headers/encyclopedia.hdr"), header) << "the content is kept";
  EXPECT_TRUE(fs::is_empty(Folder / "tmp")) << "the scratch folder goes";
}

INSTANTIATE_TEST_SUITE_P(OneFaultEach, FaultInjection, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
