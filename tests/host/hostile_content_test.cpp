// The host over content folders that try to lead it elsewhere, and runs that are ended by a
// signal: nothing outside the content folder is read through its links, and an interrupted run
// leaves no scratch folder behind.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "host_process.h"
#include "support/command_output.h"
#include "support/scratch_folder.h"
#include "support/shell_quoted.h"

namespace fs = std::filesystem;

namespace {

fs::path RealModule() { return fs::path(MX_LIB_DIR) / "libarticlemedia.so"; }

// Every line of the run, standard output and standard error, joined.
std::string Everything(const HostRun& run) { return Joined(run.Lines) + run.Errors; }

// A content folder whose article, print header and picture are links to files outside it, and
// whose media folder holds links that fan out to the folder above, over and over.
class HostileContent : public ::testing::Test {
 protected:
  // The content is copied first, since the links are then put in among its files and two of them
  // take the place of a copied file.
  void SetUp() override {
    fs::copy(MX_CONTENT_DIR, Content, fs::copy_options::recursive);
    fs::create_directories(Outside);
    WriteFile(Outside / "secret.art",
              "Name: Secret\nNumber: 900\nTitle: Secret article\n\n[text]\nSECRET ARTICLE TEXT\n");
    WriteFile(Outside / "encyclopedia.hdr", "SECRET HEADER\nsecond\nthird\n");
    // The target outside is a true copy of the picture, so a refusal can only come from where the
    // link leads, not from a missing or broken file.
    fs::copy_file(Content / "pictures/danube-delta.bmp", Outside / "danube-delta.bmp");
    fs::create_symlink(Outside / "secret.art", Content / "articles/secret.art");
    Relink(Content / "headers/encyclopedia.hdr", Outside / "encyclopedia.hdr");
    Relink(Content / "pictures/danube-delta.bmp", Outside / "danube-delta.bmp");
    // Each link leads from media back to the content folder, which holds media again. A walk that
    // followed them would meet 8 ways at the first level, 64 at the second, and so on.
    for (int i = 0; i < 8; ++i)
      fs::create_symlink("..", Content / "media" / ("up" + std::to_string(i)));
  }

  static void Relink(const fs::path& file, const fs::path& target) {
    // create_symlink throws when the name is taken, so the copied file has to go first.
    fs::remove(file);
    fs::create_symlink(target, file);
  }

  HostRun Run(const std::string& script) {
    WriteFile(Folder / "run.scn", script);
    // RunHost is called directly because RunScenario would put the test module first; this run
    // needs the real article module, the altered content and a print folder of its own.
    return RunHost({"run", (Folder / "run.scn").string(), "--module", RealModule().string(),
                    "--content", Content.string(), "--print", (Folder / "print").string()});
  }

