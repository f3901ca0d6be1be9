/*
 * Checks reading and writing a profile of sections and key lines through ZProfile. The fixture
 * writes a known profile into a scratch folder, points ZProfile at it and captures the trace; the
 * tests then read values back or compare the whole file after a Set. A refused or failed Set shows
 * in its false result, in a traced error report and in a file that keeps its old text. The profile
 * path is static state shared by all accessors, so the fixture clears it at the end.
 */
#include "settings/profile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "support/scratch_folder.h"
#include "trace_capture.h"

namespace {

// UserName stands in both blocks of the section, and the first must win; Late stands in the second
// alone, so a search that stops after one block would miss it. Several tests compare the file with
// this text, and the expected text in the rewriting test repeats its lines, so change them
// together.
constexpr const char* kProfile =
    "; The application profile\n"
    "[Global Config]\n"
    "UserName = Ada Lovelace\n"
    "AdjustFontHeight=1\n"
    "Empty=\n"
    "Padded=\"  two blanks  \"\n"
    "\n"
    "[Timeline]\n"
    "WORLDTMX=%DISC%/timeline/world.tmx\n"
    "MEDMENUDBSHOW=Usa=<(US)> World=<(World)>\n"
    "# the second block of a section continues it\n"
    "[global config]\n"
    "Late=second block\n"
    "UserName=not this one\n";

// The members are built before the constructor body and destroyed after the destructor body, so
// the trace is captured from the start and the path is cleared while the scratch folder still
// exists.
class ProfileTest : public ::testing::Test {
 protected:
  ProfileTest() {
    Path = Scratch.Write("profile.ini", kProfile);
    ZProfile::SetProfilePath(Path);
  }
  ~ProfileTest() override { ZProfile::SetProfilePath(""); }

  // Returns a copy, because the accessor is a temporary that is gone when this function returns,
  // and its texts are relied on just while it lives.
  std::string Get(const char* section, const char* key, const char* defaultValue = "(default)") {
    return ZProfile().Get(section, key, defaultValue);
  }
  // Looks for a line that begins with "report " and names ZProfile::Set, so the "profile-set" line
  // of a successful Set does not count. The rfind from position 0 matches at the start of the line
  // alone.
  bool ReportedError() const {
    for (const std::string& line : Trace.Lines) {
      if (line.rfind("report ", 0) == 0 && line.find("where=\"ZProfile::Set\"") != line.npos) {
        return true;
      }
    }
    return false;
  }

