// `mxcontent check DIR` and the same check when mxhost opens DIR, run as an author runs them on
// the sample's content folder and on copies of it broken one way each.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/gdi/gdi_test_support.h"
#include "program_run.h"
#include "support/scratch_folder.h"
#include "support/wave_bytes.h"
#include "timeline/index_file_writer.h"

namespace {

namespace fs = std::filesystem;
using testing_index::Bytes;

// Runs the content check on the sample, on copies with one fault each, and on folders that hold no
// content, then compares exit status and messages. A table row carries a function that prepares
// the folder; the parameterised test calls it first and runs the program afterwards. The check
// lists faults in Out, puts its summary in Errors and exits with 1 if it found any. mxhost reports
// the same faults in Errors, but goes on after a lesser one and stops with status 2 when the
// folder is no content folder.
void WriteBytes(const fs::path& file, const std::vector<unsigned char>& bytes) {
  // Truncation makes this a replacement of an existing file, and binary mode keeps the bytes
  // exactly as given.
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

// "FILE:LINE: " for the line of the file (inside `folder`) that holds `text`.
std::string At(const fs::path& folder, const std::string& file, const std::string& text) {
  return file + ":" + std::to_string(LineHolding(folder / file, text)) + ": ";
}

// A run that would wait for ever (a FIFO opened for reading) is ended, and fails as such.
ProgramRun BoundedRun(const std::string& program, std::vector<std::string> args) {
  args.insert(args.begin(), {"60", std::string(MX_BIN_DIR) + "/" + program});
  return RunProgram("/usr/bin/timeout", args);
}

// Puts something that is no regular file in place of a file of the content folder.
void ReplaceWithFifo(const fs::path& file) {
  fs::remove(file);
  ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
}

void ReplaceWithFolder(const fs::path& file) {
  fs::remove(file);
  fs::create_directory(file);
}

// Moves the file out of the content folder and leaves a link to it in its place.
void ReplaceWithLinkOut(const fs::path& file, const fs::path& outside) {
  fs::rename(file, outside);
  fs::create_symlink(outside, file);
}

// rfind with position 0 can match only at the start of the line, which makes it a plain prefix
// test. No lines at all gives false.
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
  // Changes the copy and returns the expected text in one step, because some rows must look up a
  // line number before they alter the line.
  std::function<std::string(const fs::path& content)> Fault;
};
// GoogleTest finds this by argument type and prints the row's name instead of the raw bytes of the
// struct.
void PrintTo(const BrokenContent& c, std::ostream* out) { *out << c.Name; }

// Rebuilds media.pak after the catalogue was edited, so that the two agree and the check meets
// only the intended fault. ASSERT_EQ returns from this function alone: the calling row goes on,
// with the failure recorded.
void Repack(const fs::path& content) {
  ASSERT_EQ(RunProgram("mxcontent", {"pack", (content / "media/catalog.txt").string(),
                                     (content / "media/media.pak").string()})
                .Status,
            0);
}

const BrokenContent kBroken[] = {
    {"MediaLineNamingAnIdTheCatalogueLacks",
     [](const fs::path& c) {
       // Taken before the replacement, which removes the text searched for. The trailing space
       // makes the match end with the id.
       const std::string at = At(c, "articles/danube.art", "id=danube-delta ");
       ReplaceInFile(c / "articles/danube.art", "id=danube-delta ", "id=danube-delt ");
       return at + "names the media item 'danube-delt', which the media catalogue does not have";
     }},
    {"PictureWithoutCaption",
     [](const fs::path& c) {
       const fs::path catalogue = c / "media/catalog.txt";
       // A comment line takes the caption's place, so the item is left without the key and the
       // lines below keep their numbers.
       ReplaceInFile(catalogue, "caption: A spring among fir trees in the Black Forest.",
                     "# no caption");
       Repack(c);
       return At(c, "media/catalog.txt", "[danube-source]") +
              "the picture [danube-source] has no caption: its caption window shows the "
              "credit alone";
     }},
    {"EventWhoseNameIsNotInItsIndexFile",
     [](const fs::path& c) {
       // Again looked up before the edit. The angle brackets tie the search to the complete name.
       const std::string at = At(c, "articles/danube.art", "stringref=<Main-Danube Canal>");
       ReplaceInFile(c / "articles/danube.art", "<Main-Danube Canal>", "<Danube Canal>");
       return at +
              "the event 'Danube Canal' is not in timeline/world.tmx, the index file of "
              "the world timeline";
     }},
    {"MissingPronunciationFile",
     [](const fs::path& c) {
       fs::remove(c / "sounds/VIENNA.WAV");
       // The catalogue itself is unchanged, so the lookup can follow the removal. The fault is
       // reported at the line that asks for the file, not at the file.
       return At(c, "media/catalog.txt", "external: VIENNA") +
              "the pronunciation file sounds/VIENNA.WAV of [vienna-say] is missing";
     }},
    {"MissingBitmap",
     [](const fs::path& c) {
       fs::remove(c / "bitmaps/04i03.bmp");
       // A missing file has no line to point to, so the expected text starts with the path alone
       // and At is not used.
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
       // Offset 30 is the compression field of a BMP: 14 bytes of file header plus 16 into the
       // info header. The value 4 there means JPEG.
       gdi_test::Put32(bmp, 30, 4);
       WriteBytes(c / "pictures/volcano.bmp", bmp);
       // Ends before the reason for the refusal; the prefix comparison leaves that wording open.
       return At(c, "media/catalog.txt", "file: pictures/volcano.bmp") +
              "pictures/volcano.bmp of [volcano-pic] will not be shown: ";
     }},
    {"VideoCutShort",
     [](const fs::path& c) {
       const fs::path video = c / "video/cathedral-bells.webm";
       fs::resize_file(video, fs::file_size(video) * 6 / 10);
       return At(c, "media/catalog.txt", "file: video/cathedral-bells.webm") +
              "video/cathedral-bells.webm of [vienna-bells-video] will not be shown: damaged "
              "video data at 0:0";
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
    {"FifoAsTimelineIndex",
     [](const fs::path& c) {
       ReplaceWithFifo(c / "timeline/world.tmx");
       return At(c, "profile.ini", "WORLDTMX=") +
              "the world timeline's index file timeline/world.tmx (Timeline/WORLDTMX) cannot be "
              "read: it is a FIFO";
     }},
    {"FolderAsTimelineIndex",
     [](const fs::path& c) {
       ReplaceWithFolder(c / "timeline/world.tmx");
       return At(c, "profile.ini", "WORLDTMX=") +
              "the world timeline's index file timeline/world.tmx (Timeline/WORLDTMX) cannot be "
              "read: it is a folder";
     }},
    {"DeviceAsTimelineIndex",
     [](const fs::path& c) {
       const std::string at = At(c, "profile.ini", "WORLDTMX=");
       ReplaceInFile(c / "profile.ini", "WORLDTMX=timeline/world.tmx", "WORLDTMX=/dev/zero");
       return at +
              "the world timeline's index file /dev/zero (Timeline/WORLDTMX) cannot be read: it "
              "is a device";
     }},
    {"TimelineIndexWhoseCountDoesNotFit",
     [](const fs::path& c) {
       std::ofstream(c / "timeline/world.tmx", std::ios::binary | std::ios::trunc)
           << Bytes().U32(1000).Text("Vesuvius erupts").Zero().Data;
       return At(c, "profile.ini", "WORLDTMX=") +
              "the world timeline's index file timeline/world.tmx (Timeline/WORLDTMX) is "
              "damaged: its count of events does not fit the file";
     }},
    {"TimelineIndexWhoseLastNameRunsPastItsEnd",
     [](const fs::path& c) {
       // Event 1 is "a", event 2 the "bc" that no zero byte ends.
       std::ofstream(c / "timeline/world.tmx", std::ios::binary | std::ios::trunc)
           << Bytes()
                  .U32(2)
                  .U32(1)
                  .F32(1.0f)
                  .U32(0)
                  .U32(2)
                  .F32(2.0f)
                  .U32(2)
                  .Text("a")
                  .Zero()
                  .Text("bc")
                  .Data;
       return At(c, "profile.ini", "WORLDTMX=") +
              "the world timeline's index file timeline/world.tmx (Timeline/WORLDTMX) is "
              "damaged: the name of event 2 runs past its end";
     }},
    {"BundledArticleNamingNoArticle",
     [](const fs::path& c) {
       std::ofstream(c / "articles/zz-bundle.arts")
           << "[article]\nName: Hill\nNumber: 901\nTitle: Hill\n\n"
              "[article]\nName: Mountain\nNumber: 902\nTitle: Mountain\n[media]\n"
              "ART | Hill | name=Hill viewer=4\nART | Peak | name=Peak viewer=4\n";
       return At(c, "articles/zz-bundle.arts", "name=Peak") +
              "names the article 'name=Peak viewer=4', which the work does not have";
     }},
    {"BundledArticleWithAPrintHeaderOutsideTheFolder",
     [](const fs::path& c) {
       std::ofstream(c / "articles/zz-bundle.arts")
           << "[article]\nName: Hill\nNumber: 901\nTitle: Hill\nCopyright: headers/a.hdr\n"
              "[article]\nName: Dale\nNumber: 902\nTitle: Dale\nCopyright: /etc/passwd\n";
       return At(c, "articles/zz-bundle.arts", "Copyright: /etc") +
              "the print header /etc/passwd is outside the content folder";
     }},
    {"FifoAsArticle",
     [](const fs::path& c) {
       ReplaceWithFifo(c / "articles/zz-more.art");
       return std::string("articles/zz-more.art: cannot be read: it is a FIFO");
     }},
    {"FifoAsMediaPack",
     [](const fs::path& c) {
       ReplaceWithFifo(c / "media/media.pak");
       return std::string(
           "media/media.pak: is a FIFO: it is not read, and no media item can be shown");
     }},
    {"FolderAsMediaPack",
     [](const fs::path& c) {
       ReplaceWithFolder(c / "media/media.pak");
       return std::string(
           "media/media.pak: is a folder: it is not read, and no media item can be shown");
     }},
    {"FifoAsPrintHeader",
     [](const fs::path& c) {
       ReplaceWithFifo(c / "headers/biographies.hdr");
       return At(c, "articles/haydn.art", "Copyright:") +
              "the print header headers/biographies.hdr is a FIFO: it is not read, and printing "
              "the article stamps no header";
     }},
    {"BitmapLinkedOutOfTheFolder",
     [](const fs::path& c) {
       ReplaceWithLinkOut(c / "bitmaps/04i03.bmp", c.parent_path() / "outside.bmp");
       return "bitmaps/04i03.bmp: leads out of the content folder, to " +
              (c.parent_path() / "outside.bmp").string() +
              ": it is not read, and the media bar's picture button would be blank";
     }},
    {"PictureLinkedOutOfTheFolder",
     [](const fs::path& c) {
       ReplaceWithLinkOut(c / "pictures/volcano.bmp", c.parent_path() / "outside.bmp");
       return At(c, "media/catalog.txt", "file: pictures/volcano.bmp") +
              "pictures/volcano.bmp of [volcano-pic] will not be shown: it leads out of the "
              "content folder, to " +
              (c.parent_path() / "outside.bmp").string();
     }},
    {"PronunciationLinkedOutOfTheFolder",
     [](const fs::path& c) {
       ReplaceWithLinkOut(c / "sounds/VIENNA.WAV", c.parent_path() / "outside.wav");
       return At(c, "media/catalog.txt", "external: VIENNA") +
              "the pronunciation file sounds/VIENNA.WAV of [vienna-say] will not play: it leads "
              "out of the content folder, to " +
              (c.parent_path() / "outside.wav").string();
     }},
    {"SoundTheViewerRefuses",
     [](const fs::path& c) {
       // The file stays in place with plain text in it, so the fault is an unreadable sound and
       // not a missing one.
       std::ofstream(c / "sounds/danube-water.wav", std::ios::trunc) << "not a sound at all\n";
       return At(c, "media/catalog.txt", "file: sounds/danube-water.wav") +
              "sounds/danube-water.wav of [danube-water] will not play: ";
     }},
};

class BrokenContentCheck : public ::testing::TestWithParam<BrokenContent> {
 protected:
  void SetUp() override { fs::copy(MX_CONTENT_DIR, Content, fs::copy_options::recursive); }

  // Must be declared before Content, whose initialiser asks it for the folder; members are
  // initialised in order of declaration.
  ScratchFolder Scratch;
  const fs::path Content = Scratch.Folder() / "content";
};

TEST_P(BrokenContentCheck, NamesTheFaultWithItsFileAndLine) {
  const std::string expected = GetParam().Fault(Content);
  const ProgramRun run = BoundedRun("mxcontent", {"check", Content.string()});
  EXPECT_EQ(run.Status, 1);
  EXPECT_TRUE(HasLineStartingWith(run.Lines(), expected))
      << "expected a line starting\n  " << expected << "\ngot\n"
      << run.Out;
  EXPECT_EQ(run.Errors.find("mxcontent: 1 fault in "), 0u) << run.Errors << run.Out;
}

INSTANTIATE_TEST_SUITE_P(OneFaultEach, BrokenContentCheck, ::testing::ValuesIn(kBroken),
                         [](const auto& info) { return std::string(info.param.Name); });

// A built work whose bundle was written over in place with another title, its size and time of
// change put back, so that the catalogue's stamps still hold: the check finds that the catalogue
// lists the article otherwise than the bundle holds it, and names the article's place.
TEST(ContentCheckOfTheArticleCatalogue, FindsAnArticleListedOtherwiseThanItsBundleHoldsIt) {
  ScratchFolder scratch;
  const fs::path source = scratch.Folder() / "source", built = scratch.Folder() / "built";
  fs::copy(MX_SOURCE_DIR "/content", source, fs::copy_options::recursive);
  std::ofstream(source / "articles/zz-bundle.arts")
      << "[article]\nName: Hill\nNumber: 901\nTitle: Hill\n"
         "[article]\nName: Dale\nNumber: 902\nTitle: Dale\n";
  ASSERT_EQ(RunProgram("mxcontent", {"build", source.string(), built.string()}).Status, 0);
  ASSERT_EQ(RunProgram("mxcontent", {"check", built.string()}).Status, 0);

  const fs::path bundle = built / "articles/zz-bundle.arts";
  struct stat before {};
  ASSERT_EQ(stat(bundle.c_str(), &before), 0);
  {
    std::fstream out(bundle, std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(static_cast<std::streamoff>(ReadText(bundle).find("Title: Dale")));
    out << "Title: Vale";
  }
  const timespec times[2] = {before.st_atim, before.st_mtim};
  ASSERT_EQ(utimensat(AT_FDCWD, bundle.c_str(), times, 0), 0);
  const ProgramRun run = RunProgram("mxcontent", {"check", built.string()});
  EXPECT_EQ(run.Status, 1);
  const int marker = LineHolding(bundle, "Name: Dale") - 1;
  EXPECT_TRUE(HasLineStartingWith(
      run.Lines(), "articles/zz-bundle.arts:" + std::to_string(marker) +
                       ": the article catalogue (articles.cat) lists this article otherwise"))
      << run.Out;
}

// The check finds an event as the timeline does: by the first 20 characters of its name, without
// regard to case (Unicode's simple folding).
TEST(ContentCheckOfTimelineEvents, FindsEachEventAsTheTimelineDoes) {
  ScratchFolder scratch;
  const fs::path content = scratch.Folder() / "content";
  fs::copy(MX_CONTENT_DIR, content, fs::copy_options::recursive);
  const testing_index::Event events[] = {{1, 0, -753, "FOUNDING OF ROME"},
                                         {2, 0, 79, "vesuvius erupts"},
                                         {3, 0, 1608, "First Telescopes"},
                                         {4, 0, 1609, "GALILEO'S TELESCOPE"},
                                         {5, 0, 1668, "Newton's Reflector"},
                                         {6, 0, 1732, "haydn born"},
                                         {7, 0, 1761, "HAYDN WITH ESTERHAZY AT EISENSTADT"},
                                         {8, 0, 1809, "Haydn Dies"},
                                         {9, 0, 1815, "congress of vienna"},
                                         {10, 0, 1883,
                                          "\xE2\x84\xAA"  // the Kelvin sign
                                          "RAKATOA EXPLODES"},
                                         {11, 0, 1897, "Prater Wheel Opens"},
                                         {12, 0, 1992, "Main-Danube Canal"}};
  std::ofstream(content / "timeline/world.tmx", std::ios::binary | std::ios::trunc)
      << testing_index::IndexBytes({std::begin(events), std::end(events)});
  ReplaceInFile(content / "articles/haydn.art", "<Haydn with Esterhazy>",
                "<Haydn with Esterhazy in 1761>");
  const std::string at = At(content, "articles/danube.art", "stringref=<Main-Danube Canal>");
  ReplaceInFile(content / "articles/danube.art", "<Main-Danube Canal>", "<Main-Danube Kanal>");

  const ProgramRun run = RunProgram("mxcontent", {"check", content.string()});
  EXPECT_EQ(run.Status, 1);
  EXPECT_EQ(run.Out, at + "the event 'Main-Danube Kanal' is not in timeline/world.tmx, the index "
                          "file of the world timeline\n");
}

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
  // Passes only if the script got as far as its echo and the article call gave a value that does
  // not begin with 0.
  EXPECT_TRUE(HasLineStartingWith(run.Lines(), "w=") && !HasLineStartingWith(run.Lines(), "w=0"))
      << run.Out;
  EXPECT_EQ(run.Errors, "mxhost: the content folder " + content.string() +
                            " has 1 fault; going on:\n"
                            "  bitmaps/04i08.bmp: missing: the main article's related-articles "
                            "button would be blank\n");
}

// A refused file is reported once in a run, however often the windows ask for it.
TEST(HostOnContent, ReportsARefusedFileOnceInARun) {
  ScratchFolder scratch;
  const fs::path content = scratch.Folder() / "content";
  fs::copy(MX_CONTENT_DIR, content, fs::copy_options::recursive);
  ReplaceWithLinkOut(content / "media/media.pak", scratch.Folder() / "outside.pak");
  const std::string script = scratch.Write(
      "s.scn",
      "call article \"name=Volcanoes\"\ncall article \"name=Danube\"\n"
      "call article \"name=Vienna\"\ncall picture \"id=volcano-pic md=PIC viewer=5\"\n");
  const ProgramRun run = BoundedRun("mxhost", {"run", script, "--content", content.string()});
  EXPECT_EQ(run.Status, 0) << run.Errors;
  std::size_t reports = 0;
  for (std::size_t at = run.Errors.find("error in "); at != std::string::npos;
       at = run.Errors.find("error in ", at + 1))
    reports += run.Errors.compare(run.Errors.find(": ", at) + 2, 15, "media/media.pak") == 0;
  EXPECT_EQ(reports, 1u) << run.Errors;
}

// A file of the content folder that is no regular file is reported at start like any unreadable
// file, and the session goes on to use what it stood for: nothing waits or reads without end.
struct UnreadableInPlace {
  const char* Name;
  std::function<void(const fs::path& content)> Break;
  const char* Scenario;
  const char* Fault;  // the start of the line that the host lists
};
void PrintTo(const UnreadableInPlace& c, std::ostream* out) { *out << c.Name; }

constexpr const char* kOpenTheTimeline =
    "call timeline \"id=ev-congress md=EVNT tag=WORLDTIME stringref=<Congress of Vienna> "
    "viewer=5\" as t\n";
constexpr const char* kPrintAnArticle =
    "call article \"name=Joseph Haydn\" as w\nfind caption=Print in $host as p\nclickw $p\n"
    "find caption=PrintWindow as print\nkey VK_RETURN\n";

const UnreadableInPlace kUnreadable[] = {
    {"FifoAsTimelineIndex", [](const fs::path& c) { ReplaceWithFifo(c / "timeline/world.tmx"); },
     kOpenTheTimeline, "the world timeline's index file timeline/world.tmx"},
    {"DeviceAsTimelineIndex",
     [](const fs::path& c) {
       ReplaceInFile(c / "profile.ini", "WORLDTMX=timeline/world.tmx", "WORLDTMX=/dev/zero");
     },
     kOpenTheTimeline, "the world timeline's index file /dev/zero"},
    {"FolderAsTimelineIndex",
     [](const fs::path& c) { ReplaceWithFolder(c / "timeline/world.tmx"); }, kOpenTheTimeline,
     "the world timeline's index file timeline/world.tmx"},
    {"FifoAsPrintHeader", [](const fs::path& c) { ReplaceWithFifo(c / "headers/biographies.hdr"); },
     kPrintAnArticle, "the print header headers/biographies.hdr is a FIFO"},
};

class HostOnUnreadableFile : public ::testing::TestWithParam<UnreadableInPlace> {};

TEST_P(HostOnUnreadableFile, ReportsItAtStartAndGoesOn) {
  ScratchFolder scratch;
  const fs::path content = scratch.Folder() / "content";
  fs::copy(MX_CONTENT_DIR, content, fs::copy_options::recursive);
  GetParam().Break(content);
  const std::string script =
      scratch.Write("s.scn", std::string(GetParam().Scenario) + "echo end\n");
  const ProgramRun run = BoundedRun("mxhost", {"run", script, "--content", content.string()});
  EXPECT_EQ(run.Status, 0) << run.Errors;
  EXPECT_TRUE(HasLineStartingWith(run.Lines(), "end")) << run.Out;
  EXPECT_NE(run.Errors.find("has 1 fault; going on:\n  "), std::string::npos) << run.Errors;
  EXPECT_NE(run.Errors.find(GetParam().Fault), std::string::npos) << run.Errors;
}

INSTANTIATE_TEST_SUITE_P(Files, HostOnUnreadableFile, ::testing::ValuesIn(kUnreadable),
                         [](const auto& info) { return std::string(info.param.Name); });

// A folder that is no content folder: the check says why, and mxhost stops with the same.
struct NoContent {
  const char* Name;
  // Gets the scratch folder, sets up the case inside it and returns the path to open, which need
  // not exist.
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
     {"articles/: no article: a content folder holds its articles as articles/*.art and "
      "articles/*.arts",
      "profile.ini: missing: a content folder holds the profile"}},
    {"SourceFolder",
     [](const fs::path& s) {
       fs::copy(MX_SOURCE_DIR "/content", s / "source", fs::copy_options::recursive);
       return s / "source";
     },
     {"this is a source folder (media/catalog.txt without media/media.pak): build a content "
      "folder from it with `mxcontent build FOLDER OUT` and open OUT"}},
    {"FifoAsProfile",
     [](const fs::path& s) {
       fs::copy(MX_CONTENT_DIR, s / "content", fs::copy_options::recursive);
       ReplaceWithFifo(s / "content/profile.ini");
       return s / "content";
     },
     {"profile.ini: is a FIFO: it is not read, and the host cannot start on it"}},
    {"ProfileLinkedOutOfTheFolder",
     [](const fs::path& s) {
       fs::copy(MX_CONTENT_DIR, s / "content", fs::copy_options::recursive);
       ReplaceWithLinkOut(s / "content/profile.ini", s / "elsewhere.ini");
       return s / "content";
     },
     {"profile.ini: leads out of the content folder, to SCRATCH/elsewhere.ini: it is not read, "
      "and the host cannot start on it"}},
};

class NoContentFolder : public ::testing::TestWithParam<NoContent> {};

TEST_P(NoContentFolder, TheCheckSaysWhyAndTheHostStops) {
  ScratchFolder scratch;
  const fs::path folder = GetParam().Folder(scratch.Folder());
  std::vector<std::string> faults;
  for (std::string fault : GetParam().Faults) {
    if (const std::size_t at = fault.find("FOLDER"); at != std::string::npos)
      fault.replace(at, 6, folder.string());
    if (const std::size_t at = fault.find("SCRATCH"); at != std::string::npos)
      fault.replace(at, 7, scratch.Folder().string());
    faults.push_back(fault);
  }
  const ProgramRun check = BoundedRun("mxcontent", {"check", folder.string()});
  EXPECT_EQ(check.Status, 1);
  EXPECT_EQ(check.Lines(), faults);

  const std::string script = scratch.Write("end.scn", "echo end\n");
  const ProgramRun host = BoundedRun("mxhost", {"run", script, "--content", folder.string()});
  EXPECT_EQ(host.Status, 2);
  EXPECT_EQ(host.Out, "") << "nothing of the scenario ran";
  std::string expected = "mxhost: " + folder.string() + " is not a content folder:\n";
  for (const std::string& fault : faults) expected += "  " + fault + "\n";
  EXPECT_EQ(host.Errors, expected);
}

INSTANTIATE_TEST_SUITE_P(Folders, NoContentFolder, ::testing::ValuesIn(kNoContent),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
