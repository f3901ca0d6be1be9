// The host window as a reader uses it, driven by pointer and keys in `mxhost run`: the list of
// articles and its filter box, back and forward, bookmarks kept beside the profile, the related
// articles the module asks for (and the addresses refused), the profile's actions answered, and
// the status line.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <future>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "host_process.h"
#include "platform/gdi/png.h"
#include "platform/gdi/surface.h"

namespace fs = std::filesystem;

namespace {

constexpr Surface::Pixel kWhite = 0xFFFFFF;
constexpr Surface::Pixel kMarkNavy = 0x000080;

// The lines of the host's two lists: the articles (x 28 to 368) and the bookmarks (x 380 to
// 668), both from y 433 down, 18 pixels a line.
std::string Line(int x, int line) {
  return std::to_string(x) + " " + std::to_string(442 + 18 * line);
}
std::string ArticleLine(int line) { return Line(100, line); }
std::string BookmarkLine(int line) { return Line(450, line); }

// How far right the status line's text reaches in a screenshot (0: it shows none).
int RightmostInk(const Surface& shot) {
  int right = 0;
  for (int y = 580; y < 598; ++y) {
    for (int x = 0; x < shot.Width(); ++x) {
      const Surface::Pixel p = shot.Get(x, y);
      if (((p >> 16) & 0xFF) < 0x60 && (p & 0xFF) < 0x60) right = std::max(right, x);
    }
  }
  return right;
}

fs::path RealModule() { return fs::path(MX_LIB_DIR) / "libarticlemedia.so"; }

class Browser : public ::testing::Test {
 protected:
  // A run on the real module over the sample work, with a profile of the test's own.
  HostRun Run(const std::string& script, std::vector<std::string> args = {}) {
    if (!fs::exists(Profile)) fs::copy_file(fs::path(MX_CONTENT_DIR) / "profile.ini", Profile);
    args.insert(args.begin(), {"--module", RealModule().string(), "--profile", Profile.string()});
    HostRun run = RunScenario(Folder, script, args);
    EXPECT_EQ(run.Errors.find("error"), std::string::npos) << run.Errors;
    return run;
  }

  // What the article text controls loaded, in order ("number=101", "tag=BIOG seqnum=1 ...").
  static std::vector<std::string> Loads(const HostRun& run) {
    std::vector<std::string> loads;
    const std::regex load(R"re(article \d+ load name="(.*)")re");
    for (const std::string& line : run.Lines) {
      std::smatch m;
      if (std::regex_match(line, m, load)) loads.push_back(m[1]);
    }
    return loads;
  }
  // The articles opened by number (from the list), in order.
  static std::vector<std::string> ArticlesOpened(const HostRun& run) {
    std::vector<std::string> articles;
    for (const std::string& load : Loads(run)) {
      if (load.starts_with("number=")) articles.push_back(load);
    }
    return articles;
  }
  static std::vector<std::string> Matching(const HostRun& run, const std::string& pattern) {
    std::vector<std::string> found;
    const std::regex re(pattern);
    for (const std::string& line : run.Lines) {
      if (std::regex_match(line, re)) found.push_back(line);
    }
    return found;
  }
  static std::string Echoed(const HostRun& run, const std::string& name) {
    for (const std::string& line : run.Lines) {
      if (line.starts_with(name + "=")) return line.substr(name.size() + 1);
    }
    ADD_FAILURE() << "no line " << name << "=... in\n" << Joined(run.Lines);
    return "?";
  }
  static int Count(const HostRun& run, const std::string& pattern) {
    return static_cast<int>(Matching(run, pattern).size());
  }

