// The reader's keys, wheel and selection in the host window, driven by `mxhost run` on the real
// module: the host's keys act as their buttons do, Tab goes round the article's controls and the
// host's, the wheel pages the text under the pointer and scrolls a list, a drag or a double click
// selects text that Ctrl+C copies, and a copied picture goes to the clipboard as a picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "host_process.h"
#include "platform/gdi/png.h"
#include "platform/gdi/surface.h"
#include "reader_scenarios.h"

namespace fs = std::filesystem;

namespace {

constexpr Surface::Pixel kSelectionNavy = 0x000080;

// Ctrl, Alt or Shift held with a key.
std::string With(const std::string& modifier, const std::string& key) {
  return "keydown " + modifier + "\nkey " + key + "\nkeyup " + modifier + "\n";
}
const std::string kCopyKey = With("VK_CONTROL", "C");

class ReaderInput : public ::testing::Test {
 protected:
  HostRun Run(const std::string& script) {
    HostRun run = RunScenario(Folder, script,
                              {"--module", (fs::path(MX_LIB_DIR) / "libarticlemedia.so").string()});
    EXPECT_EQ(run.Status, 0) << Joined(run.Lines) << run.Errors;
    return run;
  }
  static bool Has(const HostRun& run, const std::string& pattern) {
    const std::regex re(pattern);
    for (const std::string& line : run.Lines) {
      if (std::regex_match(line, re)) return true;
    }
    return false;
  }
  Surface Shot(const std::string& name) const {
    Surface shot;
    EXPECT_TRUE(ReadPng((Folder / name).string(), shot)) << name;
    return shot;
  }

