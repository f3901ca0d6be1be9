// `mxhost run` on scenarios, as a user runs it: windows made through the test module, pointer
// and keys, shots, errors, find and tree, the host window and its buttons, dispatched texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "host_process.h"
#include "platform/gdi/png.h"
#include "platform/gdi/surface.h"

namespace fs = std::filesystem;

namespace {

// Pixels are plain 0xRRGGBB numbers here: a panel called with color=FF0000 must read back from the
// PNG as exactly this value.
constexpr Surface::Pixel kRed = 0xFF0000;
constexpr Surface::Pixel kTitleNavy = 0x000080;
constexpr Surface::Pixel kHostBackground = 0xECE9D8;
// The y at which the comparison of printed.png stops. On a shot 600 rows high, rows 0 to 577 are
// compared and the 22 below are left out.
constexpr int kStatusLineTop = 578;

// Common base of the scenario tests, parameterised or not. GoogleTest builds a new fixture object
// for each test and each parameter, so no test sees the files or the trace of another.
class ScenarioRun : public ::testing::Test {
 protected:
  // Runs the script to its end before anything is checked. The tests therefore read a finished
  // trace, and the handles in it are only text to compare, since the windows belonged to a run
  // that is over.
  HostRun Run(const std::string& script, const std::vector<std::string>& moreArgs = {}) {
    return RunScenario(Folder, script, moreArgs);
  }

  // The value of an `echo NAME=VALUE` line of the scenario.
  static std::string Echoed(const HostRun& run, const std::string& name) {
    // The "=" is part of the prefix, so asking for "p" finds "p=12" and returns "12", but passes
    // over "panel 12 ..." or "pq=3". The first such line wins, so a scenario should echo a name
    // once.
    for (const std::string& line : run.Lines) {
      if (line.starts_with(name + "=")) return line.substr(name.size() + 1);
    }
    // ADD_FAILURE marks the test failed but does not leave it, as this function has a value to
    // return. The "?" keeps the caller going, and the expectations built from it then fail with
    // readable text.
    ADD_FAILURE() << "no line " << name << "=... in\n" << Joined(run.Lines);
    return "?";
  }

  // The start of the trace lines of the test panel whose handle the scenario echoed as `name`.
  static std::string PanelLines(const HostRun& run, const std::string& name) {
    // Window handles differ from run to run, so an expected line is put together from the echoed
    // one: with "p=12" in the trace this gives "panel 12 ", to which a test adds "lbuttondown 10
    // 15". The space at the end belongs to the result.
    return "panel " + Echoed(run, name) + " ";
  }

  // Expects the lines in this order (others may stand between them).
  static void ExpectInOrder(const HostRun& run, const std::vector<std::string>& expected) {
    // The index from which the next line is searched for. It moves past each line found, so a line
    // listed twice, such as "result 0", must stand twice in the trace.
    int at = 0;
    for (const std::string& line : expected) {
      const int found = FindLine(run.Lines, line, at);
      // A failed ASSERT leaves only this helper, not the test that called it. Further checks in
      // the test still run, so they must not count on the order having held.
      ASSERT_GE(found, 0) << "missing (in order) the line: " << line << "\ntrace:\n"
                          << Joined(run.Lines) << run.Errors;
      at = found + 1;
    }
  }

