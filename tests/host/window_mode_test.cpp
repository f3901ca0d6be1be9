// The interactive host under a virtual X display: its window shows the screen framebuffer, the
// real pointer opens a media menu and launches from it, its scenario's errors set its exit
// status, a missing sound device costs one line; without a display it says so.
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iterator>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "host_process.h"
#include "platform/gdi/geometry.h"
#include "platform/gdi/png.h"
#include "platform/gdi/surface.h"
#include "reader_folder.h"
#include "support/command_output.h"
#include "support/scratch_folder.h"
#include "support/shell_quoted.h"
#include "support/x_session.h"
#include "window_session.h"

namespace fs = std::filesystem;

namespace {

using x_session::Child;
using x_session::FindProgram;
using x_session::kNoLeakCheck;
using x_session::ReadXwd;
using x_session::VirtualDisplay;

// The host in its window on a virtual X display of 800 x 600, with a scenario of the test.
class WindowMode : public WindowSession {};

TEST_F(WindowMode, WindowOnAnXDisplayShowsTheScreenFramebuffer) {
  const auto xwd = FindProgram("xwd");
  if (!xwd) GTEST_SKIP() << "xwd is not installed (apt-get install x11-apps)";
  Child host(Arguments(TestModule().string(),
                       "call article \"x=100 y=100 w=300 h=200 color=CC3322\"\n"
                       "shot frame.png\n",
                       40),
             Environment(), -1, Folder / "host.txt");
  ASSERT_TRUE(host.Started());

  // The shot is there once the scenario has run; it may still be being written when first seen.
  Surface frame;
  bool shot = false;
  const auto until = std::chrono::steady_clock::now() + kPatience;
  while (!shot && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    shot = ReadPng((Folder / "frame.png").string(), frame);
  }
  ASSERT_TRUE(shot) << ReadFile(Folder / "host.txt");

  // The capture may come before the window has shown its first frame: look again.
  std::string first;
  int differences = -1;
  const Surface capture = CaptureWhen(*xwd, [&](const Surface& shown) {
    if (shown.Width() != frame.Width() || shown.Height() != frame.Height()) return false;
    differences = CountDifferences(shown, frame, first);
    return differences <= 32 * 32;
  });
  const fs::path kept = fs::path(MX_BIN_DIR).parent_path() / "test-shots";
  fs::create_directories(kept);
  WritePng(capture, capture.Bounds(), (kept / "host-window-on-x-display.png").string());
  // Only the pointer's cursor, drawn over the framebuffer, may differ.
  EXPECT_GE(differences, 0) << "no capture of the display had the screen's size";
  EXPECT_LE(differences, 32 * 32) << "the display differs from the framebuffer, first at " << first;
  EXPECT_EQ(capture.Get(250, 200), 0xCC3322u) << "the panel";
  EXPECT_EQ(capture.Get(700, 500), frame.Get(700, 500)) << "the host window's background";
  EXPECT_EQ(host.Wait(), 0) << ReadFile(Folder / "host.txt");
}

// The real pointer, moved on the X display: pointing at the timeline button opens its menu,
// moving down its lines marks the line under the pointer, and a click launches that event.
TEST_F(WindowMode, PointingAtAMediaButtonOpensItsMenuAndAClickOnALineLaunchesIt) {
  const auto xdotool = FindProgram("xdotool");
  if (!xdotool) GTEST_SKIP() << "xdotool is not installed (apt-get install xdotool)";
  const auto xwd = FindProgram("xwd");
  if (!xwd) GTEST_SKIP() << "xwd is not installed (apt-get install x11-apps)";
  Child host(
      Arguments(RealModule().string(), "call article \"name=Volcanoes\"\necho ready\n", 100000),
      Environment(), -1, Folder / "out.txt", Folder / "errors.txt");
  ASSERT_TRUE(host.Started());
  ASSERT_FALSE(AwaitLine("ready").empty());

  Pointer(*xdotool, "mousemove 208 370");  // the timeline button, fifth of Volcanoes' six
  const auto menu = AwaitLine(R"(created (\d+) MxMediaMenuWindowClass "" 188 392 (\d+) 68 .*)");
  ASSERT_EQ(menu.size(), 3u);
  const int right = 188 + std::stoi(menu[2]);
  Pointer(*xdotool, "mousemove 230 407");
  Pointer(*xdotool, "mousemove 230 423");  // the second of the three lines
  const Surface shown = CaptureShowing(*xwd, {right - 14, 423}, 0x000000);
  const fs::path kept = fs::path(MX_BIN_DIR).parent_path() / "test-shots";
  fs::create_directories(kept);
  WritePng(shown, shown.Bounds(), (kept / "media-menu-on-x-display.png").string());
  EXPECT_EQ(shown.Get(right - 14, 423), 0x000000u) << "the line under the pointer, inverted";
  EXPECT_EQ(shown.Get(right - 14, 407), 0xFFFFFFu) << "the line above it, plain";
  EXPECT_EQ(shown.Get(230, 392), 0x004C3Fu) << "the menu's frame, under the button";

  Pointer(*xdotool, "click 1");
  EXPECT_FALSE(AwaitLine("destroyed " + menu[1]).empty());
  EXPECT_FALSE(AwaitLine(R"(created \d+ MxMedia "MediaWindow" 248 2 338 328 parent=\d+)").empty());
  EXPECT_FALSE(AwaitLine(R"(article \d+ load name="tag=TIME seqnum=1")").empty())
      << "the world timeline";
}

// The reader's window opens on the work's first article; a title typed on the real keyboard
// opens that article, and so does a click on a title of the list with the real pointer, which
// the capture then shows marked.
TEST_F(WindowMode, TheReaderStartsOnTheFirstArticleAndOpensOthersByTypingAndClicking) {
  const auto xdotool = FindProgram("xdotool");
  if (!xdotool) GTEST_SKIP() << "xdotool is not installed (apt-get install xdotool)";
  const auto xwd = FindProgram("xwd");
  if (!xwd) GTEST_SKIP() << "xwd is not installed (apt-get install x11-apps)";
  std::vector<std::string> args =
      Arguments(RealModule().string(),
                "find caption=ArticleMediaWindow in $host as first\necho first=$first\n", 100000);
  args.push_back("--start");
  Child host(args, Environment(), -1, Folder / "out.txt", Folder / "errors.txt");
  ASSERT_TRUE(host.Started());
  const auto first = AwaitLine(R"(first=(\d+))");
  ASSERT_EQ(first.size(), 2u);

  // The filter box has the keyboard: a title typed, Enter to search and Enter again open that
  // article.
  Pointer(*xdotool, "type haydn");
  Pointer(*xdotool, "key Return");
  Pointer(*xdotool, "key Return");
  EXPECT_FALSE(AwaitLine("destroyed " + first[1]).empty()) << "the first article's window goes";
  EXPECT_FALSE(AwaitLine(R"(article \d+ load name="number=103")").empty());
  Pointer(*xdotool, "key Escape");
  Pointer(*xdotool, "mousemove 100 442");  // the first title: Ancient Rome
  Pointer(*xdotool, "click 1");
  EXPECT_FALSE(AwaitLine(R"(article \d+ load name="number=112")").empty());
  const Surface shown = CaptureShowing(*xwd, {340, 442}, 0x000080);
  EXPECT_EQ(shown.Get(340, 442), 0x000080u) << "the title opened, marked";
}

// The reader's own folder: the window started twice on one XDG_CONFIG_HOME. The second start
// shows the article and page where the first ended, with its bookmark, and Back goes to the
// article shown before it.
TEST_F(WindowMode, TheSecondStartOpensWhereTheFirstEndedWithItsBookmarksAndHistory) {
  const auto run = [&](const std::string& script, std::vector<std::string> more) {
    std::vector<std::string> args = Arguments(RealModule().string(), script, 3);
    args.insert(args.end(), more.begin(), more.end());
    Child host(args, Environment(), -1, Folder / "out.txt", Folder / "errors.txt");
    EXPECT_TRUE(host.Started());
    EXPECT_EQ(host.Wait(), 0) << ReadFile(Folder / "errors.txt");
    return ReadFile(Folder / "out.txt");
  };
  const std::string first =
      run("call article \"name=Danube\"\n"
          "call article \"name=Volcanoes\" as w\n"
          "find caption=ArticleWindow in $w as art\n"
          "find id=401 in $art as down\n"
          "clickw $down\n"
          "clickw $down\n"
          "find caption=Bookmark in $host as mark\n"
          "clickw $mark\n"
          "shot first.png\n",
          {});
  ASSERT_NE(first.find("status \"Bookmarked: Volcanoes\""), std::string::npos) << first;
  const fs::path kept = Folder / "config" / "mxhost";
  ASSERT_TRUE(fs::is_directory(kept)) << first;
  const std::string second =
      run("shot second.png\n"
          "find caption=Back in $host as back\n"
          "clickw $back\n",
          {"--start"});
  EXPECT_NE(second.find("load name=\"name=Danube\""), std::string::npos)
      << "Back goes to the article before\n"
      << second;
  Surface before, after;
  ASSERT_TRUE(ReadPng((Folder / "first.png").string(), before));
  ASSERT_TRUE(ReadPng((Folder / "second.png").string(), after));
  // The main article's text and page buttons, and the list of bookmarks.
  for (const TRect area : {TRect(28, 56, 276, 348), TRect(380, 404, 788, 572)}) {
    int differences = 0;
    for (int y = area.top; y < area.bottom; ++y) {
      for (int x = area.left; x < area.right; ++x)
        differences += before.Get(x, y) != after.Get(x, y);
    }
    EXPECT_EQ(differences, 0) << "at " << area.left << ", " << area.top;
  }
}

// The page the reader turns to is kept at once: a host ended by a signal (the desktop's logout)
// opens there at the next start.
TEST_F(WindowMode, ThePageTurnedToIsKeptThoughASignalEndsTheHost) {
  const auto xdotool = FindProgram("xdotool");
  if (!xdotool) GTEST_SKIP() << "xdotool is not installed (apt-get install xdotool)";
  const auto xwd = FindProgram("xwd");
  if (!xwd) GTEST_SKIP() << "xwd is not installed (apt-get install x11-apps)";
  const std::regex turned(R"(article \d+ page 1)");
  const auto turns = [&](const std::string& trace) {
    return std::distance(std::sregex_iterator(trace.begin(), trace.end(), turned),
                         std::sregex_iterator());
  };
  Surface before;
  {
    Child host(
        Arguments(RealModule().string(), "call article \"name=Volcanoes\"\necho ready\n", 100000),
        Environment(), -1, Folder / "out.txt", Folder / "errors.txt");
    ASSERT_TRUE(host.Started());
    ASSERT_FALSE(AwaitLine("ready").empty());
    const TPoint down(60, 327);  // the article's Down button
    ASSERT_TRUE(PointAt(*xdotool, *xwd, down)) << ReadFile(Folder / "out.txt");
    // The text and its Up button, above the pointer, as each page shows them.
    const auto text = [](const Surface& shown) {
      std::vector<Surface::Pixel> pixels;
      for (int y = 56; y < 300; ++y)
        for (int x = 28; x < 276; ++x) pixels.push_back(shown.Get(x, y));
      return pixels;
    };
    Surface shown;
    ASSERT_TRUE(CaptureOnce(*xwd, shown));
    for (int click = 1; click <= 2; ++click) {
      Pointer(*xdotool, "click 1");
      const auto until = std::chrono::steady_clock::now() + kPatience;
      while (turns(ReadFile(Folder / "out.txt")) < click &&
             std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      ASSERT_EQ(turns(ReadFile(Folder / "out.txt")), click) << ReadFile(Folder / "out.txt");
      // The host took the press before it traced the turn: a click after this is no double
      // click. The new page is painted by then.
      const auto single =
          std::chrono::steady_clock::now() + kDoubleClickTime + std::chrono::milliseconds(100);
      const std::vector<Surface::Pixel> page = text(shown);
      shown = CaptureWhen(*xwd, [&](const Surface& s) { return text(s) != page; });
      ASSERT_NE(text(shown), page) << "the page turned to is not shown";
      std::this_thread::sleep_until(single);
    }
    before = shown;
    kill(host.Id(), SIGTERM);
    host.Wait();
  }
  std::vector<std::string> args = Arguments(RealModule().string(), "shot second.png\n", 3);
  args.push_back("--start");
  Child again(args, Environment(), -1, Folder / "out.txt", Folder / "errors.txt");
  ASSERT_TRUE(again.Started());
  EXPECT_EQ(again.Wait(), 0) << ReadFile(Folder / "errors.txt");
  Surface after;
  ASSERT_TRUE(ReadPng((Folder / "second.png").string(), after));
  int differences = 0;
  // The main article's title, Up button and text, above the pointer left on Down.
  for (int y = 56; y < 300; ++y)
    for (int x = 28; x < 276; ++x) differences += before.Get(x, y) != after.Get(x, y);
  EXPECT_EQ(differences, 0) << "the third page shows again";
}

// The work was rebuilt without the article shown when the reader last closed: the host opens the
// work's first article in its place and says so, and Back goes to the visit before, which is
// still there.
TEST_F(WindowMode, AnArticleNoLongerInTheWorkIsNotReopened) {
  std::string ignored;
  const fs::path kept =
      Folder / "config" / "mxhost" / ReaderFolderFor(MX_CONTENT_DIR, ignored).filename();
  fs::create_directories(kept);
  WriteFile(kept / "session.txt",
            "visit\tarticle\tname=Volcanoes\tVolcanoes\t1\n"
            "visit\tarticle\tname=Atlantis\tAtlantis\t1\n"
            "shown\tarticle\tname=Lighthouse\tThe lighthouse\t3\n");
  std::vector<std::string> args = Arguments(RealModule().string(),
                                            "shot start.png\n"
                                            "echo back\n"
                                            "find caption=Back in $host as back\n"
                                            "clickw $back\n",
                                            3);
  args.push_back("--start");
  const HostRun run = [&] {
    Child host(args, Environment(), -1, Folder / "out.txt", Folder / "errors.txt");
    HostRun made;
    made.Status = host.Wait();
    std::istringstream lines(ReadFile(Folder / "out.txt"));
    for (std::string line; std::getline(lines, line);) made.Lines.push_back(line);
    return made;
  }();
  ASSERT_EQ(run.Status, 0) << ReadFile(Folder / "errors.txt");
  const int back = FindLine(run.Lines, "back");
  ASSERT_GE(back, 0) << Joined(run.Lines);
  const std::regex volcanoes(R"(article \d+ load name="name=Volcanoes")");
  EXPECT_TRUE(
      std::any_of(run.Lines.begin() + back, run.Lines.end(),
                  [&](const std::string& line) { return std::regex_match(line, volcanoes); }))
      << "Back goes to the visit that is still there\n"
      << Joined(run.Lines);
  Surface start;
  ASSERT_TRUE(ReadPng((Folder / "start.png").string(), start));
  // The first article's title in the main article, where an empty window would be all white.
  int ink = 0;
  for (int y = 56; y < 80; ++y)
    for (int x = 28; x < 276; ++x) ink += (start.Get(x, y) & 0xFF) < 0x60;
  EXPECT_GT(ink, 50) << "the main article shows a title";
  int status = 0;
  for (int y = 580; y < 598; ++y)
    for (int x = 0; x < 800; ++x) status += (start.Get(x, y) & 0xFF) < 0x60;
  EXPECT_GT(status, 100) << "the status line says that the article is gone";
}

// A reader's folder that cannot be used is named once on the status line; the session goes on,
// its bookmarks kept in memory, and the folder is left as it was.
TEST_F(WindowMode, AFolderThatCannotBeWrittenIsNamedOnceAndTheSessionGoesOn) {
  const fs::path config = Folder / "config";
  std::string ignored;
  const fs::path kept = config / "mxhost" / ReaderFolderFor(MX_CONTENT_DIR, ignored).filename();
  const struct {
    const char* Case;
    std::function<void()> Spoil;
    const char* Problem;
  } cases[] = {
      {"the settings folder is a file", [&] { WriteFile(config, "not a folder\n"); },
       "cannot make "},
      {"the profile may not be written",
       [&] {
         fs::create_directories(kept);
         fs::copy_file(fs::path(MX_CONTENT_DIR) / "profile.ini", kept / "profile.ini");
         fs::permissions(kept / "profile.ini", fs::perms::owner_read);
         WriteFile(kept / "bookmarks.txt", "article\tART\tRome\tname=Rome\n");
       },
       "profile.ini may not be written"},
  };
  for (const auto& c : cases) {
    fs::remove_all(config);
    c.Spoil();
    const HostRun run = RunToTheEnd(RealModule().string(),
                                    "call article \"name=Volcanoes\"\n"
                                    "find caption=Bookmark in $host as mark\n"
                                    "clickw $mark\n"
                                    "clickw $mark\n");
    EXPECT_EQ(run.Status, 0) << c.Case << "\n" << run.Errors;
    std::vector<std::string> status;
    for (const std::string& line : run.Lines) {
      if (line.starts_with("status ")) status.push_back(line);
    }
    EXPECT_EQ(status, std::vector<std::string>(2, "status \"Bookmarked: Volcanoes\""))
        << c.Case << "\n"
        << Joined(run.Lines);
    const std::string said = "mxhost: bookmarks and place are kept only until the host closes: ";
    const std::size_t at = run.Errors.find(said);
    EXPECT_NE(run.Errors.find(c.Problem, at), std::string::npos) << c.Case << "\n" << run.Errors;
    EXPECT_NE(at, std::string::npos) << c.Case << "\n" << run.Errors;
    EXPECT_EQ(run.Errors.find(said, at + 1), std::string::npos) << "said once\n" << run.Errors;
  }
  EXPECT_EQ(ReadFile(kept / "bookmarks.txt"), "article\tART\tRome\tname=Rome\n");
}

// A copy in the window lands on the desktop's clipboard as well: another program reads it
// there while the host runs.
TEST_F(WindowMode, ACopyLandsOnTheDesktopsClipboard) {
  const auto xclip = FindProgram("xclip");
  if (!xclip) GTEST_SKIP() << "xclip is not installed (apt-get install xclip)";
  Child host(Arguments(RealModule().string(),
                       "call article \"name=Volcanoes\"\n"
                       "find caption=Copy in $host as copy\n"
                       "clickw $copy\n"
                       "key VK_RETURN\n"
                       "echo ready\n",
                       100000),
             Environment(), -1, Folder / "out.txt", Folder / "errors.txt");
  ASSERT_TRUE(host.Started());
  const auto copied = AwaitLine(R"re(clipboard "(.*)")re");
  ASSERT_EQ(copied.size(), 2u);
  ASSERT_FALSE(AwaitLine("ready").empty());
  std::string expected = std::regex_replace(copied[1], std::regex(R"(\\n)"), "\n");
  const std::string command = "DISPLAY=" + Display->Display() + " " + xclip->string() +
                              " -selection clipboard -o > " + (Folder / "pasted.txt").string();
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  EXPECT_TRUE(expected.starts_with("Volcanoes\n\nA volcano is")) << expected;
  EXPECT_EQ(ReadFile(Folder / "pasted.txt"), expected);
}

// Sounds play through the audio device: SDL's disk driver writes what the device plays into a
// file, and the click of the Down button is there, sample for sample.
TEST_F(WindowMode, ASoundPlaysThroughTheAudioDevice) {
  const x_session::DiskAudio played(Folder / "played.raw");
  const HostRun run = RunToTheEnd(RealModule().string(),
                                  "call article \"name=Volcanoes\" as w\n"
                                  "find caption=ArticleWindow in $w as art\n"
                                  "find id=401 in $art as down\n"
                                  "clickw $down\n",
                                  played.Environment());
  EXPECT_EQ(run.Status, 0) << Joined(run.Lines) << run.Errors;
  ASSERT_GE(FindLine(run.Lines, "sound \"sounds/click.wav\""), 0) << Joined(run.Lines);
  const std::string wave = ReadFile(fs::path(MX_CONTENT_DIR) / "sounds" / "click.wav");
  const std::size_t data = wave.find("data");
  ASSERT_NE(data, std::string::npos);
  const std::string samples = wave.substr(data + 8);
  ASSERT_GT(samples.size(), 1000u);
  EXPECT_NE(played.Samples().find(samples), std::string::npos)
      << "the device did not play the click's samples";
}

// A content folder named relative to the folder the host starts in: every path is made absolute
// at start, so the viewer's sound plays whole, as with an absolute path. The window stays open
// while the 4-second sound is heard at its own pace.
TEST_F(WindowMode, ARelativeContentFolderPlaysTheFullSound) {
  const x_session::DiskAudio played(Folder / "played.raw");
  MirrorInto(MX_CONTENT_DIR, Folder / "work");
  WriteFile(Folder / "sound.scn", "call waveaudio \"id=volcano-rumble md=AUD viewer=5\"\n");
  const std::string command = "cd " + ShellQuoted(Folder.Folder().string()) + " && exec " +
                              ShellQuoted(HostProgram().string()) + " --module " +
                              ShellQuoted(RealModule().string()) +
                              " --content work --script sound.scn --seconds 4.5";
  Child host({"/bin/sh", "-c", command}, Environment(played.Environment()), -1, Folder / "out.txt",
             Folder / "errors.txt");
  ASSERT_TRUE(host.Started());
  EXPECT_EQ(host.Wait(), 0) << ReadFile(Folder / "errors.txt");
  const std::string wave = ReadFile(fs::path(MX_CONTENT_DIR) / "sounds" / "volcano-rumble.wav");
  const std::size_t data = wave.find("data");
  ASSERT_NE(data, std::string::npos);
  EXPECT_NE(played.Samples().find(wave.substr(data + 8)), std::string::npos)
      << "the device played " << played.Bytes() << " bytes\n"
      << ReadFile(Folder / "out.txt");
}

// Without a printer, Print saves the job's PDF in the reader's documents folder (as
// xdg-user-dir names it), or in the folder --pdf-folder names, as a new file beside any that
// has the job's name.
TEST_F(WindowMode, APrintedPdfIsSavedInTheDocumentsFolderAsANewFile) {
  const fs::path home = Folder / "home";
  fs::create_directories(Folder / "config");
  WriteFile(Folder / "config" / "user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n");
  const struct {
    const char* Case;
    std::vector<std::string> Args;
    fs::path Folder;
  } cases[] = {
      {"the documents folder", {}, home / "Papers"},
      {"the folder --pdf-folder names",
       {"--pdf-folder", (Folder / "pdfs").string()},
       Folder / "pdfs"},
  };
  for (const auto& c : cases) {
    fs::create_directories(c.Folder);
    WriteFile(c.Folder / "Volcanoes.pdf", "annotated");
    std::vector<std::string> args = Arguments(RealModule().string(),
                                              "call article \"name=Volcanoes\"\n"
                                              "find caption=Print in $host as print\n"
                                              "clickw $print\n"
                                              "key VK_RETURN\n",
                                              3);
    args.insert(args.end(), c.Args.begin(), c.Args.end());
    // A home folder of the test's own, for the host and the programs it runs.
    args.insert(args.begin(), {"/usr/bin/env", "HOME=" + home.string(),
                               "CUPS_SERVER=" + (Folder / "no-printer.sock").string()});
    Child host(args, Environment(), -1, Folder / "out.txt", Folder / "errors.txt");
    ASSERT_TRUE(host.Started());
    EXPECT_EQ(host.Wait(), 0) << c.Case << "\n" << ReadFile(Folder / "errors.txt");
    const fs::path saved = c.Folder / "Volcanoes-2.pdf";
    const std::string out = ReadFile(Folder / "out.txt");
    EXPECT_NE(out.find("status \"Saved as PDF: " + saved.string() + "\""), std::string::npos)
        << c.Case << "\n"
        << out;
    EXPECT_EQ(ReadFile(saved).rfind("%PDF-", 0), 0u) << c.Case;
    EXPECT_EQ(ReadFile(c.Folder / "Volcanoes.pdf"), "annotated") << c.Case;
  }
}

// With a printer set up, Print sends the job to the default printer: here Debian's cups-pdf
// virtual printer, on a CUPS daemon of the test's own.
TEST_F(WindowMode, PrintSendsTheJobToTheDefaultPrinter) {
  const auto cupsd = FindProgram("cupsd");
  const auto lpadmin = FindProgram("lpadmin");
  const auto lpstat = FindProgram("lpstat");
  const fs::path ppd = "/usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd";
  if (!cupsd || !lpadmin || !lpstat || !fs::exists(ppd) || geteuid() != 0) {
    GTEST_SKIP() << "no CUPS daemon can run here: it needs cupsd, lpadmin and lpstat "
                    "(cups-daemon, cups-client), the cups-pdf printer (printer-driver-cups-pdf) "
                    "and the superuser";
  }
  // The daemon's filters run as another user, who must reach the spooled job.
  const auto started = fs::file_time_type::clock::now();
  const bool hadOutput = [] {
    const passwd* owner = getpwuid(geteuid());
    std::error_code error;
    return owner && fs::exists(fs::path(owner->pw_dir) / "PDF", error);
  }();
  const fs::path cups = Folder / "cups";
  fs::permissions(Folder.Folder(),
                  fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  for (const char* folder : {"etc/ppd", "spool/tmp", "cache", "run", "log"})
    fs::create_directories(cups / folder);
  fs::permissions(cups / "spool/tmp", fs::perms::all | fs::perms::sticky_bit);
  const fs::path socket = cups / "cups.sock";
  WriteFile(cups / "etc/cups-files.conf",
            "ServerRoot " + (cups / "etc").string() + "\nRequestRoot " + (cups / "spool").string() +
                "\nCacheDir " + (cups / "cache").string() + "\nStateDir " +
                (cups / "run").string() + "\nTempDir " + (cups / "spool/tmp").string() +
                "\nErrorLog " + (cups / "log/error_log").string() + "\nAccessLog " +
                (cups / "log/access_log").string() + "\nPageLog " +
                (cups / "log/page_log").string() +
                "\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\nSystemGroup root\n"
                "Sandboxing Relaxed\n");
  WriteFile(cups / "etc/cupsd.conf", "Listen " + socket.string() +
                                         "\nWebInterface No\nBrowsing No\nDefaultAuthType None\n"
                                         "<Location />\n  Order allow,deny\n  Allow all\n"
                                         "</Location>\n");
  Child daemon({cupsd->string(), "-f", "-c", (cups / "etc/cupsd.conf").string(), "-s",
                (cups / "etc/cups-files.conf").string()},
               {}, -1, cups / "log/out");
  const auto listening = std::chrono::steady_clock::now() + kPatience;
  while (!fs::exists(socket) && std::chrono::steady_clock::now() < listening)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  if (!fs::exists(socket))
    GTEST_SKIP() << "the CUPS daemon did not start: " << ReadFile(cups / "log/out");
  const std::string server = "CUPS_SERVER=" + ShellQuoted(socket.string()) + " ";
  ASSERT_EQ(
      std::system((server + lpadmin->string() + " -p MxPDF -E -v cups-pdf:/ -P " + ppd.string() +
                   " > /dev/null 2>&1 && " + server + lpadmin->string() + " -d MxPDF")
                      .c_str()),
      0);

  Child host(Arguments(RealModule().string(),
                       "call article \"name=Volcanoes\"\n"
                       "find caption=Print in $host as print\n"
                       "clickw $print\n"
                       "key VK_RETURN\n",
                       3),
             Environment({"CUPS_SERVER=" + socket.string()}), -1, Folder / "out.txt",
             Folder / "errors.txt");
  ASSERT_TRUE(host.Started());
  EXPECT_EQ(host.Wait(), 0) << ReadFile(Folder / "errors.txt");
  const std::string out = ReadFile(Folder / "out.txt");
  EXPECT_NE(out.find("status \"Sent to the printer MxPDF (job 1): Volcanoes\""), std::string::npos)
      << out;
  // The job is done once cups-pdf has written its PDF.
  std::string done;
  const auto until = std::chrono::steady_clock::now() + kPatience;
  while (done.find("MxPDF-1") == std::string::npos && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const auto listed = RunCommand(server + lpstat->string() + " -W completed -o MxPDF");
    done = listed ? listed->Out : "";
  }
  EXPECT_NE(done.find("MxPDF-1"), std::string::npos) << ReadFile(cups / "log/error_log");
  // cups-pdf's own output, in the folder its configuration names for the job's owner (by
  // default ~/PDF): read, then removed with the folder when the test made it.
  const passwd* owner = getpwuid(geteuid());
  ASSERT_NE(owner, nullptr);
  const fs::path output = fs::path(owner->pw_dir) / "PDF";
  int found = 0;
  std::error_code error;
  // Looked for until it is there: the daemon may list the job done before the file shows.
  while (true) {
    for (const auto& entry : fs::directory_iterator(output, error)) {
      if (!entry.path().filename().string().starts_with("Volcanoes") ||
          entry.last_write_time() < started)
        continue;
      EXPECT_EQ(ReadFile(entry.path()).rfind("%PDF-", 0), 0u) << entry.path();
      fs::remove(entry.path(), error);
      ++found;
    }
    if (found > 0 || std::chrono::steady_clock::now() >= until) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_EQ(found, 1) << "no PDF from cups-pdf in " << output;
  if (!hadOutput) fs::remove(output, error);
}

// A print job's file is named on the status line, and kept where --print says.
TEST_F(WindowMode, APrintJobsFileIsNamedOnTheStatusLine) {
  const fs::path jobs = Folder / "jobs";
  WriteFile(Folder / "print.scn",
            "call article \"name=Volcanoes\"\n"
            "find caption=Print in $host as print\n"
            "clickw $print\n"
            "key VK_RETURN\n");
  Child host({HostProgram().string(), "--module", RealModule().string(), "--script",
              (Folder / "print.scn").string(), "--print", jobs.string(), "--frames", "10"},
             Environment(), -1, Folder / "out.txt", Folder / "errors.txt");
  ASSERT_TRUE(host.Started());
  EXPECT_EQ(host.Wait(), 0) << ReadFile(Folder / "errors.txt");
  const std::string out = ReadFile(Folder / "out.txt");
  EXPECT_NE(out.find("status \"Printed to " + (jobs / "Volcanoes-1.pdf").string() + "\""),
            std::string::npos)
      << out;
  EXPECT_TRUE(fs::is_regular_file(jobs / "Volcanoes-1.txt"));
}

// A line of the scenario that gives an error makes the exit status 1, as for `mxhost run`.
TEST_F(WindowMode, ScenarioLineThatGivesAnErrorMakesTheExitStatusOne) {
  const HostRun run = RunToTheEnd(TestModule().string(), "echo before\nfrobnicate\necho after\n");
  EXPECT_EQ(run.Status, 1) << Joined(run.Lines) << run.Errors;
  EXPECT_GE(FindLine(run.Lines, "error \"line 2: unknown command frobnicate\""), 0)
      << Joined(run.Lines);
  EXPECT_GE(FindLine(run.Lines, "after"), 0) << Joined(run.Lines);
  EXPECT_EQ(RunToTheEnd(TestModule().string(), "echo fine\n").Status, 0);
}

// Without a sound device each click sound would bring the audio libraries' complaints; the host
// says once that there is no sound and plays the rest silently.
TEST_F(WindowMode, WithoutASoundDeviceTheHostSaysSoOnceAndGoesOn) {
  const HostRun run = RunToTheEnd((fs::path(MX_LIB_DIR) / "libarticlemedia.so").string(),
                                  "call article \"name=Volcanoes\" as w\n"
                                  "find caption=ArticleWindow in $w as art\n"
                                  "find id=401 in $art as down\n"
                                  "clickw $down\n"
                                  "clickw $down\n",
                                  {"SDL_AUDIODRIVER=alsa", "AUDIODEV=mx-no-such-device"});
  EXPECT_EQ(run.Status, 0) << Joined(run.Lines) << run.Errors;
  int sounds = 0;
  for (const std::string& line : run.Lines) sounds += line.starts_with("sound ");
  EXPECT_EQ(sounds, 2) << Joined(run.Lines);
  EXPECT_TRUE(run.Errors.starts_with("mxhost: no sound (") &&
              std::count(run.Errors.begin(), run.Errors.end(), '\n') == 1)
      << run.Errors;
}

// SDL falls back to a driver that draws off the screen when it finds no display; the host uses
// one only when SDL_VIDEODRIVER names it. (A host that opened an invisible window would end
// after its few frames, with status 0.)
TEST(WindowModeWithoutDisplay, TheHostSaysSoAndFailsUnlessAnOffScreenDriverIsAskedFor) {
  const struct {
    const char* Case;
    std::vector<std::string> Env;
    int Status;
  } cases[] = {
      {"no display and no driver named", {"-u", "DISPLAY", "-u", "SDL_VIDEODRIVER"}, 3},
      {"a display that is not there", {"-u", "SDL_VIDEODRIVER", "DISPLAY=:65001"}, 3},
      {"the X11 driver named", {"-u", "DISPLAY", "SDL_VIDEODRIVER=x11"}, 3},
      {"the off-screen driver named", {"-u", "DISPLAY", "SDL_VIDEODRIVER=offscreen"}, 0},
  };
  const ScratchFolder config;
  for (const auto& c : cases) {
    std::vector<std::string> env = {"-u", "WAYLAND_DISPLAY"};
    env.insert(env.end(), c.Env.begin(), c.Env.end());
    env.push_back(kNoLeakCheck);
    env.push_back("XDG_CONFIG_HOME=" + config.Folder().string());
    const HostRun run = RunHost({"--module", TestModule().string(), "--frames", "5"}, env);
    EXPECT_EQ(run.Status, c.Status) << c.Case << "\n" << run.Errors;
    if (c.Status == 3) {
      EXPECT_NE(run.Errors.find("needs a display"), std::string::npos) << c.Case << "\n"
                                                                       << run.Errors;
    }
  }
}

}  // namespace
