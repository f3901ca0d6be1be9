// `mxcontent build SOURCE OUT` run as an author runs it on a copy of the sample's source folder:
// what it writes, what a second build removes and keeps, and the sources it refuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "program_run.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

class ContentBuild : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::copy(MX_SOURCE_DIR "/content", Source, fs::copy_options::recursive);
    fs::remove(Source / "CMakeLists.txt");
  }
  ProgramRun Build() const {
    return RunProgram("mxcontent", {"build", Source.string(), Out.string()});
  }

  ScratchFolder Scratch;
  const fs::path Source = Scratch.Folder() / "mywork";
  const fs::path Out = Scratch.Folder() / "mywork-built";
};

// A second build removes the files that the first wrote and the second does not (an article
// renamed), keeps what someone else put there, and puts the author's own files over the
// generated ones.
TEST_F(ContentBuild, RebuildRemovesWhatItNoLongerWritesAndPutsHandMadeFilesOverGenerated) {
  ASSERT_EQ(Build().Status, 0);
  for (const char* file : {"profile.ini", "articles/rome.art", "media/media.pak",
                           "media/catalog.txt", "timeline/world.tmx", "pictures/danube-delta.bmp",
                           "bitmaps/04i03.bmp", "bitmaps/classic/04i03.bmp", "music/minuet.mid"})
    EXPECT_TRUE(fs::is_regular_file(Out / file)) << file;
  const std::string generated = ReadText(Out / "pictures/danube-delta.bmp");

  std::ofstream(Out / "notes.txt") << "the author's own notes\n";
  fs::rename(Source / "articles/rome.art", Source / "articles/ancient-rome.art");
  fs::create_directories(Source / "files/pictures");
  std::ofstream(Source / "files/pictures/danube-delta.bmp") << "hand-made";
  const ProgramRun again = Build();
  ASSERT_EQ(again.Status, 0) << again.Errors;

  EXPECT_FALSE(fs::exists(Out / "articles/rome.art"));
  EXPECT_TRUE(fs::is_regular_file(Out / "articles/ancient-rome.art"));
  EXPECT_TRUE(fs::is_regular_file(Out / "notes.txt")) << "a file the build did not write stays";
  EXPECT_EQ(ReadText(Out / "pictures/danube-delta.bmp"), "hand-made");
  EXPECT_NE(generated, "hand-made");
  EXPECT_FALSE(fs::exists(Out / "README.md")) << "the README of files/ stays behind";
}

// Each refused source: `spoil` makes it from a good one (and may name another folder to build
// into) and gives the message, where SOURCE and OUT stand for the two folders.
struct RefusedSource {
  const char* Name;
  std::function<std::string(const fs::path& source, fs::path& out)> Spoil;
};
void PrintTo(const RefusedSource& c, std::ostream* out) { *out << c.Name; }

const RefusedSource kRefused[] = {
    {"FolderWithoutCatalogue",
     [](const fs::path& source, fs::path&) {
       fs::remove(source / "media/catalog.txt");
       return "SOURCE is not a content source folder: it has no media/catalog.txt";
     }},
    {"OutInsideSource",
     [](const fs::path& source, fs::path& out) {
       out = source / "built";
       return "the content folder OUT must lie outside the source folder SOURCE, and the source "
              "outside it";
     }},
    {"OutHoldingOtherFiles",
     [](const fs::path&, fs::path& out) {
       fs::create_directories(out);
       std::ofstream(out / "letter.txt") << "Dear Sir,\n";
       return "OUT holds other files and no content: name a new or empty folder";
     }},
    {"CatalogueFault",
     [](const fs::path& source, fs::path&) {
       const fs::path catalogue = source / "media/catalog.txt";
       const int line = LineHolding(catalogue, "caption: The Danube delta");
       ReplaceInFile(catalogue, "caption: The Danube delta", "captoin: The Danube delta");
       return "SOURCE/media/catalog.txt:" + std::to_string(line) + ": unknown key 'captoin'";
     }},
    {"HandMadeFileInPlaceOfThePack",
     [](const fs::path& source, fs::path&) {
       fs::create_directories(source / "files/media");
       std::ofstream(source / "files/media/media.pak") << "MXPK";
       return "files/media/media.pak would replace the media/media.pak that the build makes "
              "from the sources";
     }},
};

class RefusedContentBuild : public ContentBuild,
                            public ::testing::WithParamInterface<RefusedSource> {};

TEST_P(RefusedContentBuild, SaysWhatIsWrongAndWritesNothing) {
  fs::path out = Out;
  std::string message = "mxcontent: " + GetParam().Spoil(Source, out) + "\n";
  const bool outThere = fs::exists(out);
  const ProgramRun run = RunProgram("mxcontent", {"build", Source.string(), out.string()});
  for (const auto& [word, folder] : {std::pair{"SOURCE", Source}, std::pair{"OUT", out}}) {
    for (std::size_t at; (at = message.find(word)) != std::string::npos;)
      message.replace(at, std::string(word).size(), folder.string());
  }
  EXPECT_EQ(run.Status, 1);
  EXPECT_EQ(run.Errors, message);
  if (!outThere) {
    EXPECT_FALSE(fs::exists(out)) << "the build wrote before it had read every source";
  }
}

INSTANTIATE_TEST_SUITE_P(Sources, RefusedContentBuild, ::testing::ValuesIn(kRefused),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