  // Relative names in a scenario's `shot` lines end up in this folder, which is why the tests read
  // their pictures back from Folder / name.
  ScratchFolder Folder;
};

TEST_F(ScenarioRun, CallMakesChildOfHostWindowAndBindsItsHandle) {
  const HostRun run =
      Run("call article \"x=40 y=60 w=200 h=100 caption=First\" as p\n"
          "echo p=$p\n"
          "echo host=$host\n");
  ASSERT_EQ(run.Status, 0) << Joined(run.Lines) << run.Errors;
  const std::string p = Echoed(run, "p");
  const std::string host = Echoed(run, "host");
  // The window is created while the entry point is still running, so its "created" line comes
  // before the line with the call's result. Both must carry the handle that the name p was bound
  // to.
  ExpectInOrder(run, {"created " + p + " TestPanel \"First\" 40 60 200 100 parent=" + host,
                      "call article -> " + p});
}

// A name that cannot take the handle is refused before the entry point runs, so the line makes
// no window that no name would reach.
TEST_F(ScenarioRun, CallAsANameThatCannotBeBoundMakesNoWindow) {
  const HostRun run = Run("call article \"caption=Lost\" as host\ncall article \"\" as 9x\n");
  EXPECT_EQ(run.Status, 1);
  // The whole trace is compared, not searched: a "created" or "call" line from either call would
  // make it longer than the two errors and fail the test. The second error also shows that the
  // first did not stop the run.
  EXPECT_EQ(run.Lines,
            (std::vector<std::string>{"error \"line 1: $host always names the host window\"",
                                      "error \"line 2: not a name: 9x\""}))
      << Joined(run.Lines);
}

// The panel's corner is at (40, 60), so a click at (50, 75) arrives as 50-40, 75-60 = 10 15, and
// (239, 159) is its last pixel, 199 99. `clickw` takes the middle of the 200 by 100 window, 100
// 50. `down` and `up` send the two halves of a click separately.
TEST_F(ScenarioRun, PointerInputReachesWindowUnderItInClientCoordinates) {
  const HostRun run =
      Run("call article \"x=40 y=60 w=200 h=100\" as p\n"
          "echo p=$p\n"
          "click 50 75\n"
          "rclick 239 159\n"
          "clickw $p\n"
          "down 41 61\n"
          "up 41 61\n");
  ASSERT_EQ(run.Status, 0) << Joined(run.Lines) << run.Errors;
  const std::string panel = PanelLines(run, "p");
  ExpectInOrder(
      run, {panel + "lbuttondown 10 15", panel + "lbuttonup 10 15", panel + "rbuttondown 199 99",
            panel + "rbuttonup 199 99", panel + "lbuttondown 100 50", panel + "lbuttonup 100 50",
            panel + "lbuttondown 1 1", panel + "lbuttonup 1 1"});
}

TEST_F(ScenarioRun, ShotWritesPngOfTheScreenOrOfOneWindow) {
  // The test makes no folder "more", so the second shot has to make it. With a window as second
  // argument, the picture holds that window alone.
  const HostRun run =
      Run("call article \"x=40 y=60 w=200 h=100 color=FF0000\" as p\n"
          "shot screen.png\n"
          "shot more/panel.png $p\n");
  ASSERT_EQ(run.Status, 0) << Joined(run.Lines) << run.Errors;

  Surface screen;
  ASSERT_TRUE(ReadPng((Folder / "screen.png").string(), screen));
  ASSERT_EQ(screen.Width(), 800);
  ASSERT_EQ(screen.Height(), 600);
  // The panel covers x 40 to 239 and y 60 to 159. The points take its first and last pixel and the
  // column just right of it, (240, 159), so a panel drawn one pixel too wide or too narrow is
  // noticed. The other two lie on the host's title and on its empty ground.
  const struct {
    int X, Y;
    Surface::Pixel Expected;
  } points[] = {{40, 60, kRed},
                {239, 159, kRed},
                {240, 159, kHostBackground},
                {5, 5, kTitleNavy},
                {700, 380, kHostBackground}};
  for (const auto& p : points) {
    EXPECT_EQ(screen.Get(p.X, p.Y), p.Expected) << "screen pixel (" << p.X << ", " << p.Y << ")";
  }

  // In a window's own picture the coordinates start at its corner, so the screen's (40, 60) is (0,
  // 0) here and the last pixel is (199, 99).
  Surface panel;
  ASSERT_TRUE(ReadPng((Folder / "more" / "panel.png").string(), panel));
  EXPECT_EQ(panel.Width(), 200);
  EXPECT_EQ(panel.Height(), 100);
  EXPECT_EQ(panel.Get(0, 0), kRed);
  EXPECT_EQ(panel.Get(199, 99), kRed);
}

// A scenario line and the error it gives: "error "line N: ...TEXT..."".
struct RefusedLine {
  // Becomes the end of the test's name through CaseName. GoogleTest takes only letters, digits and
  // underscores there, and the names in one suite must differ.
  const char* Name;
  const char* Line;
  // Only a part of the message, looked for anywhere after the line number, so a case can leave out
  // the rest of the text.
  const char* Error;
};

// GoogleTest finds this overload by the argument's type and shows the scenario line in a failure.
// Without it the report would print the raw bytes of the struct, which are just three pointers.
void PrintTo(const RefusedLine& refused, std::ostream* out) { *out << refused.Line; }

// Shared by the two suites over RefusedLine. It gives test names such as
// ScenarioRun/BadLine.GivesAnErrorLineAndTheRunGoesOn/UnclosedQuote, which can be chosen with a
// filter instead of a bare index.
std::string CaseName(const ::testing::TestParamInfo<RefusedLine>& info) { return info.param.Name; }

// Runs `before`, the case's line and an echo after it: the line's error stands just before
// the echo, with the line's number, and the run goes on.
void ExpectRefusedAndTheRunGoesOn(const HostRun& run, const RefusedLine& refused, int number) {
  // The echo must have been reached and must have a line before it, as the next step reads
  // run.Lines[ok - 1]. An index of 0 would mean that the refused line left no trace.
  const int ok = FindLine(run.Lines, "ok");
  ASSERT_GE(ok, 1) << "the run stopped at: " << refused.Line << "\n" << Joined(run.Lines);
  const std::string& error = run.Lines[ok - 1];
  const std::string prefix = "error \"line " + std::to_string(number) + ": ";
  EXPECT_TRUE(error.starts_with(prefix) && error.find(refused.Error) != std::string::npos)
      << "expected " << prefix << "..." << refused.Error << "...\ngot: " << error;
}

// ScenarioRun already derives from ::testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base and make the class ambiguous.
class BadLine : public ScenarioRun, public ::testing::WithParamInterface<RefusedLine> {};

TEST_P(BadLine, GivesAnErrorLineAndTheRunGoesOn) {
  const HostRun run = Run("echo start\n" + std::string(GetParam().Line) + "\necho ok\n");
  EXPECT_EQ(run.Status, 1);
  ExpectRefusedAndTheRunGoesOn(run, GetParam(), 2);
}

// The cases cover different stages at which a line can fail: splitting it into words, replacing
// $names, finding the command, counting and reading its arguments, and at last looking up the
// window or entry point. A new command's refusals can be added here as one more RefusedLine.
INSTANTIATE_TEST_SUITE_P(
    ScenarioRun, BadLine,
    ::testing::Values(
        RefusedLine{"UnknownCommand", "frobnicate 1 2", "unknown command frobnicate"},
        RefusedLine{"UnclosedQuote", "echo \"open", "unclosed double quote"},
        RefusedLine{"UnknownName", "echo $nobody", "unknown name $nobody"},
        RefusedLine{"NoSuchWindow", "send 424242 WM_CLOSE", "no window 424242"},
        RefusedLine{"UnknownMessage", "send host WM_NOSUCH", "not a number: WM_NOSUCH"},
        RefusedLine{"TooFewArguments", "move 10", "usage: move X Y"},
        RefusedLine{"NegativeIdleCount", "idle -1", "idle needs a count of rounds"},
        RefusedLine{"ShotOfNoWindow", "shot x.png 424242", "no window 424242"},
        RefusedLine{"FindOfNothing", "find caption=Nobody as x", "no window matches caption="},
        RefusedLine{"NoSuchEntryPoint", "call nosuch \"\"", "the module has no entry point nosuch"},
        // Functions of the libraries the module depends on are no entry points of it.
        RefusedLine{"LibraryFunction", "call printf \"%s\"",
                    "the module has no entry point printf"},
        RefusedLine{"ClassLibraryMember", "call _ZN7TWindow6CreateEv \"\"",
                    "the module has no entry point _ZN7TWindow6CreateEv"}),
    CaseName);

// A scenario has no memory to point a message's pointer parameter at: the runner refuses any
// value but 0 for them, instead of letting the receiver read or write at that address. Nor may
// it forge the window system's life-cycle messages, which would make a window's object forget a
// window that stays. The windows go on working afterwards.
class RefusedMessage : public ScenarioRun, public ::testing::WithParamInterface<RefusedLine> {};

TEST_P(RefusedMessage, IsRefusedAndTheWindowsGoOnWorking) {
  const HostRun run =
      Run("call article \"x=40 y=60 w=200 h=100\" as p\n" + std::string(GetParam().Line) +
          "\necho ok\necho p=$p\nclickw $p\nsend $host WMU_COPY\n"
          "send $p WMU_NEWBOOKMARK 0 0\n");
  EXPECT_EQ(run.Status, 1) << run.Errors;
  ExpectRefusedAndTheRunGoesOn(run, GetParam(), 2);
  // The same message that is refused with 12345 in lParam goes through with 0, so the refusal
  // depends on the value and not on the message alone.
  EXPECT_EQ(run.Lines.back(), "result 0") << "WMU_NEWBOOKMARK with no bookmark still goes";
  ExpectInOrder(run, {PanelLines(run, "p") + "lbuttondown 100 50", "host WMU_COPY 0 0"});
}

// The value 12345 stands for any pointer that is not null. Most cases put it in lParam, but
// WM_ERASEBKGND has its pointer in wParam, so the error has to name the right parameter. `post $p
// 2` sends WM_DESTROY by its number and must be refused by name, so writing a number is no way
// round the check. `send` and `post` are both tried, on the panel and on the host.
INSTANTIATE_TEST_SUITE_P(
    ScenarioRun, RefusedMessage,
    ::testing::Values(
        RefusedLine{"SentNcDestroy", "send $p WM_NCDESTROY",
                    "WM_NCDESTROY is the window system's own"},
        RefusedLine{"NcDestroySentToTheHost", "send $host WM_NCDESTROY",
                    "WM_NCDESTROY is the window system's own"},
        RefusedLine{"NcDestroyPostedToTheHost", "post $host WM_NCDESTROY",
                    "WM_NCDESTROY is the window system's own"},
        RefusedLine{"SentDestroy", "send $p WM_DESTROY", "WM_DESTROY is the window system's own"},
        RefusedLine{"DestroyPostedByNumber", "post $p 2", "WM_DESTROY is the window system's own"},
        RefusedLine{"SentCreate", "send $p WM_CREATE", "WM_CREATE is the window system's own"},
        RefusedLine{"NcCreateSentToTheHost", "send $host WM_NCCREATE",
                    "WM_NCCREATE is the window system's own"},
        RefusedLine{"SentBookmarkPointer", "send $p WMU_NEWBOOKMARK 0 12345",
                    "WMU_NEWBOOKMARK carries a pointer in lParam"},
        RefusedLine{"PostedBookmarkPointer", "post $p WMU_NEWBOOKMARK 0 12345",
                    "WMU_NEWBOOKMARK carries a pointer in lParam"},
        RefusedLine{"SetTextPointer", "send $p WM_SETTEXT 0 12345",
                    "WM_SETTEXT carries a pointer in lParam"},
        RefusedLine{"GetTextPointer", "send $p WM_GETTEXT 10 12345",
                    "WM_GETTEXT carries a pointer in lParam"},
        RefusedLine{"EraseBackgroundPointer", "send $p WM_ERASEBKGND 12345",
                    "WM_ERASEBKGND carries a pointer in wParam"},
        RefusedLine{"GetSelectionPointer", "send $p EM_GETSEL 0 12345",
                    "EM_GETSEL carries a pointer in lParam"},
        RefusedLine{"HostSetTextPointer", "send $host WM_SETTEXT 0 12345",
                    "WM_SETTEXT carries a pointer in lParam"},
        // The bookmark that a posted request makes would reach no one.
        RefusedLine{"PostedCreateBookmark", "post $p WMU_CREATEBOOKMARK",
                    "posted WMU_CREATEBOOKMARK reaches no one"}),
    CaseName);

// The runner is the receiver of a bookmark that a scenario's `send` asks for, and frees it.
TEST_F(ScenarioRun, SentCreateBookmarkGivesTheBookmarkToTheRunnerWhichFreesIt) {
  const HostRun run = Run("call article \"caption=Marked\" as p\nsend $p WMU_CREATEBOOKMARK\n");
  EXPECT_EQ(run.Status, 0) << Joined(run.Lines) << run.Errors;
  // Checked apart from the status: the run must also write nothing to its error output while it
  // takes over and frees the bookmark.
  EXPECT_EQ(run.Errors, "");
  ASSERT_FALSE(run.Lines.empty());
  // The value differs between runs, so the test asks only that the last line is a result and that
  // it is not 0.
  EXPECT_TRUE(run.Lines.back().starts_with("result ") && run.Lines.back() != "result 0")
      << Joined(run.Lines);
}

TEST_F(ScenarioRun, MissingModuleGivesAnErrorForEachCallAndTheRunGoesOn) {
  const HostRun run = Run("call article \"\"\ncall article \"\"\necho after\n",
                          {"--module", "/nonexistent/libnone.so"});
  EXPECT_EQ(run.Status, 1);
  // Exactly three lines: one error for each call and the echo. A failed load is thus reported
  // again at the second call, with that call's own line number, and not just once for the run.
  ASSERT_EQ(run.Lines.size(), 3u) << Joined(run.Lines);
  for (int i = 0; i < 2; ++i) {
    // Only the start is compared, up to the module's path. Whatever reason follows the path is
    // left open.
    EXPECT_TRUE(run.Lines[i].starts_with("error \"line " + std::to_string(i + 1) +
                                         ": cannot load the module /nonexistent/libnone.so"))
        << run.Lines[i];
  }
  EXPECT_EQ(run.Lines[2], "after");
}

TEST_F(ScenarioRun, FindLooksUpWindowsByClassCaptionAndId) {
  // A `find` without "as" prints the handle instead of binding a name, and class=testpanel finds
  // the class TestPanel, so case does not count there. The last line searches below the first
  // panel, which is itself a TestPanel: it must find nothing, because the window after "in" is not
  // one of its own matches.
  const HostRun run =
      Run("call article \"caption=First x=10 y=40\" as a\n"
          "call article \"caption=Second x=300 y=40\" as b\n"
          "echo a=$a\n"
          "echo b=$b\n"
          "find caption=\"Second\" as f\n"
          "echo f=$f\n"
          "find class=testpanel caption=First\n"
          "find id=502 in $host as zoom\n"
          "tree $zoom\n"
          "echo nothing below:\n"
          "find class=TestPanel in $a\n");
  const std::string a = Echoed(run, "a");
  EXPECT_EQ(Echoed(run, "f"), Echoed(run, "b"));
  ExpectInOrder(run, {"found " + a});
  // The echo marks a place in the trace: the line before it is the last of `tree $zoom`, and the
  // one after it is the answer to the search that fails.
  const int below = FindLine(run.Lines, "nothing below:");
  ASSERT_GE(below, 1);
  EXPECT_NE(run.Lines[below - 1].find("\"Zoom in\""), std::string::npos)
      << "tree of the button found by id 502: " << run.Lines[below - 1];
  ASSERT_EQ(static_cast<int>(run.Lines.size()), below + 2) << Joined(run.Lines);
  EXPECT_TRUE(
      run.Lines[below + 1].starts_with("error \"line 11: no window matches class=TestPanel"))
      << run.Lines[below + 1];
}

TEST_F(ScenarioRun, TreePrintsTheWindowTreeOrOneBranch) {
  const HostRun run =
      Run("call article \"caption=Leaf\" as p\n"
          "echo p=$p\n"
          "echo whole:\n"
          "tree\n"
          "echo branch:\n"
          "tree $p\n");
  ASSERT_EQ(run.Status, 0) << Joined(run.Lines) << run.Errors;
  const std::string p = Echoed(run, "p");
  const int whole = FindLine(run.Lines, "whole:");
  const int branch = FindLine(run.Lines, "branch:");
  // Asks for at least two tree lines between the echoes, the root and one below it, so that
  // reading run.Lines[whole + 1] and the loop after it have something to look at.
  ASSERT_TRUE(whole >= 0 && branch > whole + 2) << Joined(run.Lines);
  EXPECT_NE(run.Lines[whole + 1].find("MxHostWindow"), std::string::npos) << run.Lines[whole + 1];
  bool indentedLeaf = false;
  // The host's own buttons are children too and may stand before the panel, so the branch is
  // searched for and not expected at a fixed place. Two spaces before the handle mean one level
  // below the root.
  for (int i = whole + 2; i < branch; ++i) {
    indentedLeaf |= run.Lines[i].starts_with("  " + p + " TestPanel \"Leaf\"");
  }
  EXPECT_TRUE(indentedLeaf) << Joined(run.Lines);
  // A tree of one window starts at that window without indentation. The panel has no children, so
  // its branch is a single line and the last of the trace.
  ASSERT_EQ(static_cast<int>(run.Lines.size()), branch + 2) << Joined(run.Lines);
  EXPECT_TRUE(run.Lines[branch + 1].starts_with(p + " TestPanel \"Leaf\""))
      << run.Lines[branch + 1];
}

// Scenario lines of keys and characters, and the panel's trace lines they give.
struct KeyCase {
  const char* Name;
  const char* Lines;
  // Kept without the prefix because the handle is known only after the run. An empty list is a
  // real expectation: no line at all may reach the panel.
  std::vector<std::string> Expected;  // after "panel H "
};

// Shows the scenario's key lines in a failure in place of the raw bytes of the struct.
void PrintTo(const KeyCase& keys, std::ostream* out) { *out << keys.Lines; }

class KeyTranslation : public ScenarioRun, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyTranslation, ReachesTheFocusWindowAsTranslated) {
  // The click gives the panel the keyboard. Its own button lines come before "start", so they stay
  // out of the part that is compared.
  const HostRun run = Run("call article \"\" as p\necho p=$p\nclickw $p\necho start\n" +
                          std::string(GetParam().Lines) + "\necho end\n");
  ASSERT_EQ(run.Status, 0) << Joined(run.Lines) << run.Errors;
  const std::string panel = PanelLines(run, "p");
  const int start = FindLine(run.Lines, "start");
  const int end = FindLine(run.Lines, "end");
  ASSERT_TRUE(start >= 0 && end > start) << Joined(run.Lines);
  const std::vector<std::string> got(run.Lines.begin() + start + 1, run.Lines.begin() + end);
  std::vector<std::string> expected;
  for (const std::string& e : GetParam().Expected) expected.push_back(panel + e);
  // The lists must be equal, so a line too many, such as a character for a key that has none,
  // fails just as a missing one does.
  EXPECT_EQ(got, expected);
}

