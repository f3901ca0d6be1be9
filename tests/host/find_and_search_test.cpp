// Finding in the article and searching the work, in `mxhost run` as a reader does it: Ctrl+F
// opens the find field over the article text that has the keyboard (else the main article's),
// F3 and Shift+F3 go through the places, Escape closes it; Enter in the article filter lists the
// articles whose text holds every word, and the one chosen opens with those words marked.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "host_process.h"
#include "platform/gdi/png.h"
#include "platform/gdi/surface.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kCtrlF = "keydown VK_CONTROL\nkey F\nkeyup VK_CONTROL\n";
// A point inside the find field, in the title strip: white while it is open.
constexpr int kFieldX = 600;
constexpr int kFieldY = 14;
constexpr Surface::Pixel kWhite = 0xFFFFFF;

class FindAndSearch : public ::testing::Test {
 protected:
  HostRun Run(const std::string& script) {
    if (!fs::exists(Profile)) fs::copy_file(fs::path(MX_CONTENT_DIR) / "profile.ini", Profile);
    HostRun run = RunScenario(Folder, script,
                              {"--module", (fs::path(MX_LIB_DIR) / "libarticlemedia.so").string(),
                               "--profile", Profile.string()});
    EXPECT_EQ(run.Errors.find("error"), std::string::npos) << run.Errors;
    return run;
  }
  // The trace lines that match the pattern, with the handles of `article H` lines as "H".
  static std::vector<std::string> Matching(const HostRun& run, const std::string& pattern) {
    std::vector<std::string> found;
    for (const std::string& line : run.Lines) {
      if (std::regex_match(line, std::regex(pattern))) {
        found.push_back(std::regex_replace(line, std::regex(R"(^article \d+ )"), "article H "));
      }
    }
    return found;
  }
  Surface Shot(const std::string& name) const {
    Surface shot;
    EXPECT_TRUE(ReadPng((Folder / name).string(), shot)) << name;
    return shot;
  }

  ScratchFolder Folder;
  fs::path Profile = Folder / "profile.ini";
};

TEST_F(FindAndSearch, CtrlFWorksBeforeAnythingIsClicked) {
  // The host starts with the keyboard in its filter box.
  const HostRun run =
      Run(std::string("call article \"name=Volcanoes\"\n") + kCtrlF + "type \"LAVA\"\n");
  ASSERT_EQ(run.Status, 0) << Joined(run.Lines);
  EXPECT_EQ(Matching(run, R"(find "LAVA" \d+)"), std::vector<std::string>{"find \"LAVA\" 5"});
}

TEST_F(FindAndSearch, CtrlFFindsInTheMainArticleAndF3GoesThroughThePlaces) {
  // The keyboard is in the host's filter box: the main article is the one found in.
  const HostRun run = Run(std::string("call article \"name=Volcanoes\"\n"
                                      "find id=601 in $host as filter\n"
                                      "clickw $filter\n") +
                          kCtrlF +
                          "type \"LAVA\"\n"
                          "shot open.png\n"
                          "key VK_F3\n"
                          "keydown VK_SHIFT\nkey VK_F3\nkey VK_F3\nkeyup VK_SHIFT\n"
                          "key VK_ESCAPE\n"
                          "shot closed.png\n"
                          "key VK_F3\n");
  ASSERT_EQ(run.Status, 0) << Joined(run.Lines);
  EXPECT_EQ(Matching(run, R"(article \d+ find .*)"),
            (std::vector<std::string>{
                "article H find \"\" found=0", "article H find \"L\" found=60",
                "article H find \"LA\" found=16", "article H find \"LAV\" found=5",
                "article H find \"LAVA\" found=5", "article H find next 2",
                "article H find previous 1", "article H find previous 5", "article H find end"}))
      << "F3 after Escape finds nothing more";
  EXPECT_EQ(Matching(run, R"(find "LAVA" \d+)"), std::vector<std::string>{"find \"LAVA\" 5"});
  EXPECT_EQ(Shot("open.png").Get(kFieldX, kFieldY), kWhite) << "the field shows";
  EXPECT_NE(Shot("closed.png").Get(kFieldX, kFieldY), kWhite) << "Escape closed it";
}

TEST_F(FindAndSearch, TheTextThatHasTheKeyboardIsTheOneFoundIn) {
  // The timeline's text, clicked, has the keyboard; the main article has none of its words.
  const HostRun run =
      Run("call article \"name=Volcanoes\" as vol\n"
          "command $vol 431\n"  // the timeline button's click: the first event
          "find class=MxMedia in $vol as frame\n"
          "find class=ZArticleChildWindow in $frame as tltext\n"
          "echo tltext=$tltext\n"
          "clickw $tltext\n" +
          std::string(kCtrlF) + "type \"krakatoa\"\n");
  ASSERT_EQ(run.Status, 0) << Joined(run.Lines);
  std::string timelineText;
  for (const std::string& line : run.Lines) {
    if (line.starts_with("tltext=")) timelineText = line.substr(7);
  }
  ASSERT_FALSE(timelineText.empty()) << Joined(run.Lines);
  EXPECT_GE(FindLine(run.Lines, "article " + timelineText + " find \"krakatoa\" found=1"), 0)
      << Joined(run.Lines);
  for (const std::string& line : run.Lines) {
    if (std::regex_match(line, std::regex(R"(article \d+ find .*)"))) {
      EXPECT_TRUE(line.starts_with("article " + timelineText + " ")) << line;
    }
  }
}