  ScratchFolder Folder;
  const fs::path Content = Folder / "content";
  const fs::path Outside = Folder / "outside";
};

// The script tries the linked article by name, then copies and prints an article of the folder
// itself, so that the linked picture and the linked header are each asked for.
TEST_F(HostileContent, NothingIsReadThroughALinkThatLeadsOutOfTheFolder) {
  const HostRun run =
      Run("call article \"name=Secret\" as secret\n"
          "call copydlg \"ArticleMedia=$secret\"\n"
          "key VK_RETURN\n"
          "call article \"name=Danube\" as w\n"
          "call copydlg \"ArticleMedia=$w\"\n"
          "key VK_RETURN\n"
          "call printdlg \"ArticleMedia=$w\"\n"
          "type \"Ann\"\n"
          "key VK_RETURN\n");
  const std::string all = Everything(run);
  EXPECT_EQ(run.Status, 0) << all;
  // The search is for capitals: they stand in the article's text and in the header, while the name
  // "Secret" and the path secret.art may appear in the trace without failing the test.
  EXPECT_EQ(all.find("SECRET"), std::string::npos) << all;
  EXPECT_NE(all.find("articles/secret.art: leads out of the content folder"), std::string::npos)
      << "the host's check names the article";
  for (const std::string refused : {"headers/encyclopedia.hdr", "pictures/danube-delta.bmp"}) {
    const std::string report = "report \"" + refused + " leads out of the content folder, to " +
                               (Outside / fs::path(refused).filename()).string() +
                               ": it is not read\"";
    EXPECT_TRUE(std::any_of(run.Lines.begin(), run.Lines.end(),
                            [&](const std::string& line) { return line.starts_with(report); }))
        << report << "\n"
        << Joined(run.Lines);
  }
  ASSERT_TRUE(fs::exists(Folder / "print/Danube-1.txt"));
  const std::string job = ReadFile(Folder / "print/Danube-1.txt");
  EXPECT_TRUE(job.starts_with("The Danube\n")) << "printed without the refused header:\n" << job;
  // The header outside is also unchanged, so nothing was written through the link either.
  EXPECT_EQ(ReadFile(Outside / "encyclopedia.hdr"), "SECRET HEADER\nsecond\nthird\n");
  for (int i = 0; i < 8; ++i) {
    EXPECT_TRUE(fs::is_symlink(Content / "media" / ("up" + std::to_string(i))))
        << "the links that fan out are left as they are, never walked";
  }
}

// A child mxhost reading its scenario from a pipe, so that the test says when it is ended.
class RunningHost {
 public:
  // If a pipe cannot be made, Pid stays -1 and both streams stay null, which RunAndWait answers
  // with false.
  RunningHost(const fs::path& temp) {
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) return;
    Pid = fork();
    if (Pid == 0) {
      dup2(in[0], 0);
      dup2(out[1], 1);
      // The child gives up the test's ends of the pipes; holding the write end of its own input
      // would keep it from ever seeing that input end.
      close(in[1]);
      close(out[0]);
      setenv("TMPDIR", temp.c_str(), 1);
      const std::string host = HostProgram().string();
      const std::string module = RealModule().string();
      execl(host.c_str(), host.c_str(), "run", "-", "--module", module.c_str(),
            static_cast<char*>(nullptr));
      // Reached only when execl fails. _exit leaves without running the test program's exit
      // handlers or flushing its buffers a second time.
      _exit(127);
    }
    // Once the test has closed its copy of the child's output end, reading stops when the child
    // ends instead of waiting for good.
    close(in[0]);
    close(out[1]);
    Script = fdopen(in[1], "w");
    Trace = fdopen(out[0], "r");
  }
  // Closes the pipes, then kills and reaps a child that EndWith has not already waited for, so a
  // failed assertion leaves no process behind.
  ~RunningHost() {
    if (Script) std::fclose(Script);
    if (Trace) std::fclose(Trace);
    if (Pid > 0 && !Waited) {
      kill(Pid, SIGKILL);
      waitpid(Pid, nullptr, 0);
    }
  }
  RunningHost(const RunningHost&) = delete;
  RunningHost& operator=(const RunningHost&) = delete;

  // Runs the scenario line and waits until the host has echoed `mark` after it.
  bool RunAndWait(const std::string& line, const std::string& mark) {
    if (!Script || !Trace) return false;
    std::fprintf(Script, "%s\necho %s\n", line.c_str(), mark.c_str());
    // A stream on a pipe is buffered, so without the flush the child would wait for the line while
    // the test waits for the mark.
    std::fflush(Script);
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, Trace)) {
      if (std::string(buffer) == mark + "\n") return true;
    }
    return false;
  }
  // Sends the signal and waits for the host to end; its wait status.
  int EndWith(int signal) {
    // Call this only after RunAndWait has returned true: with no child Pid is -1, and kill would
    // then signal every process it may.
    kill(Pid, signal);
    int status = 0;
    waitpid(Pid, &status, 0);
    // The process id may be given to another process once it is reaped, so the destructor must not
    // signal it again.
    Waited = true;
    return status;
  }

 private:
  pid_t Pid = -1;
  bool Waited = false;
  std::FILE* Script = nullptr;
  std::FILE* Trace = nullptr;
};