// A key gives its virtual code, the character it types, if it has one, and its release: `key a` is
// key 65 but character 97, and with Shift held `key b` gives character 66, the capital. `char` and
// `type` send characters alone, with no key down or up. The bytes C3 A9 are one UTF-8 character,
// (0xC3 & 0x1F) * 64 + (0xA9 & 0x3F) = 192 + 41 = 233, so the panel gets one message for it and
// not two.
INSTANTIATE_TEST_SUITE_P(
    ScenarioRun, KeyTranslation,
    ::testing::Values(KeyCase{"Enter", "key VK_RETURN", {"keydown 13", "char 13", "keyup 13"}},
                      KeyCase{"Escape", "key VK_ESCAPE", {"keydown 27", "char 27", "keyup 27"}},
                      KeyCase{"Backspace", "key VK_BACK", {"keydown 8", "char 8", "keyup 8"}},
                      // The host takes Tab: it moves the keyboard on.
                      KeyCase{"Tab", "key VK_TAB", {}},
                      KeyCase{"Letter", "key a", {"keydown 65", "char 97", "keyup 65"}},
                      KeyCase{"Digit", "key 7", {"keydown 55", "char 55", "keyup 55"}},
                      KeyCase{"KeyByNumber", "key 0x22", {"keydown 34", "keyup 34"}},
                      KeyCase{"KeyWithoutCharacter", "key VK_NEXT", {"keydown 34", "keyup 34"}},
                      KeyCase{"CapitalWithShift",
                              "keydown VK_SHIFT\nkey b\nkeyup VK_SHIFT",
                              {"keydown 16", "keydown 66", "char 66", "keyup 66", "keyup 16"}},
                      KeyCase{"Character", "char x", {"char 120"}},
                      KeyCase{"CharacterByNumber", "char 13", {"char 13"}},
                      KeyCase{
                          "TypedUtf8", "type \"h\xC3\xA9!\"", {"char 104", "char 233", "char 33"}}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.Name); });

