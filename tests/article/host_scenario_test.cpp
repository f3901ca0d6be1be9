// The built mxhost running scenarios on the module, and the tour, as a user runs them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/command_output.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

struct HostRun {
  int Status = -1;
  std::vector<std::string> Lines;
};

// The command's exit status and its output, line by line.
HostRun RunTraced(const std::string& command) {
  HostRun run;
  const std::optional<CommandResult> ran = RunCommand(command);
  if (!ran) return run;
  run.Status = ran->Status;
  std::istringstream lines(ran->Out);
  for (std::string line; std::getline(lines, line);) run.Lines.push_back(line);
  return run;
}

class HostScenario : public ::testing::Test {
 protected:
  HostRun RunScript(const std::string& script) const {
    std::ofstream(Folder / "test.scn") << script;
    return RunTraced(std::string(MX_BIN_DIR) + "/mxhost run " + (Folder / "test.scn").string() +
                     " 2>&1");
  }
  // The first line that matches, with its groups; fails the test when there is none.
  static std::smatch Match(const HostRun& run, const std::string& pattern) {
    std::smatch match;
    const std::regex re(pattern);
    for (const std::string& line : run.Lines) {
      if (std::regex_match(line, match, re)) return match;
    }
    ADD_FAILURE() << "no trace line matches " << pattern;
    return match;
  }
  static std::ptrdiff_t IndexOf(const HostRun& run, const std::string& line) {
    for (std::size_t i = 0; i < run.Lines.size(); ++i) {
      if (run.Lines[i] == line) return static_cast<std::ptrdiff_t>(i);
    }
    return -1;
  }

  ScratchFolder Folder{"mxarticle-host"};
};

TEST_F(HostScenario, PictureFactOpensWhereAskedAndReturnClosesIt) {
  const HostRun run = RunScript(
      "call picturefact \"cmd=<id=volcano-pic> rect=<6 284>\" as pf\n"
      "call picturefact \"rect=<6 284>\"\n"
      "find class=ZArticleTextView in $pf as text\n"
      "clickw $text\n"
      "key VK_RETURN\n"
      "tree\n");
  EXPECT_EQ(run.Status, 0);
  const std::smatch call = Match(run, R"(call picturefact -> ([1-9][0-9]*))");
  const std::string window = call[1];
  Match(run,
        "created " + window + R"( MxPictureFact "PictureFactWindow" 6 284 272 110 parent=\d+)");
  Match(run, R"(article \d+ load chunk=[1-9][0-9]*)");
  EXPECT_NE(IndexOf(run, "call picturefact -> 0"), -1) << "no \"cmd\": no window";
  const std::ptrdiff_t destroyed = IndexOf(run, "destroyed " + window);
  EXPECT_GT(destroyed, IndexOf(run, "call picturefact -> 0")) << "Return closed the window";
  for (std::size_t i = destroyed + 1; destroyed > 0 && i < run.Lines.size(); ++i) {
    EXPECT_EQ(run.Lines[i].find("MxPictureFact"), std::string::npos)
        << "the tree still holds the window: " << run.Lines[i];
  }
}

// The host tells an open media menu where the pointer goes off it: the menu that pointing at
// the picture button opened stays while the pointer is on it and closes once it leaves both.
TEST_F(HostScenario, AMediaMenuClosesWhenThePointerHasLeftItAndItsButton) {
  const HostRun run = RunScript(
      "call article \"name=Volcanoes\"\n"
      "move 48 370\n"  // the picture button
      "move 60 410\n"  // its menu, below it
      "move 48 370\n"  // back on the button
      "move 60 410\n"  // and on the menu again
      "echo kept\n"
      "move 150 150\n"  // the article text
      "echo left\n");
  EXPECT_EQ(run.Status, 0);
  const std::smatch menu =
      Match(run, R"(created ([1-9][0-9]*) MxMediaMenuWindowClass "" 28 392 .*)");
  const std::ptrdiff_t destroyed = IndexOf(run, "destroyed " + std::string(menu[1]));
  EXPECT_GT(destroyed, IndexOf(run, "kept"));
  EXPECT_LT(destroyed, IndexOf(run, "left"));
}

// The host's buttons do their job on an article-media window: zoom, enlarge and back, the
// copy dialog asked for, and a bookmark made in one window and shown in the next. Each run
// opens the Danube's map, names it `map` and its viewer `viewer`, then takes the steps.
class HostButtons : public HostScenario {
 protected:
  HostRun OnTheMap(const std::string& steps) {
    HostRun run = RunScript(
        "call atlas \"id=danube-map md=ATLS viewer=5\" as map\n"
        "find class=ZAtlasViewer in $map as viewer\n"
        "echo viewer=$viewer\n" +
        steps);
    for (const std::string& line : run.Lines) {
      EXPECT_EQ(line.find("error"), std::string::npos) << line;
    }
    Map = Match(run, R"(call atlas -> ([1-9][0-9]*))").str(1);
    Viewer = Match(run, R"(viewer=([1-9][0-9]*))").str(1);
    return run;
  }