  ScratchFolder Folder;
  fs::path Profile = Folder / "profile.ini";
};

TEST_F(Browser, TheWorksFirstArticleIsShownAtStartOnlyWhenAsked) {
  const std::string script =
      "find caption=Bookmark in $host as mark\n"
      "clickw $mark\n"
      "find caption=ArticleMediaWindow in $host\n";
  const HostRun started = Run(script, {"--start"});
  EXPECT_EQ(started.Status, 0) << Joined(started.Lines);
  EXPECT_EQ(Count(started, R"(status "Bookmarked: The Danube")"), 1) << Joined(started.Lines);

  const HostRun empty = Run(script);
  EXPECT_EQ(empty.Status, 1) << "no article-media window without --start";
  EXPECT_EQ(Count(empty, "status .*"), 0) << "Bookmark is off with nothing shown";
}

TEST_F(Browser, TheFilterNarrowsTheArticlesAsOneTypesAndATitleClickedOpens) {
  const HostRun run =
      Run("find caption=ArticleMediaWindow in $host as first\n"
          "echo first=$first\n"
          "find id=601 in $host as filter\n"
          "clickw $filter\n"
          "type \"VOL\"\n"
          "shot narrowed.png\n"
          "click " +
              ArticleLine(1) + "\necho clicked\n",
          {"--start"});
  ASSERT_EQ(run.Status, 0) << Joined(run.Lines);
  // The second of the two titles holding "vol".
  EXPECT_EQ(ArticlesOpened(run), (std::vector<std::string>{"number=111"}));
  const int gone = FindLine(run.Lines, "destroyed " + Echoed(run, "first"));
  EXPECT_GE(gone, 0) << "the article shown before goes";
  EXPECT_LT(gone, FindLine(run.Lines, "clicked"));

  Surface narrowed;
  ASSERT_TRUE(ReadPng((Folder / "narrowed.png").string(), narrowed));
  EXPECT_EQ(narrowed.Get(340, 442), kMarkNavy) << "the first title left, marked for Enter";
  EXPECT_EQ(narrowed.Get(340, 460), kWhite) << "the second title left";
  for (int y = 470; y < 570; ++y) {
    for (int x = 30; x < 366; ++x) ASSERT_EQ(narrowed.Get(x, y), kWhite) << x << ", " << y;
  }
}

TEST_F(Browser, EscapeEmptiesTheFilterAndEnterSearchesThenOpensTheArticleFound) {
  const HostRun run =
      Run("find id=601 in $host as filter\n"
          "clickw $filter\n"
          "type \"VOL\"\n"
          "key VK_ESCAPE\n"
          "type \"pom\"\n"
          "key VK_RETURN\n"
          "key VK_RETURN\n",  // the first Enter searches the text, the second opens
          {"--start"});
  ASSERT_EQ(run.Status, 0) << Joined(run.Lines);
  // The first of the titles holding "pom", not "volpom".
  EXPECT_EQ(ArticlesOpened(run), (std::vector<std::string>{"number=114"}));
}

TEST_F(Browser, WithNoTitleLeftAndNoTextFoundEnterOpensNothing) {
  const HostRun run =
      Run("find id=601 in $host as filter\n"
          "clickw $filter\n"
          "echo entered\n"
          "type \"pomzzz\"\n"
          "shot nothing.png\n"
          "key VK_RETURN\n"
          "key VK_RETURN\n"  // the first Enter searches the text, the second would open
          "echo end\n",
          {"--start"});
  ASSERT_EQ(run.Status, 0) << Joined(run.Lines);
  const int entered = FindLine(run.Lines, "entered");
  ASSERT_GE(entered, 0);
  EXPECT_EQ(run.Lines[static_cast<std::size_t>(entered) + 1], "search \"pomzzz\" 0");
  EXPECT_EQ(FindLine(run.Lines, "end"), entered + 2)
      << "Enter with no title left, and no text found, opens nothing";
  EXPECT_TRUE(ArticlesOpened(run).empty());
  Surface nothing;
  ASSERT_TRUE(ReadPng((Folder / "nothing.png").string(), nothing));
  EXPECT_NE(nothing.Get(340, 442), kMarkNavy) << "no title left to mark";
}

TEST_F(Browser, BackAndForwardGoThroughWhatWasShownAndANewArticleDropsWhatLayAhead) {
  const HostRun run =
      Run("find id=601 in $host as filter\n"
          "find caption=Back in $host as back\n"
          "find caption=Forward in $host as forward\n"
          "clickw $filter\n"
          "type \"vienna\"\n"
          "key VK_RETURN\n"
          "key VK_RETURN\n"  // the first Enter searches the text, the second opens
          "find caption=ArticleWindow in $host as art\n"
          "find id=460 in $art as related\n"
          "clickw $related\n"
          "find class=MxHostRelatedArticles as list\n"
          "key VK_RETURN\n"  // Joseph Haydn, the first of Vienna's two
          "clickw $back\n"
          "clickw $back\n"
          "echo at the start\n"
          "clickw $back\n"
          "echo nothing before it\n"
          "clickw $forward\n"
          "clickw $filter\n"
          "key VK_ESCAPE\n"
          "type \"krak\"\n"
          "key VK_RETURN\n"
          "key VK_RETURN\n"  // the first Enter searches the text, the second opens
          "echo opened\n"
          "clickw $forward\n"
          "echo nothing ahead\n"
          "clickw $back\n",
          {"--start"});
  ASSERT_EQ(run.Status, 0) << Joined(run.Lines);
  EXPECT_EQ(Loads(run),
            (std::vector<std::string>{"number=102", "tag=BIOG seqnum=1 viewer=4", "number=102",
                                      "number=101", "number=102", "number=113", "number=102"}));
  EXPECT_EQ(FindLine(run.Lines, "nothing before it"), FindLine(run.Lines, "at the start") + 1);
  EXPECT_EQ(FindLine(run.Lines, "nothing ahead"), FindLine(run.Lines, "opened") + 1);
}

TEST_F(Browser, RelatedArticlesAreListedAndTheChosenOneShowsInTheWindowThatAsked) {
  const HostRun run =
      Run("call article \"name=Vienna\" as vie\n"
          "echo vie=$vie\n"
          "find caption=ArticleWindow in $vie as art\n"
          "find id=460 in $art as related\n"
          "clickw $related\n"
          "find class=MxHostRelatedArticles as list\n"
          "echo list=$list\n"
          "shot related.png\n"
          "key VK_ESCAPE\n"
          "echo closed\n"
          "clickw $related\n"
          "find class=MxHostRelatedArticles as again\n"
          "click 100 155\n"  // its second line: The Danube
          "tree $host\n");
  ASSERT_EQ(run.Status, 0) << Joined(run.Lines);
  EXPECT_EQ(Loads(run), (std::vector<std::string>{"name=Vienna", "tag=ENCY seqnum=1 viewer=4"}))
      << "in the same window: the module's article window loads it";
  EXPECT_EQ(Count(run, R"(call article -> \d+)"), 1) << "no other window opened";
  EXPECT_GE(FindLine(run.Lines, "destroyed " + Echoed(run, "list")), 0) << "Escape closed it";
  EXPECT_EQ(Count(run, " +\\d+ MxHostRelatedArticles .*"), 0) << "the list closed on a choice";
  Surface shot;
  ASSERT_TRUE(ReadPng((Folder / "related.png").string(), shot));
  EXPECT_EQ(shot.Get(300, 100), kMarkNavy) << "the list's title strip";
  EXPECT_EQ(shot.Get(320, 136), kMarkNavy) << "its first line, marked";
}

// Bookmarks made of what is shown, kept in bookmarks.txt beside the profile, shown in the
// window when it takes them and otherwise by their entry point, and removed.
TEST_F(Browser, BookmarksAreKeptBesideTheProfileAndShownInTheWindowOrByTheirEntryPoint) {
  const HostRun first =
      Run("find caption=Bookmark in $host as mark\n"
          "clickw $mark\n"
          "call picture \"id=flag-france md=FLAG viewer=5\" as pic\n"
          "clickw $mark\n"
          "close $pic\n"
          "find id=601 in $host as filter\n"
          "clickw $filter\n"
          "type \"volcanoes\"\n"
          "key VK_RETURN\n"
          "key VK_RETURN\n"  // the first Enter searches the text, the second opens
          "echo volcanoes\n"
          "click " +
              BookmarkLine(1) +
              "\n"
              "echo flag shown\n"
              "click " +
              BookmarkLine(0) +
              "\n"
              "echo danube shown\n"
              "find caption=\"Remove bookmark\" in $host as remove\n"
              "clickw $remove\n",
          {"--start"});
  ASSERT_EQ(first.Status, 0) << Joined(first.Lines);
  EXPECT_EQ(Matching(first, "status .*"),
            (std::vector<std::string>{R"(status "Bookmarked: The Danube")",
                                      R"x(status "Bookmarked: France (Flags)")x",
                                      R"(status "Removed the bookmark The Danube")"}));
  // The picture's bookmark goes to the Volcanoes window, which takes it; the article's is
  // not for the window (no viewer key), so the article is opened in its place.
  const int volcanoes = FindLine(first.Lines, "volcanoes");
  const int flag = FindLine(first.Lines, "flag shown");
  int flags = 0;
  for (int i = volcanoes; i < flag; ++i) {
    EXPECT_FALSE(first.Lines[i].starts_with("call ")) << "shown in the window: " << first.Lines[i];
    flags += std::regex_match(first.Lines[i], std::regex(R"(viewer picture .*flag-france.*)"));
  }
  EXPECT_EQ(flags, 1) << Joined(first.Lines);
  EXPECT_EQ(Loads(first).back(), "number=101") << "the article's bookmark opened the article";
  EXPECT_EQ(ReadFile(Folder / "bookmarks.txt"),
            "picture\t\tFrance (Flags)\tid=flag-france md=FLAG viewer=5\n");
}

// A line damaged by hand is reported and kept; Go to bookmark without a window opens the
// bookmark by its entry point.
TEST_F(Browser, ALineThatIsNoBookmarkIsReportedAndKeptAndABookmarkOpensByItsEntryPoint) {
  const std::string flag = "picture\t\tFrance (Flags)\tid=flag-france md=FLAG viewer=5\n";
  WriteFile(Folder / "bookmarks.txt", "not a bookmark\n" + flag);
  const HostRun second =
      Run("shot status.png\n"
          "find caption=\"Go to bookmark\" in $host as go\n"
          "clickw $go\n"
          "find caption=Bookmark in $host as mark\n"
          "clickw $mark\n");
  ASSERT_EQ(second.Status, 0) << Joined(second.Lines);
  Surface shot;
  ASSERT_TRUE(ReadPng((Folder / "status.png").string(), shot));
  EXPECT_GT(RightmostInk(shot), 300) << "the status line says which line is no bookmark";
  EXPECT_EQ(Count(second, R"(call picture -> [1-9]\d*)"), 1) << Joined(second.Lines);
  EXPECT_EQ(ReadFile(Folder / "bookmarks.txt"), "not a bookmark\n" + flag + flag);
}

// A bookmark keeps the page it was made on, names it in the list, and shows its article at that
// page again (a click on its line).
TEST_F(Browser, ABookmarkKeepsItsPage) {
  const HostRun run =
      Run("call article \"name=Volcanoes\" as w\n"
          "find caption=ArticleWindow in $w as art\n"
          "find id=401 in $art as down\n"
          "clickw $down\n"
          "clickw $down\n"
          "find caption=Bookmark in $host as mark\n"
          "clickw $mark\n"
          "call article \"name=Danube\"\n"
          "clickw $mark\n"
          "shot marks.png\n"
          "echo shown\n"
          "click " +
          BookmarkLine(0) + "\n");
  ASSERT_EQ(run.Status, 0) << Joined(run.Lines);
  EXPECT_EQ(ReadFile(Folder / "bookmarks.txt"),
            "article\t\tVolcanoes\tname=Volcanoes\t3\narticle\t\tThe Danube\tname=Danube\n");
  // The list names the page: "Volcanoes, page 3", on its first line, which is not marked.
  Surface marks;
  ASSERT_TRUE(ReadPng((Folder / "marks.png").string(), marks));
  int right = 0;
  for (int y = 433; y < 451; ++y)
    for (int x = 380; x < 660; ++x)
      if ((marks.Get(x, y) & 0xFF) < 0x60) right = std::max(right, x);
  EXPECT_GT(right, 480) << "the first bookmark's line ends at " << right;
  HostRun after;
  after.Lines.assign(run.Lines.begin() + FindLine(run.Lines, "shown"), run.Lines.end());
  EXPECT_EQ(Count(after, R"(article \d+ load name="name=Volcanoes")"), 1) << Joined(after.Lines);
  EXPECT_EQ(Count(after, R"(article \d+ page 1)"), 2) << Joined(after.Lines);
}

// Two hosts on one profile bookmark at the same time: every bookmark of each is kept.
TEST(SharedProfile, TwoHostsBookmarkingAtOnceKeepEveryBookmark) {
  constexpr int kEach = 25;
  const ScratchFolder profileFolder, first, second;
  const fs::path profile = profileFolder / "profile.ini";
  fs::copy_file(fs::path(MX_CONTENT_DIR) / "profile.ini", profile);
  const auto bookmarking = [&](const ScratchFolder& folder, const std::string& name) {
    std::string script =
        "call article \"caption=" + name + "\"\n" + "find caption=Bookmark in $host as mark\n";
    for (int i = 0; i < kEach; ++i) script += "clickw $mark\n";
    return std::async(std::launch::async, [&folder, script, &profile] {
      return RunScenario(folder, script, {"--profile", profile.string()});
    });
  };
  auto a = bookmarking(first, "First");
  auto b = bookmarking(second, "Second");
  EXPECT_EQ(a.get().Status, 0);
  EXPECT_EQ(b.get().Status, 0);
  const std::string kept = ReadFile(profileFolder / "bookmarks.txt");
  const auto count = [&](const std::string& what) {
    int found = 0;
    for (std::size_t at = kept.find(what); at != std::string::npos; at = kept.find(what, at + 1))
      ++found;
    return found;
  };
  EXPECT_EQ(count("\tcaption=First\n"), kEach) << kept;
  EXPECT_EQ(count("\tcaption=Second\n"), kEach) << kept;
}
// A request of the module, the steps that make it, and the entry point that answers it (none
// for the related articles, which the host lists itself); the text dispatched, when it matters.
struct Request {
  const char* Name;
  const char* Steps;
  const char* Entry;
  const char* Dispatched = nullptr;
};

void PrintTo(const Request& request, std::ostream* out) { *out << request.Name; }

class ModuleRequest : public Browser, public ::testing::WithParamInterface<Request> {};

// The requests are known by the profile's actions, whatever words they are.
TEST_P(ModuleRequest, IsAnsweredAsTheProfilesActionNamesIt) {
  const HostRun run =
      Run("profile Copydlg Action ShowCopy\n"
          "profile Printdlg Action \"Show print\"\n"
          "profile PictureFact Action ShowCaption\n"
          "profile Yeardlg Action AskYear\n"
          "profile Rlartdlg Action ListRelated\n"
          "call article \"name=Volcanoes\" as vol\n"
          "find caption=ArticleWindow in $vol as art\n" +
          std::string(GetParam().Steps));
  ASSERT_EQ(run.Status, 0) << Joined(run.Lines);
  if (GetParam().Entry) {
    EXPECT_EQ(Count(run, "call " + std::string(GetParam().Entry) + R"( -> [1-9]\d*)"), 1)
        << Joined(run.Lines);
  }
  if (GetParam().Dispatched) {
    EXPECT_EQ(Count(run, GetParam().Dispatched), 1) << "the words of the action, then the rest";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Browser, ModuleRequest,
    ::testing::Values(Request{"CopyDialog",
                              "find caption=Copy in $host as copy\n"
                              "clickw $copy\n"
                              "key VK_ESCAPE\n",
                              "copydlg"},
                      Request{"PrintDialog",
                              "find caption=Print in $host as print\n"
                              "clickw $print\n"
                              "find caption=PrintWindow as dialog\n"
                              "find id=2 in $dialog as cancel\n"
                              "clickw $cancel\n",
                              "printdlg", R"(dispatch "Show print ArticleMedia=\d+")"},
                      Request{"PictureFact",
                              "find id=470 in $art as caption\n"
                              "clickw $caption\n"
                              "key VK_ESCAPE\n",
                              "picturefact"},
                      Request{"RelatedArticles",
                              "find id=460 in $art as related\n"
                              "clickw $related\n"
                              "find class=MxHostRelatedArticles\n"
                              "key VK_ESCAPE\n",
                              nullptr},
                      Request{"YearDialog",
                              "call article \"name=Rome\" as rome\n"
                              "find id=100 in $rome as year\n"
                              "clickw $year\n",
                              "yeardlg"}),
    [](const ::testing::TestParamInfo<Request>& info) { return std::string(info.param.Name); });

// A status message says what the reader did with the window shown: it goes once another
// article-media window is shown. One said at start stays with the first window.
// An article-media window made in the host over the one shown takes its place, as one opened
// from the list does: the window beneath closes, none of it shows through the new one's bar, and
// the host's buttons are as the new window set them. Back opens the one closed again.
TEST_F(Browser, AWindowMadeOverTheOneShownTakesItsPlace) {
  const HostRun alone = Run("call article \"name=Haydn\"\nshot alone.png\n");
  const HostRun run =
      Run("call article \"name=Volcanoes\" as vol\n"  // six media buttons, Haydn three
          "call article \"name=Haydn\" as hay\n"
          "echo vol=$vol\n"
          "echo hay=$hay\n"
          "shot over.png\n"
          "tree\n"
          "find caption=Back in $host as back\n"
          "clickw $back\n");
  ASSERT_EQ(alone.Status, 0) << Joined(alone.Lines);
  ASSERT_EQ(run.Status, 0) << Joined(run.Lines);
  const std::string vol = Echoed(run, "vol");
  const int made = FindLine(run.Lines, "call article -> " + Echoed(run, "hay"));
  ASSERT_GE(made, 0) << Joined(run.Lines);
  EXPECT_GT(FindLine(run.Lines, "destroyed " + vol, made), made) << "closed once Haydn's stands";
  EXPECT_EQ(Count(run, R"( +\d+ TWindow "ArticleMediaWindow" .*)"), 1) << Joined(run.Lines);
  EXPECT_EQ(Loads(run).back(), "name=Volcanoes") << "Back opens the window closed";
  Surface a, b;
  ASSERT_TRUE(ReadPng((Folder / "alone.png").string(), a));
  ASSERT_TRUE(ReadPng((Folder / "over.png").string(), b));
  // The article-media window and the host buttons 500 to 504 beside it, pixel for pixel.
  for (const TRect& area : {TRect(28, 36, 668, 396), TRect(672, 124, 788, 288)}) {
    int differing = 0;
    for (int y = area.top; y < area.bottom; ++y) {
      for (int x = area.left; x < area.right; ++x) differing += a.Get(x, y) != b.Get(x, y);
    }
    EXPECT_EQ(differing, 0) << "pixels differ in (" << area.left << ", " << area.top << ")";
  }
}

TEST_F(Browser, AStatusMessageGoesWhenTheReaderMovesOnToAnotherWindow) {
  WriteFile(Folder / "bookmarks.txt", "not a bookmark\n");
  const HostRun run =
      Run("call article \"name=Danube\"\n"
          "shot first.png\n"
          "call article \"name=Volcanoes\"\n"
          "shot second.png\n"
          "find caption=Bookmark in $host as mark\n"
          "clickw $mark\n"
          "shot marked.png\n"
          "click " +
          ArticleLine(0) +
          "\n"
          "shot moved-on.png\n");
  ASSERT_EQ(run.Status, 0) << Joined(run.Lines);
  const struct {
    const char* Shot;
    bool Said;
  } shots[] = {{"first", true}, {"second", false}, {"marked", true}, {"moved-on", false}};
  for (const auto& s : shots) {
    Surface shot;
    ASSERT_TRUE(ReadPng((Folder / (std::string(s.Shot) + ".png")).string(), shot)) << s.Shot;
    EXPECT_EQ(RightmostInk(shot) > 100, s.Said) << s.Shot << ": " << RightmostInk(shot);
  }
  EXPECT_EQ(Matching(run, "status .*"),
            std::vector<std::string>{R"(status "Bookmarked: Volcanoes")"})
      << "an emptied line is no new message";
}

TEST_F(Browser, StatusLineNamesThePrintJobsFileAndWhatWasCopied) {
  const fs::path print = Folder / "jobs";
  const HostRun run =
      Run("call article \"name=Volcanoes\"\n"
          "find caption=Print in $host as print\n"
          "clickw $print\n"
          "type \"Ann\"\n"
          "key VK_RETURN\n"
          "shot printed.png\n"
          "find caption=Copy in $host as copy\n"
          "clickw $copy\n"
          "key VK_RETURN\n",
          {"--print", print.string()});
  ASSERT_EQ(run.Status, 0) << Joined(run.Lines);
  const std::vector<std::string> status = Matching(run, "status .*");
  ASSERT_EQ(status.size(), 2u) << Joined(run.Lines);
  EXPECT_EQ(status[0], "status \"Printed to " + (print / "Volcanoes-1.pdf").string() + "\"");
  EXPECT_TRUE(fs::is_regular_file(print / "Volcanoes-1.txt")) << "kept where --print said";
  EXPECT_TRUE(fs::is_regular_file(print / "Volcanoes-1.pdf")) << "kept where --print said";
  EXPECT_TRUE(
      status[1].starts_with(R"(status "Copied to the clipboard: \"Volcanoes A volcano is an)"))
      << status[1];
  Surface shot;
  ASSERT_TRUE(ReadPng((Folder / "printed.png").string(), shot));
  EXPECT_GT(RightmostInk(shot), 250) << "the status line shows the file's name";

  // A folder named relative to where the host starts is named so on the status line, as the
  // reader wrote it (`make tour` prints into build/tour/print), though the run uses it whole.
  WriteFile(Folder / "print.scn",
            "call article \"name=Volcanoes\"\n"
            "find caption=Print in $host as print\n"
            "clickw $print\n"
            "key VK_RETURN\n");
  const HostRun relative =
      RunHost({"run", "print.scn", "--module", RealModule().string(), "--print", "named/jobs"},
              {"-C", Folder.Folder().string()});
  ASSERT_EQ(relative.Status, 0) << Joined(relative.Lines) << relative.Errors;
  EXPECT_EQ(Matching(relative, "status .*"),
            std::vector<std::string>{"status \"Printed to named/jobs/Volcanoes-1.pdf\""});
  EXPECT_TRUE(fs::is_regular_file(Folder / "named/jobs/Volcanoes-1.pdf"));
}

// The related-articles request `dispatch "relart REQUEST"` after line `from` is refused in a
// report, and no list is opened from there on.
void ExpectRefusedAfter(const HostRun& run, const std::string& request, int from) {
  const int at = FindLine(
      run.Lines, "dispatch \"relart" + (request.empty() ? "" : " " + request) + "\"", from);
  ASSERT_GE(at, 0) << request << "\n" << Joined(run.Lines);
  EXPECT_TRUE(std::regex_match(
      run.Lines[at + 1],
      std::regex(R"re(report "Refused the request for related articles \\")re" + request +
                 R"re(\\": it names no list .*nothing was read" where=.* flag=2 .*)re")))
      << run.Lines[at + 1];
  for (int i = from; i < static_cast<int>(run.Lines.size()); ++i) {
    EXPECT_EQ(run.Lines[i].find("MxHostRelatedArticles"), std::string::npos) << run.Lines[i];
  }
}

// The host reads a related-article list behind an address only while the module has it handed
// out: the test module's panel hands out a list, then frees it and still sends its address.
TEST(RelatedArticlesAddress, AListHandedOutAndStillThereIsReadAndOnceFreedItIsRefused) {
  const ScratchFolder folder;
  const HostRun run = RunScenario(folder,
                                  "call article \"x=10 y=40 related=1\" as p\n"
                                  "echo p=$p\n"
                                  "clickw $p\n"
                                  "find class=MxHostRelatedArticles as list\n"
                                  "click 100 155\n"  // its second line
                                  "command $p 1\n"   // the panel frees its list
                                  "echo freed\n"
                                  "clickw $p\n"
                                  "echo end\n");
  ASSERT_EQ(run.Status, 0) << Joined(run.Lines) << run.Errors;
  std::smatch address;
  const int asked = [&] {
    for (int i = 0; i < static_cast<int>(run.Lines.size()); ++i) {
      if (std::regex_match(run.Lines[i], address,
                           std::regex(R"re(dispatch "relart RelArtBMs=([0-9a-f]+)")re"))) {
        return i;
      }
    }
    return -1;
  }();
  ASSERT_GE(asked, 0) << Joined(run.Lines);
  const std::string p = [&] {
    for (const std::string& line : run.Lines) {
      if (line.starts_with("p=")) return line.substr(2);
    }
    return std::string("?");
  }();
  EXPECT_GE(FindLine(run.Lines, "panel " + p + " bookmark \"name=Second viewer=4\""), asked)
      << "the second title chosen goes to the panel that asked\n"
      << Joined(run.Lines);
  ExpectRefusedAfter(run, "RelArtBMs=" + address.str(1), FindLine(run.Lines, "freed"));
}

// An address that no list was handed out at, and what the panel sends for it.
struct ForeignAddress {
  const char* Name;
  const char* Request;
};

void PrintTo(const ForeignAddress& address, std::ostream* out) { *out << address.Request; }

class RefusedAddress : public ::testing::TestWithParam<ForeignAddress> {};

TEST_P(RefusedAddress, IsReportedAndNoListIsOpened) {
  const ScratchFolder folder;
  const std::string request = GetParam().Request;
  const HostRun run = RunScenario(folder, "call article \"x=300 y=40 dispatch=relart" +
                                              (request.empty() ? "" : " " + request) +
                                              "\" as a\nclickw $a\necho end\n");
  ASSERT_EQ(run.Status, 0) << Joined(run.Lines) << run.Errors;
  ExpectRefusedAfter(run, request, 0);
}

INSTANTIATE_TEST_SUITE_P(
    RelatedArticlesAddress, RefusedAddress,
    ::testing::Values(ForeignAddress{"Forged", "RelArtBMs=7ffe"},
                      ForeignAddress{"NotHexadecimal", "RelArtBMs=zz"}, ForeignAddress{"None", ""},
                      ForeignAddress{"TooLarge", "RelArtBMs=1ffffffffffffffff"}),
    [](const ::testing::TestParamInfo<ForeignAddress>& info) {
      return std::string(info.param.Name);
    });

}  // namespace