// The prefix f: passes a float's bits: -500 is -1.953125 * 2^8, so its bits are 0xC3FA0000, or
// 3287941120. The trace shows that as a positive number but the plain -1 as -1, so the bits are
// not sign-extended in the wider parameter. 0x6C9 is 1737, a message given by number. The posted
// message is traced only after the echo that follows it, yet before the next message sent.
TEST_F(ScenarioRun, MessagesTakeNamesNumbersAndFloatBitsAndPostWaits) {
  const HostRun run =
      Run("call article \"\" as p\n"
          "echo p=$p\n"
          "send $p WMU_GOTOYEAR 0 f:-500.0\n"
          "send $p 0x6C9 7 -1\n"
          "post $p WMU_PRINT 1 2\n"
          "echo posted\n"
          "send $p WMU_RESIZE\n"
          "send $p WMU_GETDISPLAYSTATE\n");
  ASSERT_EQ(run.Status, 0) << Joined(run.Lines) << run.Errors;
  const std::string panel = PanelLines(run, "p");
  ExpectInOrder(run, {panel + "message 1792 0 3287941120", "result 0", panel + "message 1737 7 -1",
                      "result 0", "posted", panel + "message 1738 1 2", panel + "message 1740 0 0",
                      "result 0", panel + "message 1752 0 0", "result 1"});
}