  ScratchFolder Scratch;
  std::string Path;
  TraceCapture Trace;
};

TEST_F(ProfileTest, GetFindsValuesWithoutRegardToCaseOrGivesTheDefault) {
  // The last row asks for the text of the comment line, which must not be taken for a key. The row
  // before it shows that a key of one section is not found through another.
  const struct {
    const char* section;
    const char* key;
    const char* expected;
  } cases[] = {
      {"Global Config", "UserName", "Ada Lovelace"},
      {"GLOBAL CONFIG", "username", "Ada Lovelace"},
      {"global config", "Late", "second block"},
      {"Timeline", "MEDMENUDBSHOW", "Usa=<(US)> World=<(World)>"},
      {"Timeline", "WorldTmx", "%DISC%/timeline/world.tmx"},
      {"Global Config", "Empty", ""},
      {"Global Config", "Padded", "  two blanks  "},
      {"Global Config", "Missing", "(default)"},
      {"Missing", "UserName", "(default)"},
      {"Timeline", "UserName", "(default)"},
      {"Global Config", "The application profile", "(default)"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Get(c.section, c.key), c.expected) << c.section << " / " << c.key;
  }
  // A null default comes back as an empty text; EXPECT_STREQ would tell a null pointer from "".
  EXPECT_STREQ(ZProfile().Get("Missing", "Key", nullptr), "");
  ZProfile::SetProfilePath("");
  EXPECT_EQ(Get("Global Config", "UserName"), "(default)");
}

TEST_F(ProfileTest, TextsFromGetStayValidWhileTheAccessorLives) {
  // Both texts come from one accessor, so the second Get must leave the text behind the first
  // pointer alone.
  const ZProfile profile;
  const char* first = profile.Get("Global Config", "UserName", "");
  const char* second = profile.Get("Global Config", "Late", "");
  EXPECT_STREQ(first, "Ada Lovelace");
  EXPECT_STREQ(second, "second block");
}

TEST_F(ProfileTest, GetBoolReadsWordsAndNumbers) {
  // Where the two result columns differ, the stored text is neither a known word nor a whole
  // number and the default decides: "1x" gives 0 with default 0 and 1 with default 1. Any other
  // number than zero is true, "-1" included.
  const struct {
    const char* stored;
    int withDefault0;
    int withDefault1;
  } cases[] = {{"1", 1, 1},     {"true", 1, 1}, {"Yes", 1, 1},   {"ON", 1, 1}, {"7", 1, 1},
               {"-1", 1, 1},    {"0", 0, 0},    {"false", 0, 0}, {"NO", 0, 0}, {"off", 0, 0},
               {"maybe", 0, 1}, {"", 0, 1},     {"1x", 0, 1}};
  for (const auto& c : cases) {
    // The profile has no DevParm section at first, so the first pass adds it and later passes
    // replace the value.
    ASSERT_TRUE(ZProfile().SetWithoutTrace("DevParm", "Switch", c.stored));
    EXPECT_EQ(ZProfile().GetBool("DevParm", "Switch", 0), c.withDefault0) << c.stored;
    EXPECT_EQ(ZProfile().GetBool("DevParm", "Switch", 1), c.withDefault1) << c.stored;
  }
  EXPECT_EQ(ZProfile().GetBool("DevParm", "Missing", 1), 1);
}

TEST_F(ProfileTest, SetRewritesOneLineAndKeepsEveryOtherLineInOrder) {
  ZProfile profile;
  // The names match in any case, but the line keeps the file's own spelling and the blanks around
  // its equals sign. Of the two UserName lines, the first changes, the one that Get reads.
  ASSERT_TRUE(profile.Set("global config", "USERNAME", "Grace Hopper"));
  // A new key goes behind the last key line of its section, ahead of the comment that follows.
  ASSERT_TRUE(profile.Set("Timeline", "USTIMETMX", "us.tmx"));
  // A new section goes to the end of the file, behind a blank line.
  ASSERT_TRUE(profile.Set("Printdlg", "Action", "printdlg"));
  EXPECT_EQ(ReadText(Scratch / "profile.ini"),
            "; The application profile\n"
            "[Global Config]\n"
            "UserName = Grace Hopper\n"
            "AdjustFontHeight=1\n"
            "Empty=\n"
            "Padded=\"  two blanks  \"\n"
            "\n"
            "[Timeline]\n"
            "WORLDTMX=%DISC%/timeline/world.tmx\n"
            "MEDMENUDBSHOW=Usa=<(US)> World=<(World)>\n"
            "USTIMETMX=us.tmx\n"
            "# the second block of a section continues it\n"
            "[global config]\n"
            "Late=second block\n"
            "UserName=not this one\n"
            "\n"
            "[Printdlg]\n"
            "Action=printdlg\n");
  EXPECT_EQ(Get("Global Config", "UserName"), "Grace Hopper");
  EXPECT_EQ(FolderListing(Scratch.Folder()), "profile.ini");
}

TEST_F(ProfileTest, SetTracesTheValueAndSetWithoutTraceDoesNot) {
  ASSERT_TRUE(ZProfile().Set("Global Config", "UserName", "A \"quoted\" name"));
  ASSERT_TRUE(ZProfile().SetWithoutTrace("Global Config", "UserName", "Quiet"));
  // Comparing the whole list proves both halves: the quotes are escaped in the one line from Set,
  // and SetWithoutTrace adds none.
  EXPECT_EQ(Trace.Lines, std::vector<std::string>{
                             R"(profile-set "Global Config" "UserName" "A \"quoted\" name")"});
  EXPECT_EQ(Get("Global Config", "UserName"), "Quiet");
}

TEST_F(ProfileTest, ValuesReadBackExactlyAsStored) {
  // These values would change if written bare or read carelessly: blanks at the ends, quotes, and
  // marks that start a comment or a section elsewhere. Each pass overwrites the value before it,
  // so leftovers would show as well.
  for (const char* value : {"", " leading", "trailing ", "\"quoted\"", "\"", "a\"b",
                            "x=1; [not a section]", "C:\\disc\\new", "\t"}) {
    ASSERT_TRUE(ZProfile().Set("Global Config", "UserName", value)) << value;
    EXPECT_EQ(Get("Global Config", "UserName"), value);
  }
}

TEST_F(ProfileTest, CannotInjectLinesThroughValuesOrNames) {
  // Line breaks are refused in values and names alike. A key with an equals sign is refused too,
  // since "Centroid=1" with the value "x" would be written as "Centroid=1=x" and read back as the
  // key Centroid.
  const struct {
    const char* section;
    const char* key;
    const char* value;
  } cases[] = {{"Global Config", "UserName", "Eve\n[DevParm]\nCentroid=1"},
               {"Global Config", "UserName", "Eve\rCentroid=1"},
               {"Global Config", "User\nName", "x"},
               {"Global Config", "Centroid=1", "x"},
               {"Global Config", "", "x"},
               {"DevParm]\n[Global Config", "UserName", "x"},
               {nullptr, "UserName", "x"}};
  for (const auto& c : cases) {
    // Without this, the report from an earlier row would satisfy the check for this one.
    Trace.Lines.clear();
    EXPECT_FALSE(ZProfile().Set(c.section, c.key, c.value)) << c.value;
    EXPECT_TRUE(ReportedError());
    EXPECT_EQ(ReadText(Scratch / "profile.ini"), kProfile);
  }
  EXPECT_EQ(ZProfile().GetBool("DevParm", "Centroid", 0), 0);
}

// Lowers the limit on the size of files this process writes, as a full disk would.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    // By default SIGXFSZ ends the process; with the signal ignored, a write past the limit fails
    // with an error that the code under test can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &Saved);
    rlimit lowered = Saved;
    // Lowering the soft limit alone lets the destructor raise it again; an ordinary process can't
    // raise a lowered hard limit.
    lowered.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &lowered);
  }
  ~FileSizeLimit() {
    // The limit is lifted before the signal gets its default action back, so no write in between
    // can end the process.
    setrlimit(RLIMIT_FSIZE, &Saved);
    std::signal(SIGXFSZ, SIG_DFL);
  }
  // A copy would restore the limit a second time, perhaps while another object still needs it
  // lowered.
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit Saved;
};

