// The media frame: its caption and buttons by the owner's media type, the play and stop buttons
// commanding the owner's viewer, the two messages it answers, and what its end tells the host.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "media_frame_fixture.h"
#include "platform/frame/messages.h"
#include "platform/viewers/viewers.h"

namespace {

// Given holds play x, play y, stop x and stop y, in that order; a 0 asks for the default of that
// one coordinate.
struct ButtonCase {
  const char* Name;
  const char* Code;
  const char* Bitmap;
  std::array<int, 4> Given;
  const char* Caption;
  TPoint Play;
  TPoint Stop;
};
void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.Name; }

class FrameButtons : public MediaFrameTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(FrameButtons, PlayAndStopStandWhereTheKindPutsThem) {
  const ButtonCase& c = GetParam();
  const HWND frame = *MakeFrame(c.Code, c.Bitmap, {248, 20}, c.Given);
  // Size and place are the same in all the cases, 338 by 328 at 248, 20, whichever bitmap is
  // named; the caption follows the media type.
  EXPECT_EQ(CreatedLine(frame), "created " + Str(frame) + " MxMedia \"" + c.Caption +
                                    "\" 248 20 338 328 parent=" + Str(*Window));
  EXPECT_TRUE(GetWindowStyle(frame) & WS_CHILD);

  ASSERT_EQ(ChildrenOfClass(frame, "MxAnimButton").size(), 2u);
  const HWND play = FrameButton(frame, 1);
  const HWND stop = FrameButton(frame, 2);
  // FrameButton gives 0 for a button that is missing or of another class, so this has to hold
  // before the places are measured.
  ASSERT_TRUE(play && stop);
  EXPECT_EQ(RectIn(play, frame).TopLeft(), c.Play);
  EXPECT_EQ(RectIn(stop, frame).TopLeft(), c.Stop);
}

// The video defaults are 146, 191 for play and 194, 191 for stop. With {0, 250, 0, 0} only play's
// y is replaced, which gives 146, 250 and leaves stop at its default. For sound the given places
// have no effect: the buttons stand at 208, 288 and 256, 288.
INSTANTIATE_TEST_SUITE_P(MediaFrame, FrameButtons,
                         ::testing::Values(ButtonCase{"VideoDefaults",
                                                      "VID",
                                                      "04o09.bmp",
                                                      {0, 0, 0, 0},
                                                      "VideoWindow",
                                                      {146, 191},
                                                      {194, 191}},
                                           ButtonCase{"AnimationPlaces",
                                                      "VID",
                                                      "04o07.bmp",
                                                      {192, 282, 240, 282},
                                                      "VideoWindow",
                                                      {192, 282},
                                                      {240, 282}},
                                           ButtonCase{"SlideShowPlaces",
                                                      "VID",
                                                      "04o08.bmp",
                                                      {204, 254, 252, 254},
                                                      "VideoWindow",
                                                      {204, 254},
                                                      {252, 254}},
                                           ButtonCase{"EachCoordinateFallsBackAlone",
                                                      "VID",
                                                      "04o09.bmp",
                                                      {0, 250, 0, 0},
                                                      "VideoWindow",
                                                      {146, 250},
                                                      {194, 191}},
                                           ButtonCase{"SoundIgnoresGivenPlaces",
                                                      "AUD",
                                                      "04o05.bmp",
                                                      {192, 282, 240, 282},
                                                      "AudioWindow",
                                                      {208, 288},
                                                      {256, 288}}),
                         [](const auto& info) { return std::string(info.param.Name); });

// "vid", "VIDX" and "AU" guard against a comparison that ignores case or accepts a prefix. Button
// places are passed as well, to show that they alone do not bring buttons about.
TEST_F(MediaFrameTest, OtherKindsGetAPlainFrameThatStillAnswersItsType) {
  // The code is compared whole and exactly.
  for (const char* code : {"xxxx", "PIC", "FACT", "EVNT", "MIDI", "vid", "VIDX", "AU", ""}) {
    const HWND frame = *MakeFrame(code, "04o01M.bmp", {248, 20}, {192, 282, 240, 282});
    EXPECT_EQ(GetWindowTextOf(frame), "MediaWindow") << "code " << code;
    EXPECT_TRUE(GetChildWindows(frame).empty()) << "code " << code;
    // The arbitrary parameters 7 and 9 show that the answer 2 does not depend on them.
    EXPECT_EQ(SendMessage(frame, WMU_QUERYTYPE, 7, 9), 2) << "code " << code;
  }
  for (const char* code : {"VID", "AUD"}) {
    EXPECT_EQ(SendMessage(*MakeFrame(code, "04o09.bmp", {248, 20}), WMU_QUERYTYPE, 0, 0), 2)
        << "code " << code;
  }
}

// The viewer each kind of frame holds, as the article-media window makes it.
struct ViewerCase {
  const char* Name;
  const char* Code;
  const char* Bitmap;
  // A function rather than a window, because the viewer needs the frame as its parent and the
  // frame is made inside the test.
  HWND (*Make)(HWND frame);
};
void PrintTo(const ViewerCase& c, std::ostream* os) { *os << c.Name; }

HWND MakeVideo(HWND frame) {
  // A display area of 160 by 120 pixels: 93 to 253 across and 61 to 181 down.
  TRect display(93, 61, 253, 181);
  std::string article;
  return mxvideo(frame, "id=vienna-tram md=VID viewer=5", display, article);
}
HWND MakeSound(HWND frame) {
  std::string article;
  return mxwaveaudio(frame, "id=vienna-bells md=AUD viewer=5", article);
}

class FrameCommands : public MediaFrameTest, public ::testing::WithParamInterface<ViewerCase> {};