// The count starts again at 0 with each `idle` command: three rounds give 0, 1, 2, and the next
// command gives 0 again. Without a number it runs one round.
TEST_F(ScenarioRun, IdleRunsRoundsWithCountsFromZero) {
  const HostRun run =
      Run("call article \"idle=1\" as p\n"
          "echo p=$p\n"
          "echo three:\n"
          "idle 3\n"
          "echo one:\n"
          "idle\n"
          "echo end\n");
  ASSERT_EQ(run.Status, 0) << Joined(run.Lines) << run.Errors;
  const std::string p = PanelLines(run, "p");
  const int three = FindLine(run.Lines, "three:");
  ASSERT_GE(three, 0) << Joined(run.Lines);
  const std::vector<std::string> expected = {"three:", p + "idle 0", p + "idle 1", p + "idle 2",
                                             "one:",   p + "idle 0", "end"};
  // The trace is compared from the marker to its end, so one round too many, or a round run
  // between the commands, also fails.
  EXPECT_EQ(std::vector<std::string>(run.Lines.begin() + three, run.Lines.end()), expected);
}

// The panel p enables Copy (500) itself while it is being created, so that line comes before the
// call's result. Enlarge (504) stays disabled until the scenario sends the enabling message. Once
// q is opened the same Copy button reaches q and no longer p, although q enabled nothing. After q
// is closed the button does not fall back to p, which is still there.
TEST_F(ScenarioRun, HostButtonsDriveTheLastArticleMediaWindowWhileItLives) {
  const HostRun run =
      Run("call article \"x=10 y=40 enable=500\" as p\n"
          "echo p=$p\n"
          "find id=500 in $host as copy\n"
          "find id=504 in $host as enlarge\n"
          "clickw $copy\n"
          "echo disabled:\n"
          "clickw $enlarge\n"
          "send host WMU_ENABLEBUTTON 504 1\n"
          "clickw $enlarge\n"
          "find caption=\"Normal size\" in $host as normal\n"
          "echo enlarge=$enlarge\n"
          "echo normal=$normal\n"
          "send host 5000 7 8\n"
          "call article \"x=300 y=40\" as q\n"
          "echo q=$q\n"
          "clickw $copy\n"
          "close $q\n"
          "echo closed:\n"
          "clickw $copy\n"
          "echo end\n");
  ASSERT_EQ(run.Status, 0) << Joined(run.Lines) << run.Errors;
  const std::string p = PanelLines(run, "p");
  const std::string q = PanelLines(run, "q");
  // Copy arrives as message 1737. Enlarge arrives as two messages, 1740 and then 1752. The host
  // traces a message by its name where it has one, and 5000 by its number.
  ExpectInOrder(run,
                {"host WMU_ENABLEBUTTON 500 1", "call article -> " + Echoed(run, "p"),
                 p + "message 1737 0 0", "disabled:", "host WMU_ENABLEBUTTON 504 1", "result 0",
                 p + "message 1740 0 0", p + "message 1752 0 0", "host 5000 7 8", "result 0",
                 q + "message 1737 0 0", "destroyed " + Echoed(run, "q"), "closed:", "end"});
  EXPECT_EQ(Echoed(run, "normal"), Echoed(run, "enlarge"))
      << "the enlarge button reads \"Normal size\" after enlarging";
  // A click on a disabled button, or on Copy once its window is gone, sends nothing.
  const int disabled = FindLine(run.Lines, "disabled:");
  // ExpectInOrder lets other lines stand between those it looks for, so the silence after a click
  // is checked here by the very next line.
  EXPECT_EQ(run.Lines[disabled + 1], "host WMU_ENABLEBUTTON 504 1");
  const int closed = FindLine(run.Lines, "closed:");
  EXPECT_EQ(run.Lines[closed + 1], "end");
}

