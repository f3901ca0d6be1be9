// The reader's window on a virtual X display, with the real wheel and keys: the wheel pages the
// article text, Alt+Left goes back; a selection dragged with the real pointer and copied by
// Ctrl+C is read back from the desktop's clipboard by another program, and a copied picture is
// there as image/png beside its caption.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gdi/png.h"
#include "reader_scenarios.h"
#include "window_session.h"

namespace fs = std::filesystem;

namespace {

using x_session::FindProgram;

class WindowInput : public WindowSession {
 protected:
  void SetUp() override {
    WindowSession::SetUp();
    if (IsSkipped()) return;
    Xdotool = FindProgram("xdotool");
    Xclip = FindProgram("xclip");
    Xwd = FindProgram("xwd");
    if (!Xdotool || !Xclip || !Xwd) GTEST_SKIP() << "xdotool, xclip and xwd are needed";
  }
  void Start(const std::string& script) {
    Host.emplace(Arguments(RealModule().string(), script + "echo ready\n", 100000), Environment(),
                 -1, Folder / "out.txt", Folder / "errors.txt");
    ASSERT_TRUE(Host->Started());
    ASSERT_FALSE(AwaitLine("ready").empty());
    // The window has taken the pointer before the first press.
    ASSERT_TRUE(PointAt(*Xdotool, *Xwd, {100, 442})) << ReadFile(Folder / "out.txt");
  }
  // What another program reads from the clipboard as `target`.
  std::string Pasted(const std::string& target) const {
    const fs::path pasted = Folder / "pasted";
    const std::string command = "DISPLAY=" + Display->Display() + " " + Xclip->string() +
                                " -selection clipboard -t " + target + " -o > " + pasted.string();
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return ReadFile(pasted);
  }

  std::optional<fs::path> Xdotool, Xclip, Xwd;
  std::optional<x_session::Child> Host;
};

TEST_F(WindowInput, TheWheelPagesTheTextAndAltLeftGoesBack) {
  Start("call article \"name=Danube\"\ncall article \"name=Volcanoes\"\n");
  Pointer(*Xdotool, "mousemove 100 200 click 5");  // a notch towards the reader
  EXPECT_FALSE(AwaitLine(R"(article \d+ page 1)").empty());
  Pointer(*Xdotool, "click 4");
  EXPECT_FALSE(AwaitLine(R"(article \d+ page 0)").empty());
  Pointer(*Xdotool, "key alt+Left");
  EXPECT_FALSE(AwaitLine(R"(article \d+ load name="name=Danube")").empty());
}

TEST_F(WindowInput, ASelectionCopiedByCtrlCIsOnTheDesktopsClipboard) {
  Start("call article \"name=Volcanoes\"\n");
  // The pointer comes to the text first, as a reader's hand does.
  Pointer(*Xdotool, "mousemove --sync 200 200");
  Pointer(*Xdotool,
          "mousemove --sync 31 127 mousedown 1 mousemove --sync 150 127 mousemove --sync "
          "270 127 mouseup 1");
  EXPECT_FALSE(AwaitLine(R"(article \d+ select 0 0 0 36)").empty());
  Pointer(*Xdotool, "key ctrl+c");
  EXPECT_FALSE(AwaitLine(R"(clipboard "A volcano is an opening in the crust")").empty());
  EXPECT_EQ(Pasted("UTF8_STRING"), "A volcano is an opening in the crust");
}

TEST_F(WindowInput, ACopiedPictureIsOnTheDesktopsClipboardAsAPNGBesideItsCaption) {
  Start(kCopyThePictureOfFrance);
  const std::vector<std::string> size = AwaitLine(R"(clipboard-picture (\d+) (\d+))");
  ASSERT_EQ(size.size(), 3u);
  const std::string png = Pasted("image/png");
  WriteFile(Folder / "pasted.png", png);
  Surface picture;
  ASSERT_TRUE(ReadPng((Folder / "pasted.png").string(), picture)) << png.size() << " bytes";
  EXPECT_EQ(picture.Width(), std::stoi(size[1]));
  EXPECT_EQ(picture.Height(), std::stoi(size[2]));
  EXPECT_TRUE(Pasted("UTF8_STRING").starts_with("France")) << "its caption beside it";
}

}  // namespace