TEST_F(ProfileTest, FailedWriteIsReportedAndKeepsTheOldFile) {
  {
    // The profile is longer than 100 bytes, its Padded line crossing that mark, so the new text
    // can't be written in full. The block ends the limit before the checks run.
    const FileSizeLimit full(100);
    EXPECT_FALSE(ZProfile().Set("Global Config", "UserName", "Grace Hopper"));
  }
  EXPECT_TRUE(ReportedError());
  EXPECT_EQ(ReadText(Scratch / "profile.ini"), kProfile);
  EXPECT_EQ(FolderListing(Scratch.Folder()), "profile.ini");
  EXPECT_EQ(Get("Global Config", "UserName"), "Ada Lovelace");

  Trace.Lines.clear();
  // Here the folder itself is missing, so there is no place to write a new file.
  ZProfile::SetProfilePath(Scratch.File("no such folder/profile.ini"));
  EXPECT_FALSE(ZProfile().Set("Global Config", "UserName", "x"));
  EXPECT_TRUE(ReportedError());
}

TEST_F(ProfileTest, SetMakesAMissingProfileAndKeepsWindowsLineEnds) {
  ZProfile::SetProfilePath(Scratch.File("new.ini"));
  ASSERT_TRUE(ZProfile().Set("Global Config", "UserName", "Ada"));
  EXPECT_EQ(ReadText(Scratch / "new.ini"), "[Global Config]\nUserName=Ada\n");

  // Added lines take the line ends of the file, including the blank line ahead of the new section.
  Scratch.Write("crlf.ini", "[Copydlg]\r\nAction=copydlg\r\n");
  ZProfile::SetProfilePath(Scratch.File("crlf.ini"));
  ASSERT_TRUE(ZProfile().Set("copydlg", "action", "copy"));
  ASSERT_TRUE(ZProfile().Set("Copydlg", "Extra", "1"));
  ASSERT_TRUE(ZProfile().Set("Printdlg", "Action", "printdlg"));
  EXPECT_EQ(ReadText(Scratch / "crlf.ini"),
            "[Copydlg]\r\nAction=copy\r\nExtra=1\r\n\r\n[Printdlg]\r\nAction=printdlg\r\n");
}