TEST_F(ScenarioRun, EnlargeButtonReadsEnlargeAgainForANewArticleMediaWindow) {
  const HostRun run =
      Run("call article \"x=10 y=40 enable=504\" as p\n"
          "find id=504 in $host as enlarge\n"
          "clickw $enlarge\n"
          "find caption=\"Normal size\" in $host\n"
          "call article \"x=300 y=40\" as q\n"
          "find caption=Enlarge in $host as again\n"
          "echo enlarge=$enlarge\n"
          "echo again=$again\n");
  ASSERT_EQ(run.Status, 0) << Joined(run.Lines) << run.Errors;
  // Equal handles show that it is one button whose caption changes. If the caption had not gone
  // back, the second `find` would have failed and the status above would not be 0.
  EXPECT_EQ(Echoed(run, "again"), Echoed(run, "enlarge"))
      << "a new window stands at its normal size";
}

TEST_F(ScenarioRun, ClosingTheHostWindowDestroysItAndTheRunGoesOn) {
  const HostRun run =
      Run("call article \"\" as p\n"
          "echo p=$p\n"
          "echo host=$host\n"
          "close host\n"
          "echo closed\n"
          "send $host WMU_COPY\n"
          "call article \"\"\n"
          "tree\n"
          "echo end\n");
  EXPECT_EQ(run.Status, 1) << Joined(run.Lines) << run.Errors;
  const std::string host = Echoed(run, "host");
  // The child's "destroyed" line comes before its parent's. A call made afterwards still runs its
  // entry point but makes no window, and its result is 0.
  ExpectInOrder(run, {"destroyed " + Echoed(run, "p"), "destroyed " + host, "closed",
                      "error \"line 6: no window " + host + "\"", "call article -> 0", "end"});
  EXPECT_EQ(run.Lines.back(), "end") << "nothing stands after the host window has gone";
  EXPECT_EQ(run.Errors, "");
}

// Bookmark asks the current window for one, which is message 1566, and the host keeps the answer.
// Go to bookmark hands it to whichever window is then the last one opened: the first time q gets
// the bookmark made from p, with p's arguments as its text. Marking again in q replaces it, so the
// second time q gets its own.
TEST_F(ScenarioRun, BookmarkButtonsKeepTheWindowsBookmarkAndShowItLater) {
  const HostRun run =
      Run("call article \"x=10 y=40 caption=Marked\" as p\n"
          "echo p=$p\n"
          "find caption=Bookmark in $host as mark\n"
          "find caption=\"Go to bookmark\" in $host as goto\n"
          "clickw $goto\n"
          "echo first:\n"
          "clickw $mark\n"
          "call article \"x=300 y=40\" as q\n"
          "echo q=$q\n"
          "clickw $goto\n"
          "echo second:\n"
          "clickw $mark\n"
          "clickw $goto\n");
  ASSERT_EQ(run.Status, 0) << Joined(run.Lines) << run.Errors;
  const std::string p = PanelLines(run, "p");
  const std::string q = PanelLines(run, "q");
  // Go to bookmark does nothing until there is a bookmark.
  const int first = FindLine(run.Lines, "first:");
  ASSERT_GE(first, 1);
  // The line before the marker is still that of the second `find`. A bookmark message sent by the
  // early click would stand between the two.
  EXPECT_TRUE(run.Lines[first - 1].starts_with("found ")) << Joined(run.Lines);
  ExpectInOrder(run, {"first:", p + "message 1566 0 0", q + "bookmark \"x=10 y=40 caption=Marked\"",
                      "second:", q + "message 1566 0 0", q + "bookmark \"x=300 y=40\""});
}

TEST_F(ScenarioRun, DispatchedTextCallsTheEntryPointItNamesAndNothingElse) {
  const fs::path marker = Folder / "marker";
  // The three panels are 100 high and start at y 40, 160 and 280, so none covers another. The
  // child opens at x 300, right of the column they fill from 10 to 209. Each `clickw` therefore
  // lands on the panel it names. The text to dispatch is the rest of the argument after
  // "dispatch=", with its own x, y and caption.
  const HostRun run =
      Run("call article \"x=10 y=40 dispatch=article x=300 y=300 caption=Child\" as p\n"
          "call article \"x=10 y=160 dispatch=relart RelArtBMs=7ffe\" as q\n"
          "call article \"x=10 y=280 dispatch=system touch " +
          marker.string() +
          "\" as r\n"
          "echo host=$host\n"
          "clickw $p\n"
          "clickw $q\n"
          "echo after relart\n"
          "clickw $r\n"
          "echo end\n");
  ASSERT_EQ(run.Status, 0) << Joined(run.Lines) << run.Errors;
  const int call = FindLine(run.Lines, "dispatch \"article x=300 y=300 caption=Child\"");
  ASSERT_GE(call, 0) << Joined(run.Lines);
  ASSERT_TRUE(run.Lines[call + 1].starts_with("created ")) << Joined(run.Lines);
  // Cuts the handle out of the line: "created " is 8 characters long, so in "created 37 TestPanel
  // ..." the next space is at 10 and the handle is the 10 - 8 = 2 characters from 8.
  const std::string child = run.Lines[call + 1].substr(8, run.Lines[call + 1].find(' ', 8) - 8);
  EXPECT_EQ(
      run.Lines[call + 1],
      "created " + child + " TestPanel \"Child\" 300 300 200 100 parent=" + Echoed(run, "host"));
  EXPECT_EQ(run.Lines[call + 2], "call article -> " + child);

  // The related-articles request is the host's own (and this address is refused).
  const int relart = FindLine(run.Lines, "dispatch \"relart RelArtBMs=7ffe\"");
  ASSERT_GE(relart, 0) << Joined(run.Lines);
  // The marker echoed after the click closes the range, so that the calls made for other panels
  // are not counted.
  for (int i = relart + 1; i < FindLine(run.Lines, "after relart"); ++i) {
    EXPECT_FALSE(run.Lines[i].starts_with("call ")) << run.Lines[i];
  }
  const int system = FindLine(run.Lines, "dispatch \"system touch " + marker.string() + "\"");
  ASSERT_GE(system, 0) << Joined(run.Lines);
  // The dispatched text is traced and then nothing follows from it: no call, no window and no
  // error. The file is looked for as well, since a command that did run would not have to leave a
  // line in the trace.
  EXPECT_EQ(run.Lines[system + 1], "end");
  EXPECT_FALSE(fs::exists(marker)) << "a dispatched text ran a command";
}