  std::string Map;
  std::string Viewer;
};

TEST_F(HostButtons, ZoomInAndOutGoToTheViewer) {
  const HostRun run = OnTheMap(
      "find caption=\"Zoom in\" in $host as zin\n"
      "clickw $zin\n"
      "find caption=\"Zoom out\" in $host as zout\n"
      "clickw $zout\n");
  const std::ptrdiff_t zoomIn = IndexOf(run, "viewer-cmd " + Viewer + " 7559 post");
  EXPECT_NE(zoomIn, -1);
  EXPECT_GT(IndexOf(run, "viewer-cmd " + Viewer + " 7558 post"), zoomIn);
}

TEST_F(HostButtons, EnlargeWidensTheMediaFrameAndNormalSizeGoesBack) {
  const HostRun run = OnTheMap(
      "find id=504 in $host as size\n"
      "clickw $size\n"
      "tree $map\n"
      "find caption=\"Normal size\" in $host\n"
      "clickw $size\n"
      "find caption=Enlarge in $host\n");
  Match(run, R"(  \d+ MxMedia "MediaWindow" \(28,56\)-\(614,386\) visible)");
}

TEST_F(HostButtons, CopyAsksForTheCopyDialogOfTheWindow) {
  const HostRun run = OnTheMap(
      "find caption=Copy in $host as copy\n"
      "clickw $copy\n");
  EXPECT_NE(IndexOf(run, "dispatch \"copydlg ArticleMedia=" + Map + "\""), -1);
}

TEST_F(HostButtons, ABookmarkMadeInOneWindowIsShownInTheNext) {
  const HostRun run = OnTheMap(
      "find caption=Bookmark in $host as bm\n"
      "clickw $bm\n"
      "close $map\n"
      "call article \"name=Volcanoes\" as vol\n"
      "find caption=\"Go to bookmark\" in $host as go\n"
      "clickw $go\n");
  EXPECT_GT(IndexOf(run, "destroyed " + Map), 0);
  Match(run, R"(viewer atlas \d+ parent=\d+ cmd="id=danube-map md=ATLS viewer=5")");
  int maps = 0;
  for (const std::string& line : run.Lines) {
    if (line.starts_with("viewer atlas ")) ++maps;
  }
  EXPECT_EQ(maps, 2) << "the map of the bookmark, in the Volcanoes window";
}

// Every file of a folder, by its path inside it, with its bytes.
std::map<std::string, std::string> FilesOf(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    files[fs::relative(entry.path(), folder).generic_string()] =
        std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return files;
}

// The content folder is read where it is: the run's profile, its stamped print header and its
// print job are its own, and the folder holds afterwards exactly what it held before.
TEST_F(HostScenario, RunThatStampsAndPrintsLeavesTheContentFolderAsItWas) {
  const fs::path content = Folder / "content";
  fs::copy(MX_CONTENT_DIR, content, fs::copy_options::recursive);
  const auto before = FilesOf(content);
  std::ofstream(Folder / "print.scn") << "call article \"name=Danube\" as w\n"
                                         "call printdlg \"ArticleMedia=$w\"\n"
                                         "type \"Ann\"\n"
                                         "key VK_RETURN\n"
                                         "profile Copydlg Action nothing\n";
  const HostRun run =
      RunTraced(std::string(MX_BIN_DIR) + "/mxhost run " + (Folder / "print.scn").string() +
                " --content " + content.string() + " 2>&1");
  EXPECT_EQ(run.Status, 0);
  EXPECT_NE(IndexOf(run, R"(profile-set "Global Config" "UserName" "Ann")"), -1);
  EXPECT_NE(IndexOf(run, R"(print-job "print/Danube-1.txt")"), -1)
      << "the print job is shown as it stood in the content folder before";
  const auto after = FilesOf(content);
  EXPECT_EQ(after.size(), before.size()) << "files were added to or taken from the content";
  for (const auto& [name, bytes] : before) {
    const auto found = after.find(name);
    EXPECT_TRUE(found != after.end() && found->second == bytes) << name << " was changed";
  }
}

TEST_F(HostScenario, TourWritesEveryScreenshotWithoutErrors) {
  const HostRun run = RunTraced(std::string(MX_BIN_DIR) + "/mxhost tour --shots " +
                                Folder.Folder().string() + " 2>&1");
  EXPECT_EQ(run.Status, 0);
  for (const std::string& line : run.Lines) {
    EXPECT_EQ(line.find("error"), std::string::npos) << line;
  }
  std::ifstream tour(std::string(MX_SOURCE_DIR) + "/host/tour.scn");
  int shots = 0;
  for (std::string line; std::getline(tour, line);) {
    std::istringstream words(line);
    std::string command, file;
    if (!(words >> command >> file) || command != "shot") continue;
    ++shots;
    EXPECT_TRUE(fs::is_regular_file(Folder / file)) << file;
  }
  EXPECT_GT(shots, 1);
}

}  // namespace
