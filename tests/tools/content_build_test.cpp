// `mxcontent build SOURCE OUT` run as an author runs it on a copy of the sample's source folder:
// what it writes, what a second build removes and keeps, and the sources it refuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "content/article_search.h"
#include "program_run.h"
#include "settings/cd_path.h"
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
  void TearDown() override { SetContentFolder(MX_CONTENT_DIR); }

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
  // What the build made from the articles stands for them as the build left them, the article
  // of the first build taken away before: its search index, and its check's record.
  SetContentFolder(Out.string());
  EXPECT_TRUE(content::ContentIndex()->FromFile());
  EXPECT_EQ(content::ContentIndex()->NumbersHolding("rome"),
            content::ArticleIndex(content::SharedArticles()).NumbersHolding("rome"));
  std::ofstream(Out / "checked.txt", std::ios::app) << "fault F 0 bitmaps/04i03.bmp\tas recorded\n";
  EXPECT_NE(RunProgram("mxhost",
                       {"run", Scratch.Write("end.scn", "echo end\n"), "--content", Out.string()})
                .Errors.find("as recorded"),
            std::string::npos);
  EXPECT_TRUE(fs::is_regular_file(Out / "notes.txt")) << "a file the build did not write stays";
  EXPECT_EQ(ReadText(Out / "pictures/danube-delta.bmp"), "hand-made");
  EXPECT_NE(generated, "hand-made");
  EXPECT_FALSE(fs::exists(Out / "README.md")) << "the README of files/ stays behind";
}

// The build checks what it made and records it; the host that opens the folder takes the
// record while the folder is as the build left it, and checks the folder itself once it changed.
TEST_F(ContentBuild, TheHostTakesTheBuildsCheckUntilTheFolderChanges) {
  ASSERT_EQ(Build().Status, 0);
  ASSERT_TRUE(fs::is_regular_file(Out / "checked.txt"));
  const std::string script = Scratch.Write("end.scn", "echo end\n");
  const auto host = [&] {
    return RunProgram("mxhost", {"run", script, "--content", Out.string()});
  };
  EXPECT_EQ(host().Errors, "") << "the build's check found no fault";

  // A fault put into the record, with the stamps left whole, shows that the host reads it.
  std::ofstream(Out / "checked.txt", std::ios::app) << "fault F 0 bitmaps/04i03.bmp\tas recorded\n";
  EXPECT_EQ(host().Errors, "mxhost: the content folder " + Out.string() +
                               " has 1 fault; going on:\n  bitmaps/04i03.bmp: as recorded\n");

  // A new link to the profile (a linked copy of the work) and a change of its mode leave what
  // the check read as it was: the record stands.
  fs::create_hard_link(Out / "profile.ini", Scratch.Folder() / "linked-profile.ini");
  fs::permissions(Out / "profile.ini", fs::perms::owner_all, fs::perm_options::add);
  EXPECT_NE(host().Errors.find("as recorded"), std::string::npos);

  // A bitmap removed changes its folder: the host checks the folder again and finds the truth.
  fs::remove(Out / "bitmaps/04i08.bmp");
  EXPECT_EQ(host().Errors, "mxhost: the content folder " + Out.string() +
                               " has 1 fault; going on:\n"
                               "  bitmaps/04i08.bmp: missing: the main article's related-articles "
                               "button would be blank\n");
}

// What a link in OUT leads to stays as it was: a build never writes, replaces or removes through
// a link, nor removes a file that its list names outside OUT.
TEST_F(ContentBuild, NeverWritesReplacesOrRemovesThroughALinkInOut) {
  const fs::path mine = Scratch.Folder() / "mine";
  fs::create_directories(mine / "extra");
  for (const char* name : {"profile.ini", "notes.txt", "danube-delta.bmp", "extra/notes.txt"})
    std::ofstream(mine / name) << "the user's own " << name;
  fs::create_directories(Source / "files/extra");
  std::ofstream(Source / "files/extra/notes.txt") << "hand-made notes";
  ASSERT_EQ(Build().Status, 0);

  fs::remove_all(Source / "files/extra");
  fs::remove_all(Out / "extra");
  fs::create_directory_symlink(mine / "extra", Out / "extra");
  fs::remove(Out / "profile.ini");
  fs::create_symlink(mine / "profile.ini", Out / "profile.ini");
  std::ofstream(Out / ".mxcontent-files", std::ios::app) << "../mine/notes.txt\n";
  const ProgramRun again = Build();
  EXPECT_EQ(again.Status, 0) << again.Errors;
  EXPECT_EQ(ReadText(mine / "extra/notes.txt"), "the user's own extra/notes.txt");
  EXPECT_EQ(ReadText(mine / "profile.ini"), "the user's own profile.ini");
  EXPECT_EQ(ReadText(mine / "notes.txt"), "the user's own notes.txt");
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(Out / "profile.ini")));
  EXPECT_EQ(ReadText(Out / "profile.ini"), ReadText(Source / "profile.ini"));

  fs::remove_all(Out / "pictures");
  fs::create_directory_symlink(mine, Out / "pictures");
  const ProgramRun refused = Build();
  EXPECT_EQ(refused.Status, 1);
  EXPECT_EQ(refused.Errors, "mxcontent: " + (Out / "pictures").string() +
                                " is a symbolic link: the build writes nothing through a link\n");
  EXPECT_EQ(ReadText(mine / "danube-delta.bmp"), "the user's own danube-delta.bmp");
  EXPECT_EQ(ReadText(Out / "profile.ini"), ReadText(Source / "profile.ini"));
}