// Looks only at the direct entries of the folder, so the test's own folder, whose name also starts
// with "mxhost-", is not counted.
std::vector<fs::path> ScratchFolders(const fs::path& temp) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(temp)) {
    if (entry.path().filename().string().starts_with("mxhost-")) found.push_back(entry.path());
  }
  return found;
}

class InterruptedRun : public ::testing::TestWithParam<int> {};

TEST_P(InterruptedRun, RemovesItsScratchFolderAndEndsByTheSignal) {
  const ScratchFolder temp;
  RunningHost host(temp.Folder());
  ASSERT_TRUE(
      host.RunAndWait("call article \"name=Danube\" as w\ncall printdlg \"ArticleMedia=$w\"\n"
                      "type \"Ann\"\nkey VK_RETURN",
                      "printed"));
  const std::vector<fs::path> scratch = ScratchFolders(temp.Folder());
  ASSERT_EQ(scratch.size(), 1u);
  EXPECT_TRUE(fs::exists(scratch.front() / "profile.ini"));
  EXPECT_TRUE(fs::exists(scratch.front() / "print"));
  const int status = host.EndWith(GetParam());
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == GetParam()) << "status " << status;
  EXPECT_TRUE(ScratchFolders(temp.Folder()).empty()) << scratch.front();
}

// A signal while the reader's own profile is replaced: strace delivers SIGTERM as the new text is
// flushed to the temporary file beside the profile (the run's first fsync).
TEST(InterruptedProfileWrite, LeavesTheProfileWholeAndNoTemporaryBesideIt) {
  const ScratchFolder folder;
  const fs::path profile = folder / "own.ini";
  const fs::path temp = folder / "tmp";
  fs::copy_file(fs::path(MX_CONTENT_DIR) / "profile.ini", profile);
  fs::create_directory(temp);
  WriteFile(folder / "set.scn", "profile \"Global Config\" UserName Ann\n");
  const std::string before = ReadFile(profile);
  const std::optional<CommandResult> run = RunCommand(
      "TMPDIR=" + ShellQuoted(temp.string()) +
      " strace -f -o /dev/null -e trace=fsync -e inject=fsync:signal=SIGTERM:when=1 " +
      ShellQuoted(HostProgram().string()) + " run " + ShellQuoted((folder / "set.scn").string()) +
      " --module " + ShellQuoted(TestModule().string()) + " --profile " +
      ShellQuoted(profile.string()) + " 2>&1");
  ASSERT_TRUE(run);
  if (run->Status != 128 + SIGTERM && run->Out.find("strace") != std::string::npos)
    GTEST_SKIP() << "strace cannot run the host here: " << run->Out;
  EXPECT_EQ(run->Status, 128 + SIGTERM) << run->Out;
  EXPECT_EQ(FolderListing(folder.Folder()), "own.ini set.scn tmp");
  EXPECT_EQ(ReadFile(profile), before);
  EXPECT_TRUE(fs::is_empty(temp)) << "the scratch folder goes too";
}

INSTANTIATE_TEST_SUITE_P(Signals, InterruptedRun, ::testing::Values(SIGINT, SIGTERM),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return info.param == SIGINT ? std::string("Interrupt")
                                                       : std::string("Terminate");
                         });

// Music played in a run that a signal ends leaves nothing in the temporary folder: it is
// rendered as it plays, into no file.
class InterruptedMusic : public ::testing::TestWithParam<int> {};

TEST_P(InterruptedMusic, LeavesNothingInTheTemporaryFolder) {
  const ScratchFolder temp;
  RunningHost host(temp.Folder());
  ASSERT_TRUE(
      host.RunAndWait("call midiaudio \"id=haydn-minuet md=MIDI viewer=5\" as w\npump", "played"));
  const int status = host.EndWith(GetParam());
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == GetParam()) << "status " << status;
  EXPECT_EQ(FolderListing(temp.Folder()), "");
}

INSTANTIATE_TEST_SUITE_P(Signals, InterruptedMusic, ::testing::Values(SIGINT, SIGTERM, SIGHUP),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::string(info.param == SIGINT    ? "Interrupt"
                                              : info.param == SIGTERM ? "Terminate"
                                                                      : "HangUp");
                         });

}  // namespace