// A window the host opens in answer to a dispatched text takes the keyboard, so that a key
// reaches it at once (Escape closing a caption window, say).
TEST_F(ScenarioRun, WindowOpenedForADispatchedTextGetsTheKeyboard) {
  // The click first gives the keyboard to p, so the space key would go to p if the child did not
  // take it over. `find` is there only to learn the child's handle, which the dispatched call
  // binds to no name.
  const HostRun run =
      Run("call article \"x=10 y=40 dispatch=article x=300 y=300 caption=Child\" as p\n"
          "clickw $p\n"
          "find caption=Child as child\n"
          "key VK_SPACE\n"
          "echo child=$child\n");
  ASSERT_EQ(run.Status, 0) << Joined(run.Lines) << run.Errors;
  const std::string child = Echoed(run, "child");
  EXPECT_GE(FindLine(run.Lines, "panel " + child + " keydown 32"), 0) << Joined(run.Lines);
}

TEST_F(ScenarioRun, ProfileCommandWritesTheScratchOrTheNamedProfileWithoutTraceLine) {
  const fs::path content = Folder / "content";
  fs::create_directories(content / "articles");
  const std::string original = "[Copydlg]\nAction=copydlg\n";
  // A small content folder of the test's own, so that its profile can be compared before and after
  // without touching the one the other tests use.
  WriteFile(content / "profile.ini", original);
  WriteFile(content / "articles" / "a.art", "Name: A\nNumber: 1\nTitle: A\n");
  const fs::path named = Folder / "named.ini";
  WriteFile(named, original);
  const std::string script = "profile \"Global Config\" UserName Ann\necho done\n";

  // No profile is named here, so the value has to be written somewhere other than the content
  // folder. The content's profile must stay the same byte for byte.
  const HostRun scratch = Run(script, {"--content", content.string()});
  EXPECT_EQ(scratch.Status, 0) << scratch.Errors;
  EXPECT_EQ(scratch.Lines, std::vector<std::string>{"done"});
  EXPECT_EQ(ReadFile(content / "profile.ini"), original) << "the content folder was changed";

  // With --profile the value goes into the named file itself and stays there after the run, while
  // the content's profile is again left alone.
  const HostRun own = Run(script, {"--content", content.string(), "--profile", named.string()});
  EXPECT_EQ(own.Lines, std::vector<std::string>{"done"});
  EXPECT_NE(ReadFile(named).find("UserName=Ann"), std::string::npos) << ReadFile(named);
  EXPECT_EQ(ReadFile(content / "profile.ini"), original);
}

// A profile that does not exist yet is made from the content's, in a folder made for it.
TEST_F(ScenarioRun, ANewProfileIsMadeFromTheContentsOwn) {
  // Neither the file nor the folder "new" exists yet.
  const fs::path made = Folder / "new" / "own.ini";
  const HostRun run =
      Run("profile \"Global Config\" UserName Ann\necho done\n", {"--profile", made.string()});
  EXPECT_EQ(run.Status, 0) << run.Errors;
  EXPECT_EQ(run.Lines, std::vector<std::string>{"done"});
  std::string profile = ReadFile(fs::path(MX_CONTENT_DIR) / "profile.ini");
  // Only the first 40 characters are compared, to show that the file began as a copy of the
  // content's profile. The whole cannot be equal, as UserName has been written into it.
  EXPECT_EQ(ReadFile(made).substr(0, 40), profile.substr(0, 40));
  EXPECT_NE(ReadFile(made).find("UserName=Ann"), std::string::npos) << ReadFile(made);
}

TEST_F(ScenarioRun, TourWritesScreenshotsIntoTheFolderItNames) {
  const fs::path shots = Folder / "tour";
  const HostRun given = RunHost({"tour", "--shots", shots.string()});
  ASSERT_EQ(given.Status, 0) << Joined(given.Lines) << given.Errors;
  Surface shot;
  ASSERT_TRUE(ReadPng((shots / "01-host-window.png").string(), shot));
  EXPECT_EQ(shot.Width(), 800);
  EXPECT_EQ(shot.Get(5, 5), kTitleNavy);
  ASSERT_EQ(given.Lines.size(), 1u);
  EXPECT_NE(given.Lines[0].find(shots.string()), std::string::npos) << given.Lines[0];
  // The print jobs beside the shots: the article's under its header stamped with the name typed.
  EXPECT_EQ(
      ReadFile(shots / "print" / "Volcanoes-1.txt").rfind("From the Desk of Ada Lovelace\n", 0),
      0u);

  const HostRun own = RunHost({"tour"});
  ASSERT_EQ(own.Status, 0) << own.Errors;
  ASSERT_EQ(own.Lines.size(), 1u);
  // Without --shots the tour picks a folder and names it at the end of its one line. The text
  // after the last space is taken as the path, so the path itself must hold no space.
  const fs::path made = own.Lines[0].substr(own.Lines[0].rfind(' ') + 1);
  EXPECT_TRUE(fs::exists(made / "01-host-window.png")) << own.Lines[0];
  // This folder lies outside the fixture's scratch folder, so the test removes it. The check
  // before it is an EXPECT, so the removal is reached even when the picture is missing.
  fs::remove_all(made);
}