// The build lists each media file of the catalogue that will not be shown or played, with its
// catalogue line and the reader's reason; --strict makes that a failure.
TEST_F(ContentBuild, ListsTheMediaFilesThatWillNotBeShownOrPlayedAndStrictFails) {
  fs::create_directories(Source / "files/pictures");
  std::ofstream(Source / "files/pictures/harbour.bmp") << "a picture, some day";
  const fs::path catalogue = Source / "media/catalog.txt";
  std::ofstream(catalogue, std::ios::app) << "\n[harbour]\ntype: PIC\nfile: pictures/harbour.bmp\n"
                                          << "caption: The harbour.\n\n[horn]\ntype: AUD\n"
                                          << "file: sounds/horn.wav\n";
  const int picture = LineHolding(catalogue, "file: pictures/harbour.bmp");
  const int sound = LineHolding(catalogue, "file: sounds/horn.wav");
  const std::string listed = catalogue.string() + ":" + std::to_string(picture) +
                             ": pictures/harbour.bmp of [harbour] will not be shown: ";

  const ProgramRun run = Build();
  EXPECT_EQ(run.Status, 0) << run.Errors;
  ASSERT_EQ(run.Lines().size(), 2u) << run.Out;
  EXPECT_EQ(run.Lines()[0].substr(0, listed.size()), listed);
  EXPECT_GT(run.Lines()[0].size(), listed.size()) << "the reader's reason follows";
  EXPECT_EQ(run.Lines()[1], catalogue.string() + ":" + std::to_string(sound) +
                                ": sounds/horn.wav of [horn] will not play: the file is missing");
  EXPECT_EQ(run.Errors,
            "mxcontent: 2 media files of " + Source.string() + " will not be shown or played\n");

  const ProgramRun strict =
      RunProgram("mxcontent", {"build", "--strict", Source.string(), Out.string()});
  EXPECT_EQ(strict.Status, 1);
  EXPECT_EQ(strict.Out, run.Out);
}

// A link that stays inside the source folder is followed: its file is copied.
TEST_F(ContentBuild, CopiesWhatALinkInsideTheSourceLeadsTo) {
  fs::create_symlink("encyclopedia.hdr", Source / "headers/copy.hdr");
  const ProgramRun run = Build();
  ASSERT_EQ(run.Status, 0) << run.Errors;
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(Out / "headers/copy.hdr")));
  EXPECT_EQ(ReadText(Out / "headers/copy.hdr"), ReadText(Source / "headers/encyclopedia.hdr"));
}

// A file outside the source folder, and a link at `link` (inside the source) that leads to it;
// gives the refusal of the build.
std::string LinkLeadingOut(const fs::path& source, const std::string& link) {
  const fs::path secret = source.parent_path() / "private/secret.txt";
  fs::create_directories(secret.parent_path());
  std::ofstream(secret) << "The password is swordfish.\n";
  fs::create_directories((source / link).parent_path());
  fs::create_symlink(secret, source / link);
  return "SOURCE/" + link + ": a symbolic link that leads out of the source folder, to " +
         fs::canonical(secret).string() + ": the build copies only what lies inside it";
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
       return "SOURCE/media/catalog.txt:" + std::to_string(line) +
              ": unknown key 'captoin': an item's keys are type, file, dir, caption, credit, "
              "external, article and rate";
     }},
    {"CatalogueWithAZeroByte",
     [](const fs::path& source, fs::path&) {
       const fs::path catalogue = source / "media/catalog.txt";
       const int line = LineHolding(catalogue, "caption: The Danube delta");
       ReplaceInFile(catalogue, "caption: The Danube delta",
                     std::string("caption: The Danube") + '\0' + " delta");
       return "SOURCE/media/catalog.txt:" + std::to_string(line) +
              ": a zero byte, which no text of the media pack may hold";
     }},
    {"HandMadeFileLinkingOut",
     [](const fs::path& source, fs::path&) {
       return LinkLeadingOut(source, "files/pictures/secret.bmp");
     }},
    {"ArticleLinkingOut", [](const fs::path& source,
                             fs::path&) { return LinkLeadingOut(source, "articles/secret.art"); }},
    {"HeaderLinkingOut", [](const fs::path& source,
                            fs::path&) { return LinkLeadingOut(source, "headers/secret.hdr"); }},
    {"ProfileLinkingOut",
     [](const fs::path& source, fs::path&) {
       fs::remove(source / "profile.ini");
       return LinkLeadingOut(source, "profile.ini");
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
