// mxcontent run as its users run it: on a text list or a catalogue, into a file, with its exit
// status and its messages.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <bit>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "content/media_header.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// A status of -1 means that the pipe didn't open or the tool didn't exit by itself, for instance
// when a signal ended it. No test expects -1, so both cases fail.
struct ToolRun {
  int status = -1;
  std::string output;  // standard output and standard error
};

// The arguments pass through the shell unquoted: it splits them at blanks, so the paths handed in
// must hold no blanks or shell characters.
ToolRun RunTool(const std::string& arguments) {
  ToolRun run;
  // popen captures standard output alone, so `2>&1` is what brings the error messages into
  // `output`. MX_BIN_DIR must be a string literal, as it is joined to the next one at compile
  // time.
  FILE* pipe = popen((std::string(MX_BIN_DIR "/mxcontent ") + arguments + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return run;
  // A line longer than 511 characters arrives in several pieces, which the += joins again.
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) run.output += buffer;
  // pclose waits for the end of the command and returns a wait status, not the exit code, hence
  // the two macros below. It comes after the loop has read everything, so the tool is not cut off
  // while still writing.
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// gtest makes a new fixture object for each test, so no test sees the files of another. Within one
// test the folder is shared by all runs of the tool.
class ContentTool : public ::testing::Test {
 protected:
  std::string Write(const std::string& name, const std::string& text) {
    return Scratch.Write(name, text);
  }

  ScratchFolder Scratch;  // a folder of this test's own, even when test runs overlap
  // Must stay below Scratch: members are initialised in the order of their declaration, and this
  // one is bound to what Scratch returns.
  const fs::path& dir = Scratch.Folder();
};

// The list is out of order on purpose, with a comment, a blank line, a negative year, a fraction
// and the highest offset, 65535. The two events of year 100 must keep the order of the list, so
// the tool's sort by year has to be stable.
TEST_F(ContentTool, TimelineIndexHoldsCountRecordsInYearOrderAndTheNamePool) {
  const std::string list = Write("events.txt",
                                 "# year paragraph offset name\n"
                                 "1969  5 12  Moon landing\n"
                                 "-753  1 0   Founding of Rome\n"
                                 "\n"
                                 "100   2 3   First of a year\n"
                                 "100.5 3 65535 Half a year later\n"
                                 "100   4 0   Second of the same year\n");
  const ToolRun run = RunTool("timeline " + list + " " + (dir / "out.tmx").string());
  ASSERT_EQ(run.status, 0) << run.output;

  const std::vector<std::uint8_t> bytes = ReadBytes(dir / "out.tmx");
  ASSERT_GE(bytes.size(), 4u);
  ASSERT_EQ(static_cast<std::int32_t>(U32(bytes, 0)), 5);
  struct Expected {
    std::uint16_t position1, position2;
    float year;
    const char* name;
  };
  const Expected expected[] = {
      {1, 0, -753.0f, "Founding of Rome"},       {2, 3, 100.0f, "First of a year"},
      {4, 0, 100.0f, "Second of the same year"}, {3, 65535, 100.5f, "Half a year later"},
      {5, 12, 1969.0f, "Moon landing"},
  };
  // The file is a 4-byte count, then 12 bytes a record (two 16-bit positions, a float year, a
  // 32-bit name offset), then the names. With five records the pool starts at 4 + 60 = 64.
  const std::size_t pool = 4 + 12 * 5;
  std::size_t poolSize = 0;
  for (std::size_t i = 0; i < 5; ++i) {
    const std::size_t at = 4 + 12 * i;
    EXPECT_EQ(U16(bytes, at), expected[i].position1) << "record " << i;
    EXPECT_EQ(U16(bytes, at + 2), expected[i].position2) << "record " << i;
    // The year is stored as the bits of a float, so they are reinterpreted, not converted.
    // Comparing exactly is fine because years such as -753 and 100.5 have exact float values.
    EXPECT_EQ(std::bit_cast<float>(U32(bytes, at + 4)), expected[i].year) << "record " << i;
    // Name offsets count from the start of the pool, not of the file. The assertion after this
    // keeps the string read from starting beyond the bytes.
    const std::size_t name = pool + U32(bytes, at + 8);
    ASSERT_LT(name, bytes.size()) << "record " << i;
    EXPECT_STREQ(reinterpret_cast<const char*>(&bytes[name]), expected[i].name) << "record " << i;
    poolSize += std::string(expected[i].name).size() + 1;
  }
  // The names with their zero bytes take 17 + 16 + 24 + 18 + 13 = 88 bytes, so the file has 64 +
  // 88 = 152. Padding or a stray byte would break the equality.
  EXPECT_EQ(bytes.size(), pool + poolSize) << "the pool is the rest of the file";
  EXPECT_EQ(bytes.back(), 0) << "the last name ends with its zero byte";
}

// A list with no events is valid: the index is just the count 0 in its four bytes, and the exit
// status is 0.
TEST_F(ContentTool, EmptyListMakesAnIndexOfNoEvents) {
  const std::string list = Write("events.txt", "# nothing yet\n\n");
  ASSERT_EQ(RunTool("timeline " + list + " " + (dir / "out.tmx").string()).status, 0);
  EXPECT_EQ(ReadBytes(dir / "out.tmx"), (std::vector<std::uint8_t>{0, 0, 0, 0}));
}

TEST_F(ContentTool, FaultyListIsRefusedWithItsLineAndTheOldIndexStays) {
  struct Case {
    const char* line;
    const char* message;
  };
  const Case cases[] = {
      {"1969 5 Moon landing", "a position must be a whole number from 0 to 65535"},
      {"1969 5 0", "expected: YEAR PARAGRAPH OFFSET NAME"},
      {"late 5 0 Moon landing", "the year 'late' is not a number"},
      {"nan 5 0 Moon landing", "the year 'nan' is not a number"},
      {"1969 65536 0 Moon landing", "a position must be a whole number from 0 to 65535"},
      {"1969 -1 0 Moon landing", "a position must be a whole number from 0 to 65535"},
      {"1970 6 0 The first event of this",
       "the name agrees with line 1 in its first 20 characters"},
  };
  const fs::path out = dir / "out.tmx";
  // The temporary stream closes at the end of this statement, so "old" is on disk before the tool
  // first runs.
  std::ofstream(out, std::ios::binary) << "old";
  for (const Case& c : cases) {
    const std::string list =
        Write("events.txt", std::string("1960 1 0 The first event of this list\n") + c.line + "\n");
    const ToolRun run = RunTool("timeline " + list + " " + out.string());
    EXPECT_EQ(run.status, 1) << c.line;
    EXPECT_NE(run.output.find(list + ":2: " + c.message), std::string::npos) << c.line << "\n"
                                                                             << run.output;
    EXPECT_EQ(ReadBytes(out), (std::vector<std::uint8_t>{'o', 'l', 'd'})) << c.line;
  }
  // A list that can't be found counts as faulty input, status 1, and not as wrong usage, status 2.
  EXPECT_EQ(RunTool("timeline " + (dir / "missing.txt").string() + " " + out.string()).status, 1);
}

// Covers the rules of the catalogue that show in the pack: an indented line continues the caption
// with a single space between the parts, a repeated `file` key adds to the list in order, and the
// article text is kept as written.
TEST_F(ContentTool, PackFromACatalogueIsReadBackByTheMediaLibrary) {
  const std::string catalogue = Write("catalog.txt",
                                      "# two items\n"
                                      "[river-photo]\n"
                                      "type: PIC\n"
                                      "file: pictures/river.bmp\n"
                                      "caption: A river between\n"
                                      "  two hills.\n"
                                      "credit: Drawn here.\n"
                                      "article: tag=ENCY seqnum=1 viewer=4\n"
                                      "\n"
                                      "[river-say]\n"
                                      "type: BITE\n"
                                      "external: RIVER\n"
                                      "dir: sounds\n"
                                      "\n"
                                      "[tram]\n"
                                      "type: VID\n"
                                      "file: video/tram/frame00.bmp\n"
                                      "file: video/tram/frame01.bmp\n"
                                      "rate: 6\n"
                                      "caption:\n");
  const std::string pack = (dir / "media.pak").string();
  const ToolRun run = RunTool("pack " + catalogue + " " + pack);
  ASSERT_EQ(run.status, 0) << run.output;

  content::MediaHeader header;
  const std::int32_t photo = content::FindMediaOffset(pack, "river-photo");
  ASSERT_TRUE(content::ReadMediaHeader(pack, photo, header));
  EXPECT_EQ(header.Type, "PIC");
  EXPECT_EQ(header.Id, "river-photo");
  EXPECT_EQ(header.Files, std::vector<std::string>{"pictures/river.bmp"});
  EXPECT_EQ(header.Caption, "A river between two hills.");
  EXPECT_EQ(header.Credit, "Drawn here.");
  EXPECT_EQ(header.Article, "tag=ENCY seqnum=1 viewer=4");
  EXPECT_EQ(header.External, "");

  // The id is looked up in capitals although the catalogue has it in small letters: lookup ignores
  // case.
  ASSERT_TRUE(content::ReadMediaHeader(pack, content::FindMediaOffset(pack, "RIVER-SAY"), header));
  EXPECT_EQ(header.Type, "BITE");
  EXPECT_EQ(header.External, "RIVER");
  EXPECT_EQ(header.Directory, "sounds");
  // The same header object held the photo's caption and credit before, so this also shows that
  // reading an item clears what the last one left.
  EXPECT_FALSE(header.HasCaption || header.HasCredit);

  ASSERT_TRUE(content::ReadMediaHeader(pack, content::FindMediaOffset(pack, "tram"), header));
  EXPECT_EQ(header.Files,
            (std::vector<std::string>{"video/tram/frame00.bmp", "video/tram/frame01.bmp"}));
  EXPECT_EQ(header.Rate, "6");
  // A key that is given but empty differs from one left out: the tram has a caption, which is "",
  // while river-say has none.
  EXPECT_TRUE(header.HasCaption);
  EXPECT_EQ(header.Caption, "");
  EXPECT_EQ(content::FindMediaOffset(pack, "no-such-item"), -1);
}

// Each message starts with its line number because the test puts the catalogue's path before it.
// An item without a type is reported at its [ID] line, since the absent key has no line of its
// own. [a] and [A] clash because lookup ignores case, and "sounds/../.." is refused because its
// second step up leaves the content folder.
TEST_F(ContentTool, FaultyCatalogueIsRefusedWithItsLineAndWritesNoPack) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"type: PIC\n", ":1: expected [ID] before the item's keys"},
      {"[a]\ntype: PICT\n",
       ":2: unknown media type 'PICT': the types are PIC, FLAG, VID, ANIM, SLDS, AUD, MIDI, ATLS, "
       "EVNT and BITE"},
      {"[a]\ntype: PIC\ncaptoin: x\n",
       ":3: unknown key 'captoin': an item's keys are type, file, dir, caption, credit, external, "
       "article and rate"},
      {"[a]\ntype: PIC\ntype: PIC\n", ":3: the key 'type' is given twice"},
      {"[a]\ntype: PIC\n[A]\ntype: PIC\n", ":3: the id [A] is used twice"},
      {"[a b]\ntype: PIC\n", ":1: an id has 1 to 64 letters, digits, '-', '_' or '.'"},
      {"[a]\ntype: PIC\nfile: ../outside.bmp\n",
       ":3: '../outside.bmp' is not a path inside the content folder"},
      {"[a]\ntype: PIC\nfile: /etc/passwd\n",
       ":3: '/etc/passwd' is not a path inside the content folder"},
      {"[a]\ntype: BITE\ndir: sounds/../..\n",
       ":3: 'sounds/../..' is not a path inside the content folder"},
      {"[a]\ntype: BITE\nexternal: RIVER.WAV\n",
       ":3: an external name has letters, digits, '-' or '_' only: no folder, no extension"},
      {"[a]\ntype: VID\nrate: 0\n", ":3: a rate is a whole number of frames per second, 1 to 60"},
      {"[a]\ncaption: x\n", ":1: the item [a] has no type"},
      {"[a]\ntype: PIC\nno colon here\n",
       ":3: expected KEY: VALUE (a line that goes on with a caption, credit or article begins "
       "with a blank)"},
  };
  for (const Case& c : cases) {
    const std::string catalogue = Write("catalog.txt", c.text);
    const fs::path pack = dir / "media.pak";
    const ToolRun run = RunTool("pack " + catalogue + " " + pack.string());
    EXPECT_EQ(run.status, 1) << c.text;
    EXPECT_NE(run.output.find(catalogue + c.message), std::string::npos) << c.text << "\n"
                                                                         << run.output;
    // The cases share one folder, so a pack written by one of them would fail this check for the
    // later ones as well.
    EXPECT_FALSE(fs::exists(pack)) << c.text;
  }
}

// Status 2 is kept for a wrong command line, apart from the 1 of faulty input. The cases are no
// arguments, one too few, one too many, and an unknown command with the right number. Asking for
// help is no error and gives 0.
TEST_F(ContentTool, WrongArgumentsShowTheUsage) {
  for (const char* arguments : {"", "timeline onlyone", "pack a b c", "bake a b"}) {
    const ToolRun run = RunTool(arguments);
    EXPECT_EQ(run.status, 2) << arguments;
    EXPECT_NE(run.output.find("usage: mxcontent"), std::string::npos) << arguments;
  }
  EXPECT_EQ(RunTool("--help").status, 0);
}

}  // namespace