// The documentation's screenshots are written by the tour's `docshot` steps (make tour), so
// that they show what the host shows now: each one in docs/tour is the tour's, pixel for pixel.
TEST_F(ScenarioRun, TheDocumentationsScreenshotsAreTheToursOwn) {
  const fs::path written = Folder / "docs";
  const HostRun tour =
      RunHost({"tour", "--shots", (Folder / "tour").string(), "--docs", written.string()});
  ASSERT_EQ(tour.Status, 0) << tour.Errors;
  const fs::path kept = fs::path(MX_SOURCE_DIR) / "docs" / "tour";
  std::vector<std::string> keptNames, writtenNames;
  for (const auto& entry : fs::directory_iterator(kept)) {
    // Other files may lie beside the screenshots in docs/tour and are passed over. The tour's
    // folder is not filtered, so anything it writes there must have its counterpart among the
    // pictures.
    if (entry.path().extension() == ".png") keptNames.push_back(entry.path().filename());
  }
  for (const auto& entry : fs::directory_iterator(written))
    writtenNames.push_back(entry.path().filename());
  // A directory iterator gives the names in no fixed order, so both lists are sorted before they
  // are compared.
  std::sort(keptNames.begin(), keptNames.end());
  std::sort(writtenNames.begin(), writtenNames.end());
  EXPECT_EQ(keptNames, writtenNames) << "docs/tour holds the screenshots that the tour writes";
  for (const std::string& name : writtenNames) {
    Surface made, shown;
    ASSERT_TRUE(ReadPng((written / name).string(), made)) << name;
    // A picture that is missing from docs/tour has already failed the comparison of names, so the
    // loop goes on to the others and reports each that differs.
    if (!ReadPng((kept / name).string(), shown)) continue;
    // The status line after printing names the folder that this run printed into.
    const int rows = name == "printed.png" ? kStatusLineTop : made.Height();
    // For printed.png, at a width of 800, this is 800 * 578 = 462400 pixels. Counting through from
    // Row(0) relies on the rows lying one after another in memory without gaps.
    const std::size_t pixels = static_cast<std::size_t>(made.Width()) * rows;
    // The sizes are compared first, and && stops there if they differ. Otherwise std::equal could
    // read past the end of a smaller picture.
    EXPECT_TRUE(made.Width() == shown.Width() && made.Height() == shown.Height() &&
                std::equal(made.Row(0), made.Row(0) + pixels, shown.Row(0)))
        << "docs/tour/" << name << " is not what the tour shows now: `make tour` writes it anew";
  }
}

TEST(HostCommandLine, HelpExplainsEveryMode) {
  const HostRun help = RunHost({"--help"});
  EXPECT_EQ(help.Status, 0);
  const std::string text = Joined(help.Lines);
  for (const char* word :
       {"run SCRIPT", "tour", "--content", "--profile", "--shots", "--module", "--script",
        "--frames", "--seconds", "--print", "--pdf-folder", "XDG_CONFIG_HOME", "display"}) {
    // Looks for the exact text anywhere in the help, in the same case. A new option belongs in
    // this list as well as in the help.
    EXPECT_NE(text.find(word), std::string::npos) << "--help does not mention " << word;
  }
}

// Arguments that mxhost refuses, and what it says of them.
struct BadArguments {
  // The end of the test's name, so it has to be unique in the suite and made of letters, digits or
  // underscores.
  const char* Name;
  std::vector<std::string> Args;
  const char* Message;
};

void PrintTo(const BadArguments& bad, std::ostream* out) { *out << Joined(bad.Args); }

// Needs no scenario and no scratch folder, so it takes its parameter straight from GoogleTest's
// own base and not from ScenarioRun.
class BadCommandLine : public ::testing::TestWithParam<BadArguments> {};

TEST_P(BadCommandLine, SaysWhatIsWrongAndExitsWith2) {
  const HostRun run = RunHost(GetParam().Args);
  // A command line that is refused ends with 2, which sets it apart from a scenario that ran but
  // had errors in it, which ends with 1. The message is looked for in the error output, not among
  // the trace lines.
  EXPECT_EQ(run.Status, 2);
  EXPECT_NE(run.Errors.find(GetParam().Message), std::string::npos) << run.Errors;
}

// The paths are ones that exist on any Linux system or in the source tree, such as "/", /dev/null
// and the Makefile, so a case has nothing to prepare. MX_SOURCE_DIR must be a string literal,
// because it is joined to the texts beside it at compile time. Where a case names a missing
// scenario and a bad folder or profile, the error about the folder or profile is the one that must
// appear.
INSTANTIATE_TEST_SUITE_P(
    HostCommandLine, BadCommandLine,
    ::testing::Values(BadArguments{"UnknownOption", {"--nosuch"}, "unknown option --nosuch"},
                      BadArguments{
                          "NoFrames", {"--frames", "0"}, "--frames needs a positive number"},
                      BadArguments{"RunWithoutScenario", {"run"}, "run needs a scenario file"},
                      BadArguments{"MissingScenario",
                                   {"run", "/nonexistent/x.scn"},
                                   "cannot read the scenario /nonexistent/x.scn"},
                      BadArguments{"StrayArgument", {"sideways"}, "unexpected argument sideways"},
                      BadArguments{"ProfileThatIsADevice",
                                   {"run", "/nonexistent/x.scn", "--profile", "/dev/null"},
                                   "the profile /dev/null is a device, not a file"},
                      BadArguments{"ProfileThatIsAFolder",
                                   {"tour", "--profile", "/"},
                                   "the profile / is a folder, not a file"},
                      BadArguments{"ShotsThatIsAFile",
                                   {"tour", "--shots", MX_SOURCE_DIR "/Makefile"},
                                   "--shots " MX_SOURCE_DIR
                                   "/Makefile is a file: it names the folder to write into"},
                      BadArguments{"ShotsThatIsADevice",
                                   {"run", "/nonexistent/x.scn", "--shots", "/dev/null"},
                                   "--shots /dev/null is no folder"},
                      BadArguments{"DocsThatIsAFile",
                                   {"tour", "--docs", MX_SOURCE_DIR "/Makefile"},
                                   "--docs " MX_SOURCE_DIR "/Makefile is a file"}),
    [](const ::testing::TestParamInfo<BadArguments>& info) {
      return std::string(info.param.Name);
    });

}  // namespace