// A profile named through a symbolic link: the file behind the link gets the new text, beside
// itself, and the link stays a link.
TEST_F(ProfileTest, SetWritesTheFileThatALinkLeadsTo) {
  // The real file gets a folder of its own, so the listing below shows whether anything was left
  // beside it.
  const ScratchFolder elsewhere;
  const std::string real = elsewhere.Write("real.ini", kProfile);
  std::filesystem::remove(Path);
  std::filesystem::create_symlink(real, Path);
  ASSERT_TRUE(ZProfile().Set("Global Config", "UserName", "Grace Hopper"));
  EXPECT_TRUE(std::filesystem::is_symlink(Path));
  EXPECT_EQ(std::filesystem::read_symlink(Path), real);
  EXPECT_NE(ReadText(elsewhere / "real.ini").find("UserName = Grace Hopper\n"), std::string::npos);
  EXPECT_EQ(FolderListing(elsewhere.Folder()), "real.ini") << "no temporary file is left beside it";
  EXPECT_EQ(Get("Global Config", "UserName"), "Grace Hopper");

  std::filesystem::remove(Path);
  // A plain missing profile is made by Set, but a link to a missing file is an error and its
  // target is not made.
  std::filesystem::create_symlink(elsewhere.File("gone.ini"), Path);
  EXPECT_FALSE(ZProfile().Set("Global Config", "UserName", "x")) << "a link that leads nowhere";
  EXPECT_TRUE(ReportedError());
  EXPECT_TRUE(std::filesystem::is_symlink(Path));
  EXPECT_FALSE(std::filesystem::exists(elsewhere.File("gone.ini")));
}

// A profile without write permission keeps its text, whoever runs the program: the superuser,
// whom the system lets write it, is held to the owner's choice as well.
TEST_F(ProfileTest, SetLeavesAProfileThatMayNotBeWrittenAsItWas) {
  namespace fs = std::filesystem;
  fs::permissions(Path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_FALSE(ZProfile().Set("Global Config", "UserName", "Grace Hopper"));
  EXPECT_TRUE(ReportedError());
  EXPECT_EQ(ReadText(Scratch / "profile.ini"), kProfile);
  EXPECT_EQ(FolderListing(Scratch.Folder()), "profile.ini");
  // The refused write must leave the permissions as they were too, not just the text.
  EXPECT_EQ(fs::status(Path).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

  fs::permissions(Path, fs::perms::owner_write, fs::perm_options::add);
  EXPECT_TRUE(ZProfile().Set("Global Config", "UserName", "Grace Hopper")) << "writable again";
}

// A write cut short (a crash, a signal) leaves its temporary file; the next write removes it,
// and only the temporaries of that file.
TEST_F(ProfileTest, SetRemovesTemporariesThatAWriteCutShortLeft) {
  // This name carries the profile's own name and six characters after ".tmp-", and it must go. The
  // next has four characters there and the third belongs to another file, so both must stay.
  Scratch.Write("profile.ini.tmp-a1B2c3", "[Global Config]\nUserName=half");
  Scratch.Write("profile.ini.tmp-keep", "not a temporary of ours");
  Scratch.Write("other.ini.tmp-a1B2c3", "another file's");
  ASSERT_TRUE(ZProfile().Set("Global Config", "UserName", "Grace Hopper"));
  EXPECT_EQ(FolderListing(Scratch.Folder()),
            "other.ini.tmp-a1B2c3 profile.ini profile.ini.tmp-keep");
}

}  // namespace