// The frame looks up the owner's ViewerWindow when a button is clicked, not when the frame is
// made. That is why the test can set the viewer after creating the frame, and clear it later to
// silence the same button.
TEST_P(FrameCommands, PlayAndStopArePostedToTheOwnersViewerAndTheFrameStays) {
  const HWND frame = *MakeFrame(GetParam().Code, GetParam().Bitmap, {248, 20});
  Window->ViewerWindow = GetParam().Make(frame);
  ASSERT_TRUE(Window->ViewerWindow);
  const std::string viewer = Str(Window->ViewerWindow);
  Shot(GetParam().Name, frame);
  Trace.clear();

  Click(Centre(FrameButton(frame, 1)));
  Click(Centre(FrameButton(frame, 2)));
  // Play gives 1207 and stop 1209, in the order of the clicks. The trace marks both as posted, so
  // a command that was sent directly would fail here.
  EXPECT_EQ(Lines("viewer-cmd "),
            (std::vector<std::string>{"viewer-cmd " + viewer + " 1207 post",
                                      "viewer-cmd " + viewer + " 1209 post"}));
  EXPECT_TRUE(IsWindow(frame));
  EXPECT_TRUE(Lines("destroyed ").empty());

  // Without a viewer the buttons command nothing.
  Window->ViewerWindow = 0;
  // The lines of the first two clicks must go, or the check for no commands would find them.
  Trace.clear();
  Click(Centre(FrameButton(frame, 1)));
  EXPECT_TRUE(Lines("viewer-cmd ").empty());
  EXPECT_TRUE(IsWindow(frame));
}

INSTANTIATE_TEST_SUITE_P(MediaFrame, FrameCommands,
                         ::testing::Values(ViewerCase{"Video", "VID", "04o09.bmp", MakeVideo},
                                           ViewerCase{"Sound", "AUD", "04o05.bmp", MakeSound}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Stands for an article-media window whose media frame is enlarged: it answers the display-state
// question with 1, and traces what reaches it as the host does.
class EnlargedParent : public TestHostWindow {
 public:
  // The base runs first so that the question still reaches the trace; only the answer to this one
  // message is replaced.
  LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override {
    const LRESULT result = TestHostWindow::WindowProc(msg, wParam, lParam);
    return msg == WMU_GETDISPLAYSTATE ? 1 : result;
  }
};

TEST_F(MediaFrameTest, TheDisplayStateIsTheParentsAnswer) {
  const auto parent = std::make_unique<EnlargedParent>();
  ASSERT_TRUE(parent->Create());
  auto* frame = new MxMedia(parent.get(), Window, 248, 20, "04o01M.bmp", 0, 0, 0, 0);
  ASSERT_TRUE(frame->Create());
  Trace.clear();
  // The frame is asked with 5 and 6, yet the parent sees 0 and 0: the frame puts a question of its
  // own instead of passing the message on.
  EXPECT_EQ(SendMessage(*frame, WMU_GETDISPLAYSTATE, 5, 6), 1);
  EXPECT_EQ(Lines("host "), std::vector<std::string>{"host 1752 0 0"});

  // The owner's window does not answer yet: its frames report the normal layout.
  EXPECT_EQ(SendMessage(*MakeFrame("xxxx", "04o01M.bmp", {248, 20}), WMU_GETDISPLAYSTATE, 0, 0), 0);
}

// Two levels up from a frame is the host, by way of the article-media window. Two levels up from a
// timeline inside a frame is only the article-media window, so the timeline's own end adds no line
// to the host's trace.
TEST_F(MediaFrameTest, ADestroyedFrameDisablesTheHostsButtons502To504Once) {
  // What a frame holds does not change what its end tells the host: a timeline inside it tells
  // the window two levels up from itself, the article-media window.
  MxMedia* video = MakeFrame("VID", "04o09.bmp", {248, 20});
  Window->ViewerWindow = MakeVideo(*video);
  MxMedia* timeline = MakeFrame("EVNT", "04o10.bmp", {248, 2});
  HWND shown = 0;
  timeline->MakeTimelineWindow("tag=WORLDTIME", shown);
  // All three frames exist before the first one is destroyed, so each end is seen while the later
  // frames still stand.
  const struct {
    const char* Holds;
    MxMedia* Frame;
  } frames[] = {
      {"nothing", MakeFrame("xxxx", "04o01M.bmp", {248, 20})},
      {"a video", video},
      {"a timeline", timeline},
  };
  Pump();

  for (const auto& f : frames) {
    // Clearing for each frame makes the list below an exact count: one message for each of 502,
    // 503 and 504, and no repeats.
    Trace.clear();
    // The handle is copied out because the frame object is gone by the time the window is checked.
    const HWND hwnd = *f.Frame;
    // The window is closed first and the object deleted after it. The host must still be told just
    // once, so the two steps may not both send the messages.
    f.Frame->CloseWindow(0);
    delete f.Frame;
    Pump();
    EXPECT_FALSE(IsWindow(hwnd)) << "a frame holding " << f.Holds;
    EXPECT_EQ(Lines("host "),
              (std::vector<std::string>{"host 1546 502 0", "host 1546 503 0", "host 1546 504 0"}))
        << "a frame holding " << f.Holds;
  }
}

TEST_F(MediaFrameTest, AFrameWithoutAWindowTwoLevelsUpGoesQuietly) {
  // With the host itself as parent there is no window two levels up, so the frame has nobody to
  // tell.
  auto* frame = new MxMedia(Host, Window, 248, 20, "04o01M.bmp", 0, 0, 0, 0);
  ASSERT_TRUE(frame->Create());
  Trace.clear();
  // Deleted without CloseWindow first, so this also covers a frame whose window is still open when
  // its object goes.
  delete frame;
  Pump();
  EXPECT_TRUE(Lines("host ").empty());
}

}  // namespace
