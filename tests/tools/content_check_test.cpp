// `mxcontent check DIR` and the same check when mxhost opens DIR, run as an author runs them on
// the sample's content folder and on copies of it broken one way each.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/gdi/gdi_test_support.h"
#include "program_run.h"
#include "support/scratch_folder.h"
#include "support/wave_bytes.h"

namespace {

namespace fs = std::filesystem;

void WriteBytes(const fs::path& file, const std::vector<unsigned char>& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

// "FILE:LINE: " for the line of the file (inside `folder`) that holds `text`.
std::string At(const fs::path& folder, const std::string& file, const std::string& text) {
  return file + ":" + std::to_string(LineHolding(folder / file, text)) + ": ";
}

bool HasLineStartingWith(const std::vector<std::string>& lines, const std::string& start) {
  for (const std::string& line : lines)
    if (line.rfind(start, 0) == 0) return true;
  return false;
}

TEST(ContentCheckOfTheSample, FindsNoFault) {
  const ProgramRun run = RunProgram("mxcontent", {"check", MX_CONTENT_DIR});
  EXPECT_EQ(run.Status, 0) << run.Out;
  EXPECT_EQ(run.Out, "");
  EXPECT_EQ(run.Errors, "mxcontent: no faults in " MX_CONTENT_DIR "\n");
}

// A copy of the sample's content folder with one fault put in, and the line that names it:
// `fault` gets the copy and gives the start of the expected line.
struct BrokenContent {
  const char* Name;
  std::function<std::string(const fs::path& content)> Fault;
};
void PrintTo(const BrokenContent& c, std::ostream* out) { *out << c.Name; }

void Repack(const fs::path& content) {
  ASSERT_EQ(RunProgram("mxcontent", {"pack", (content / "media/catalog.txt").string(),
                                     (content / "media/media.pak").string()})
                .Status,
            0);
}

const BrokenContent kBroken[] = {
    {"MediaLineNamingAnIdTheCatalogueLacks",
     [](const fs::path& c) {
       const std::string at = At(c, "articles/danube.art", "id=danube-delta ");
       ReplaceInFile(c / "articles/danube.art", "id=danube-delta ", "id=danube-delt ");
       return at + "names the media item 'danube-delt', which the media catalogue does not have";
     }},
    {"PictureWithoutCaption",
     [](const fs::path& c) {
       const fs::path catalogue = c / "media/catalog.txt";
       ReplaceInFile(catalogue, "caption: A spring among fir trees in the Black Forest.",
                     "# no caption");
       Repack(c);
       return At(c, "media/catalog.txt", "[danube-source]") +
              "the picture [danube-source] has no caption: its caption window shows the "
              "credit alone";
     }},
    {"EventWhoseNameIsNotInItsIndexFile",
     [](const fs::path& c) {
       const std::string at = At(c, "articles/danube.art", "stringref=<Main-Danube Canal>");
       ReplaceInFile(c / "articles/danube.art", "<Main-Danube Canal>", "<Danube Canal>");
       return at +
              "the event 'Danube Canal' is not in timeline/world.tmx, the index file of "
              "the world timeline";
     }},
    {"MissingPronunciationFile",
     [](const fs::path& c) {
       fs::remove(c / "sounds/VIENNA.WAV");
       return At(c, "media/catalog.txt", "external: VIENNA") +
              "the pronunciation file sounds/VIENNA.WAV of [vienna-say] is missing";
     }},
    {"MissingBitmap",
     [](const fs::path& c) {
       fs::remove(c / "bitmaps/04i03.bmp");
       return std::string(
           "bitmaps/04i03.bmp: missing: the media bar's picture button would be "
           "blank");
     }},
    {"TagThatIsPartOfAnother",
     [](const fs::path& c) {
       std::ofstream(c / "articles/zz-almanac.art")
           << "Name: Almanac\nNumber: 900\nTag: ENC\nSeqNum: 1\nTitle: Almanac\n";
       return std::string(
           "articles/zz-almanac.art:3: the tag 'ENC' is part of the tag 'ENCY' "
           "(Rlartdlg/DisplayDB)");
     }},
    {"PictureTheViewerRefuses",
     [](const fs::path& c) {
       // A BMP that says it holds JPEG data.
       std::vector<unsigned char> bmp =
           gdi_test::MakeBmp(8, 8, 24, {}, [](int, int) { return 0x336699u; });
       gdi_test::Put32(bmp, 30, 4);
       WriteBytes(c / "pictures/volcano.bmp", bmp);
       return At(c, "media/catalog.txt", "file: pictures/volcano.bmp") +
              "pictures/volcano.bmp of [volcano-pic] will not be shown: ";
     }},
    {"BitmapBomb",
     [](const fs::path& c) {
       WriteBytes(c / "bitmaps/04i03.bmp", gdi_test::RunLengthBomb());
       return std::string(
           "bitmaps/04i03.bmp: cannot be read (16384 x 4096 pixels is far larger than a button, a "
           "frame or a dialog needs (1024 x 1024 at most)): the media bar's picture button would "
           "be blank");
     }},
    {"BitmapFarLargerThanItsUse",
     [](const fs::path& c) {
       WriteBytes(c / "bitmaps/00i09.bmp",
                  gdi_test::MakeBmp(2000, 40, 24, {}, [](int, int) { return 0x336699u; }));
       return std::string(
           "bitmaps/00i09.bmp: cannot be read (2000 x 40 pixels is far larger than a button, a "
           "frame or a dialog needs (1024 x 1024 at most)): the dialogs' OK button would be "
           "blank");
     }},
    {"PictureBomb",
     [](const fs::path& c) {
       WriteBytes(c / "pictures/volcano.bmp", gdi_test::RunLengthBomb(4000, 3000));
       return At(c, "media/catalog.txt", "file: pictures/volcano.bmp") +
              "pictures/volcano.bmp of [volcano-pic] will not be shown: 4000 x 3000 pixels is "
              "far more than its 2 bytes of run-length data can describe";
     }},
    {"SoundTheViewerRefuses",
     [](const fs::path& c) {
       std::ofstream(c / "sounds/danube-water.wav", std::ios::trunc) << "not a sound at all\n";
       return At(c, "media/catalog.txt", "file: sounds/danube-water.wav") +
              "sounds/danube-water.wav of [danube-water] will not play: ";
     }},
};

class BrokenContentCheck : public ::testing::TestWithParam<BrokenContent> {
 protected:
  void SetUp() override { fs::copy(MX_CONTENT_DIR, Content, fs::copy_options::recursive); }

  ScratchFolder Scratch;
  const fs::path Content = Scratch.Folder() / "content";
};

TEST_P(BrokenContentCheck, NamesTheFaultWithItsFileAndLine) {
  const std::string expected = GetParam().Fault(Content);
  const ProgramRun run = RunProgram("mxcontent", {"check", Content.string()});
  EXPECT_EQ(run.Status, 1);
  EXPECT_TRUE(HasLineStartingWith(run.Lines(), expected))
      << "expected a line starting\n  " << expected << "\ngot\n"
      << run.Out;
  EXPECT_EQ(run.Errors.find("mxcontent: 1 fault in "), 0u) << run.Errors << run.Out;
}

INSTANTIATE_TEST_SUITE_P(OneFaultEach, BrokenContentCheck, ::testing::ValuesIn(kBroken),
                         [](const auto& info) { return std::string(info.param.Name); });

// mxhost on a content folder with a lesser fault lists it and shows the folder all the same.
TEST(HostOnContent, ListsTheFaultsOfAContentFolderAndGoesOn) {
  ScratchFolder scratch;
  const fs::path content = scratch.Folder() / "content";
  fs::copy(MX_CONTENT_DIR, content, fs::copy_options::recursive);
  fs::remove(content / "bitmaps/04i08.bmp");
  const std::string script =
      scratch.Write("open.scn", "call article \"name=Danube\" as w\necho w=$w\n");
  const ProgramRun run = RunProgram("mxhost", {"run", script, "--content", content.string()});
  EXPECT_EQ(run.Status, 0) << run.Errors;
  EXPECT_TRUE(HasLineStartingWith(run.Lines(), "w=") && !HasLineStartingWith(run.Lines(), "w=0"))
      << run.Out;
  EXPECT_EQ(run.Errors, "mxhost: the content folder " + content.string() +
                            " has 1 fault; going on:\n"
                            "  bitmaps/04i08.bmp: missing: the main article's related-articles "
                            "button would be blank\n");
}

// A folder that is no content folder: the check says why, and mxhost stops with the same.
struct NoContent {
  const char* Name;
  std::function<fs::path(const fs::path& scratch)> Folder;
  std::vector<std::string> Faults;  // the check's lines; FOLDER stands for the folder's path
};
void PrintTo(const NoContent& c, std::ostream* out) { *out << c.Name; }

const NoContent kNoContent[] = {
    {"MissingFolder",
     [](const fs::path& s) { return s / "nowhere"; },
     {"there is no folder FOLDER"}},
    {"EmptyFolder",
     [](const fs::path& s) {
       fs::create_directory(s / "empty");
       return s / "empty";
     },
     {"articles/: no article: a content folder holds its articles as articles/*.art",
      "profile.ini: missing: a content folder holds the profile"}},
    {"SourceFolder",
     [](const fs::path& s) {
       fs::copy(MX_SOURCE_DIR "/content", s / "source", fs::copy_options::recursive);
       return s / "source";
     },
     {"this is a source folder (media/catalog.txt without media/media.pak): build a content "
      "folder from it with `mxcontent build FOLDER OUT` and open OUT"}},
};

class NoContentFolder : public ::testing::TestWithParam<NoContent> {};

TEST_P(NoContentFolder, TheCheckSaysWhyAndTheHostStops) {
  ScratchFolder scratch;
  const fs::path folder = GetParam().Folder(scratch.Folder());
  std::vector<std::string> faults;
  for (std::string fault : GetParam().Faults) {
    const std::size_t at = fault.find("FOLDER");
    if (at != std::string::npos) fault.replace(at, 6, folder.string());
    faults.push_back(fault);
  }
  const ProgramRun check = RunProgram("mxcontent", {"check", folder.string()});
  EXPECT_EQ(check.Status, 1);
  EXPECT_EQ(check.Lines(), faults);

  const std::string script = scratch.Write("end.scn", "echo end\n");
  const ProgramRun host = RunProgram("mxhost", {"run", script, "--content", folder.string()});
  EXPECT_EQ(host.Status, 2);
  EXPECT_EQ(host.Out, "") << "nothing of the scenario ran";
  std::string expected = "mxhost: " + folder.string() + " is not a content folder:\n";
  for (const std::string& fault : faults) expected += "  " + fault + "\n";
  EXPECT_EQ(host.Errors, expected);
}

INSTANTIATE_TEST_SUITE_P(Folders, NoContentFolder, ::testing::ValuesIn(kNoContent),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
