/*
 * Drives the video viewer by hand through idle rounds and compares captured pixels to see which
 * frame it shows. The fixture opens the video, which starts playing by itself, and each test then
 * mixes idle rounds with stop, rewind and play commands. Time passes only through those rounds, so
 * the results do not depend on the machine's speed.
 */
#include "viewers/viewer_drawing.h"
#include "viewers_fixture.h"

namespace {

// The eruption: 12 frames at 8 a second, so a frame lasts 60 / 8 = 7 idle rounds.
constexpr int kRoundsPerFrame = 7;
constexpr int kFrames = 12;

class VideoViewer : public ViewerTest {
 protected:
  void SetUp() override {
    // The base class must run first, since the viewer is made in its frame.
    ViewerTest::SetUp();
    std::string article;
    TRect rect(93, 61, 253, 181);
    Viewer = mxvideo(Frame->GetHandle(), "id=volcano-eruption md=VID viewer=5", rect, article);
    win::PumpMessages();
  }

  void Idle(int rounds) {
    for (int round = 0; round < rounds; ++round) win::RunIdle(round);
    // Pumping lets the viewer repaint before its pixels are read.
    win::PumpMessages();
  }
  // The moving image, above the status strip.
  std::vector<Surface::Pixel> Image() const {
    return Pixels(Viewer, TRect(0, 0, 160, 120 - viewers::kStatusStripHeight));
  }
  std::vector<Surface::Pixel> Strip() const {
    return Pixels(Viewer, TRect(0, 120 - viewers::kStatusStripHeight, 160, 120));
  }

  HWND Viewer = 0;
};

TEST_F(VideoViewer, PlaysFromTheStartOneFrameEveryFewIdleRounds) {
  const auto first = Image();
  // One round short of a frame's time must change nothing; the next round brings the second frame.
  Idle(kRoundsPerFrame - 1);
  EXPECT_EQ(Image(), first) << "the frame changed before its time";
  Idle(1);
  EXPECT_NE(Image(), first) << "no second frame after " << kRoundsPerFrame << " rounds";
}

TEST_F(VideoViewer, StopHoldsTheFrameAndRewindShowsTheFirst) {
  const auto first = Image();
  const auto playingStrip = Strip();
  // 21 rounds lead from the first frame to the fourth.
  Idle(3 * kRoundsPerFrame);
  const auto fourth = Image();
  Command(Viewer, CM_MEDIA_STOP);
  Idle(5 * kRoundsPerFrame);
  EXPECT_EQ(Image(), fourth) << "a stopped video moved on";
  EXPECT_NE(Strip(), playingStrip) << "the strip does not say that it stopped";

  Command(Viewer, CM_MEDIA_REWIND);
  EXPECT_EQ(Image(), first);
  Idle(2 * kRoundsPerFrame);
  EXPECT_EQ(Image(), first) << "rewinding a stopped video started it";

  Command(Viewer, CM_MEDIA_PLAY);
  Idle(kRoundsPerFrame);
  EXPECT_NE(Image(), first);
}

TEST_F(VideoViewer, StopsOnTheLastFrameAndPlaysAgainFromTheStart) {
  const auto first = Image();
  // 84 rounds: 77 to reach the twelfth frame and 7 for its own time.
  Idle(kFrames * kRoundsPerFrame);
  const auto last = Image();
  Idle(3 * kRoundsPerFrame);
  EXPECT_EQ(Image(), last) << "the video went on after its last frame";
  EXPECT_EQ(win::RunIdle(0), false) << "a finished video still asks for idle time";

  Command(Viewer, CM_MEDIA_PLAY);
  EXPECT_EQ(Image(), first);
}

TEST_F(VideoViewer, ClosingTheFrameStopsItsIdleWork) {
  delete Frame;
  Frame = nullptr;
  win::PumpMessages();
  EXPECT_FALSE(IsWindow(Viewer));
  // With the viewer gone, nothing may still ask for idle time.
  EXPECT_FALSE(win::RunIdle(0));
}

}  // namespace
