/*
 * Checks that only regular files are opened and read, and that a refusal gives its reason. One
 * parameterised test runs through the kinds of path that must be refused, both by
 * RegularFile::Open and by ReadRegularFile. The other tests cover reading: a whole file, a link to
 * it, and a size limit that is tested on opening and again while the bytes come in.
 */
#include "base/regular_file.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "support/scratch_folder.h"

namespace {

// One path to refuse: Make creates the thing in the scratch folder and returns its path, and Why
// is the exact reason, without the path.
struct RefusedCase {
  const char* Name;
  std::function<std::string(const ScratchFolder&)> Make;  // the path to open
  std::uint64_t Limit;
  const char* Why;
};

void PrintTo(const RefusedCase& refused, std::ostream* out) { *out << refused.Name; }

// Leaves a socket's entry in the folder: bind creates it, and closing the descriptor does not
// remove it.
std::string MakeSocket(const ScratchFolder& folder) {
  const std::string path = folder.File("socket");
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The address starts as zeros and the copy stops one byte short, so the path stays terminated.
  path.copy(address.sun_path, sizeof address.sun_path - 1);
  ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
  ::close(fd);
  return path;
}

class RefusedFile : public testing::TestWithParam<RefusedCase> {};

// Each is refused at once with its reason, before anything is read: a FIFO with no writer and a
// device that never ends would otherwise block or read without end.
TEST_P(RefusedFile, IsRefusedWithItsReason) {
  ScratchFolder folder;
  const std::string path = GetParam().Make(folder);
  base::RegularFile file = base::RegularFile::Open(path, GetParam().Limit);
  EXPECT_FALSE(file.IsOpen());
  EXPECT_EQ(file.Problem(), GetParam().Why);
  std::string problem;
  EXPECT_FALSE(base::ReadRegularFile(path, problem, GetParam().Limit));
  // The one-call form puts the path before the reason, whereas Problem() gives the reason alone.
  EXPECT_EQ(problem, path + ": " + GetParam().Why);
}

// A path below a plain file is reported like a missing one, although the system gives a different
// error for it. In TooLarge, five bytes meet a limit of four, and the message names both.
INSTANTIATE_TEST_SUITE_P(
    Kinds, RefusedFile,
    testing::Values(
        RefusedCase{"Missing", [](const ScratchFolder& f) { return f.File("none"); },
                    base::kNoSizeLimit, "does not exist"},
        RefusedCase{"BelowAFile",
                    [](const ScratchFolder& f) { return f.Write("plain", "x") + "/below"; },
                    base::kNoSizeLimit, "does not exist"},
        RefusedCase{"Folder",
                    [](const ScratchFolder& f) {
                      std::filesystem::create_directory(f.File("folder"));
                      return f.File("folder");
                    },
                    base::kNoSizeLimit, "is a folder"},
        RefusedCase{"Fifo",
                    [](const ScratchFolder& f) {
                      ::mkfifo(f.File("fifo").c_str(), 0600);
                      return f.File("fifo");
                    },
                    base::kNoSizeLimit, "is a FIFO"},
        RefusedCase{"Device", [](const ScratchFolder&) { return std::string("/dev/zero"); },
                    base::kNoSizeLimit, "is a device"},
        RefusedCase{"Socket", MakeSocket, base::kNoSizeLimit, "is a socket"},
        RefusedCase{"TooLarge", [](const ScratchFolder& f) { return f.Write("big", "12345"); }, 4,
                    "is too large (5 bytes; at most 4)"}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.Name); });

TEST(RegularFile, ReadsARegularFileWholeAndThroughALink) {
  ScratchFolder folder;
  // The marker "end" after 200000 other bytes shows that the tail of a long file arrives too.
  const std::string text(200000, 'a');
  folder.Write("file", text + "end");
  std::filesystem::create_symlink(folder.File("file"), folder.File("link"));
  std::string problem;
  EXPECT_EQ(base::ReadRegularFile(folder.File("link"), problem), text + "end");
  EXPECT_EQ(problem, "");
  // The limit equals the size, 200003 bytes, and the file still opens: the limit itself is
  // allowed.
  base::RegularFile file = base::RegularFile::Open(folder.File("file"), text.size() + 3);
  ASSERT_TRUE(file.IsOpen());
  EXPECT_EQ(file.Size(), text.size() + 3);
  EXPECT_EQ(file.ReadAll()->size(), text.size() + 3);
}

TEST(RegularFile, AFileThatGrowsPastItsLimitWhileReadIsRefused) {
  ScratchFolder folder;
  folder.Write("file", "1234");
  base::RegularFile file = base::RegularFile::Open(folder.File("file"), 6);
  ASSERT_TRUE(file.IsOpen());
  // Four bytes passed the limit of six on opening; now the open file has ten. ReadAll must
  // therefore watch the limit itself and not rely on the size seen earlier. Its message says "more
  // than 6" and names no total.
  folder.Write("file", "1234567890");
  EXPECT_FALSE(file.ReadAll());
  EXPECT_EQ(file.Problem(), "is too large (more than 6 bytes)");
}

}  // namespace