  ScratchFolder Folder;
};

// Volcanoes after The Danube, the keyboard in Volcanoes' text.
const std::string kTwoArticles =
    "call article \"name=Danube\"\n"
    "call article \"name=Volcanoes\"\n"
    "click 100 130\n"
    "echo start\n";

TEST_F(ReaderInput, TheHostsKeysActAsTheirButtonsWhileTheButtonsApply) {
  const struct {
    const char* Case;
    std::string Keys;
    const char* Done;     // a line that the keys give
    const char* NotDone;  // a line that they must not give, or null
  } cases[] = {
      {"Alt+Left goes back", With("VK_MENU", "VK_LEFT"), R"(article \d+ load name="name=Danube")",
       nullptr},
      {"Alt+Right goes forward again",
       With("VK_MENU", "VK_LEFT") + "echo back\n" + With("VK_MENU", "VK_RIGHT"),
       R"(article \d+ load name="name=Volcanoes")", nullptr},
      {"Alt+Right with nothing ahead does nothing", With("VK_MENU", "VK_RIGHT") + "echo done\n",
       "done", R"(article \d+ load .*)"},
      {"Ctrl+P asks for the print dialog", With("VK_CONTROL", "P"), R"(call printdlg -> \d+)",
       nullptr},
      {"Ctrl+C without a selection asks for the copy dialog", kCopyKey, R"(call copydlg -> \d+)",
       nullptr},
      {"Ctrl+D bookmarks", With("VK_CONTROL", "D"), R"(status "Bookmarked: Volcanoes")", nullptr},
      {"Ctrl+L gives the list's box the keyboard, what is typed replacing its text",
       "find id=601 in $host as box\nclickw $box\ntype \"danube\"\nclick 100 130\n" +
           With("VK_CONTROL", "L") + "type \"vienna\"\nkey VK_RETURN\n",
       R"(search "vienna" \d+)", nullptr},
      {"F1 opens the panel of keys and Escape closes it",
       "key VK_F1\nfind class=MxHostKeys as keys\nkey VK_ESCAPE\necho closed\n", "closed", nullptr},
  };
  for (const auto& c : cases) {
    const HostRun run = Run(kTwoArticles + c.Keys);
    const int start = FindLine(run.Lines, "start");
    const std::vector<std::string> after(run.Lines.begin() + start + 1, run.Lines.end());
    const HostRun tail{run.Status, after, run.Errors};
    EXPECT_TRUE(Has(tail, c.Done)) << c.Case << "\n" << Joined(after);
    if (c.NotDone) {
      EXPECT_FALSE(Has(tail, c.NotDone)) << c.Case << "\n" << Joined(after);
    }
  }
  // The panel names every key of the window.
  const HostRun panel = Run(kTwoArticles + "key VK_F1\nshot keys.png\n");
  EXPECT_TRUE(Has(panel, R"(created \d+ MxHostKeys "Keys" .*)")) << Joined(panel.Lines);
}

// From the article text Tab goes on to the article's buttons, then along the media buttons, then
// to the host's buttons; Shift+Tab goes back; Space presses the button that has the keyboard.
TEST_F(ReaderInput, TabGoesRoundTheArticlesControlsAndTheHostsAndSpacePressesTheButton) {
  const std::string tab = "key VK_TAB\n";
  const struct {
    const char* Case;
    std::string Keys;
    const char* Done;
  } cases[] = {
      {"the seventh Tab: the timeline button",
       [&] {
         std::string keys;
         for (int i = 0; i < 7; ++i) keys += tab;
         return keys + "key VK_SPACE\n";
       }(),
       R"(created \d+ MxMediaMenuWindowClass "" 188 392 \d+ 68 .*)"},
      {"the ninth: past the media buttons, the host's Back",
       [&] {
         std::string keys;
         for (int i = 0; i < 9; ++i) keys += tab;
         return keys + "key VK_SPACE\n";
       }(),
       R"(article \d+ load name="name=Danube")"},
      {"Shift+Tab: back to the Down button before the text",
       With("VK_SHIFT", "VK_TAB") + "key VK_SPACE\n", R"(article \d+ page 1)"},
  };
  for (const auto& c : cases) {
    const HostRun run = Run(kTwoArticles + c.Keys);
    EXPECT_TRUE(Has(run, c.Done)) << c.Case << "\n" << Joined(run.Lines);
  }
}

TEST_F(ReaderInput, TheWheelPagesTheTextUnderThePointerAndScrollsAList) {
  const HostRun run =
      Run("call article \"name=Volcanoes\"\n"
          "echo start\n"
          "wheel 100 200 -1\n"
          "wheel 100 200 -1\n"
          "wheel 100 200 1\n"
          "shot before.png\n"
          "wheel 100 480 1\n"
          "shot scrolled.png\n"
          "wheel 100 480 -1\n"
          "shot back.png\n"
          "wheel 720 520 -1\n"
          "echo end\n");
  std::vector<std::string> pages;
  for (int i = FindLine(run.Lines, "start"); i < FindLine(run.Lines, "end"); ++i) {
    if (std::regex_match(run.Lines[i], std::regex(R"(article \d+ page \d)")))
      pages.push_back(run.Lines[i].substr(run.Lines[i].rfind(' ') + 1));
  }
  EXPECT_EQ(pages, (std::vector<std::string>{"1", "1", "0"}))
      << "a notch towards the reader pages down, away up\n"
      << Joined(run.Lines);
  // The articles' list: three lines on and back; the wheel over no list or text does nothing.
  const Surface before = Shot("before.png"), scrolled = Shot("scrolled.png"),
                back = Shot("back.png");
  const TRect list(30, 434, 350, 570);
  int moved = 0, restored = 0;
  for (int y = list.top; y < list.bottom; ++y) {
    for (int x = list.left; x < list.right; ++x) {
      moved += before.Get(x, y) != scrolled.Get(x, y);
      restored += before.Get(x, y) != back.Get(x, y);
    }
  }
  EXPECT_GT(moved, 500) << "the list scrolled";
  EXPECT_EQ(restored, 0) << "and back";
}

// A drag over the first line selects it, drawn white on the selection colour; Ctrl+C copies it.
// A double click selects a word, Shift and a click move the selection's end, a click drops it.
TEST_F(ReaderInput, ADragOrADoubleClickSelectsTextThatCtrlCCopies) {
  const HostRun run =
      Run("call article \"name=Volcanoes\"\n"
          "down 31 127\n"
          "move 270 127\n"
          "up 270 127\n"
          "shot selected.png\n" +
          kCopyKey + "dblclick 60 142\n" + kCopyKey +
          "keydown VK_SHIFT\nclick 270 142\nkeyup VK_SHIFT\n" + kCopyKey +
          "click 100 130\n"
          "echo dropped\n" +
          kCopyKey);
  std::vector<std::string> copied;
  for (const std::string& line : run.Lines) {
    if (line.starts_with("clipboard ")) copied.push_back(line);
  }
  ASSERT_EQ(copied.size(), 3u) << Joined(run.Lines);
  EXPECT_EQ(copied[0], R"(clipboard "A volcano is an opening in the crust")");
  EXPECT_EQ(copied[1], R"(clipboard "the")") << "the word double-clicked";
  EXPECT_EQ(copied[2], R"(clipboard "the Earth through which molten")")
      << "from the word to where Shift and a click moved the end";
  EXPECT_TRUE(Has(run, R"(article \d+ select 0 0 0 36)")) << Joined(run.Lines);
  const int dropped = FindLine(run.Lines, "dropped");
  EXPECT_TRUE(dropped >= 0 && std::regex_match(run.Lines.back(), std::regex(R"(call copydlg.*)")))
      << "a click dropped the selection: Ctrl+C is the Copy button's again\n"
      << Joined(run.Lines);

  const Surface shot = Shot("selected.png");
  int navy = 0;
  for (int x = 32; x < 260; ++x) navy += shot.Get(x, 122) == kSelectionNavy;
  EXPECT_GT(navy, 200) << "the line selected, on the selection colour";
  EXPECT_NE(shot.Get(100, 137), kSelectionNavy) << "the line below, not selected";
}

TEST_F(ReaderInput, ACopiedPictureGoesToTheClipboardAsAPictureBesideItsCaption) {
  const HostRun run = Run(kCopyThePictureOfFrance);
  std::smatch size;
  bool besideItsText = false;
  for (std::size_t i = 1; i < run.Lines.size(); ++i) {
    if (std::regex_match(run.Lines[i], size, std::regex(R"(clipboard-picture (\d+) (\d+))"))) {
      besideItsText = run.Lines[i - 1].starts_with("clipboard \"France");
      break;
    }
  }
  ASSERT_EQ(size.size(), 3u) << Joined(run.Lines);
  EXPECT_TRUE(besideItsText) << "the picture follows its text\n" << Joined(run.Lines);
  EXPECT_GT(std::stoi(size[1]), 100);
  EXPECT_GT(std::stoi(size[2]), 50);
}

}  // namespace