TEST_F(FindAndSearch, EnterListsTheArticlesHoldingEveryWordAndTheChosenOneOpensMarked) {
  const HostRun run =
      Run("find id=601 in $host as filter\n"
          "clickw $filter\n"
          "type \"ash eruption\"\n"
          "key VK_RETURN\n"
          "shot found.png\n"
          "key VK_RETURN\n"
          "shot opened.png\n"
          "key VK_F3\n"
          "type \"zzz\"\n"
          "key VK_RETURN\n"
          "key VK_RETURN\n"
          "echo end\n");
  ASSERT_EQ(run.Status, 0) << Joined(run.Lines);
  EXPECT_EQ(
      Matching(run, R"((search|article \d+ (load|find)) .*)"),
      (std::vector<std::string>{"search \"ash eruption\" 3", "article H load name=\"number=105\"",
                                "article H find \"ash eruption\" words found=9",
                                "article H find next 2", "search \"ash eruptionzzz\" 0"}))
      << "the keyboard stays in the filter box, and nothing found opens nothing";
  const Surface found = Shot("found.png");
  EXPECT_EQ(found.Get(340, 442), 0x000080u) << "the best article marked for Enter";
  for (int x = 30; x < 366; ++x) {
    ASSERT_EQ(found.Get(x, 496), kWhite) << "three found, no fourth line: " << x;
  }
  EXPECT_EQ(Shot("opened.png").Get(kFieldX, kFieldY), kWhite) << "the find field shows the words";
}

// Words of other scripts and accents, typed in any case: the search of the work finds their
// article, which opens with them marked, and Ctrl+F finds them in it.
struct WordCase {
  const char* Name;
  const char* Typed;
  int Found;           // articles holding the word
  const char* Opened;  // the best of them
  int Places;          // in the article opened
};

TEST_F(FindAndSearch, WordsOfEveryScriptAreFoundWithoutRegardToCase) {
  const WordCase cases[] = {
      {"Umlaut", "österreich", 2, "115", 1},           // Österreich in two articles
      {"CapitalAccents", "ÉTÉ", 1, "115", 1},          // été
      {"CaronAndAcute", "dvořák", 1, "115", 2},        // Dvořák
      {"GreekFinalSigma", "ΑΣΤΡΟΝΌΜΟΣ", 1, "104", 1},  // αστρονόμος: the final ς folds as σ
      {"Japanese", "日の丸", 1, "106", 1},
      {"JapaneseInsideARun", "国旗", 1, "106", 1},  // 日の丸は日本の国旗です。
  };
  for (const WordCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::string typed = std::string("\"") + c.Typed + "\"";
    const HostRun run =
        Run("find id=601 in $host as filter\n"
            "clickw $filter\n"
            "type " +
            typed +
            "\n"
            "key VK_RETURN\n"
            "key VK_RETURN\n" +
            kCtrlF + "type " + typed + "\n");
    ASSERT_EQ(run.Status, 0) << Joined(run.Lines);
    const std::string places = std::to_string(c.Places);
    EXPECT_EQ(
        Matching(run, "(search|article \\d+ (load|find)) " + typed + ".*|.* load .*"),
        (std::vector<std::string>{"search " + typed + " " + std::to_string(c.Found),
                                  std::string("article H load name=\"number=") + c.Opened + "\"",
                                  "article H find " + typed + " words found=" + places,
                                  "article H find " + typed + " found=" + places}));
  }
}

TEST_F(FindAndSearch, TheFilterNarrowsTheTitlesWithoutRegardToCaseInAnyScript) {
  // The first title left is the one clicked.
  const HostRun run =
      Run("find id=601 in $host as filter\n"
          "clickw $filter\n"
          "type \"DVOŘÁK\"\n"
          "shot narrowed.png\n"
          "click 100 442\n");
  ASSERT_EQ(run.Status, 0) << Joined(run.Lines);
  EXPECT_EQ(Matching(run, R"(article \d+ load .*)"),
            std::vector<std::string>{"article H load name=\"number=115\""});
  const Surface narrowed = Shot("narrowed.png");
  for (int x = 30; x < 350; ++x) {
    ASSERT_EQ(narrowed.Get(x, 460), kWhite) << "one title left, no second line: " << x;
  }
}

}  // namespace
