/*
 * Checks the bar along which the video and sound viewers show and change their playing position.
 * Clicks are aimed and the filled part is measured on the track, in screen pixels, and the seek
 * that a click causes is read from the trace. Idle rounds move a video on; a sound goes on as its
 * AudioCapture device takes samples, after which an idle round and a pump bring the bar up to
 * date.
 */
#include <functional>

#include "support/audio_capture.h"
#include "viewers/viewer_drawing.h"
#include "viewers/wave_samples.h"
#include "viewers_fixture.h"

namespace {

constexpr Surface::Pixel kPlayed = Surface::FromColor(TColor(255, 167, 38));

struct Playable {
  const char* Name;
  std::function<HWND(HWND frame)> Make;
  double Fraction;    // where along the bar the click goes
  const char* Times;  // what the viewer then says it has played
};

// The times follow from the fractions: frame index 6 at 8 a second is 0.75 s, given as 0:00.8, and
// 0.25 of the sound's 4 s is 0:01.0.
const Playable kPlayables[] = {
    // 12 frames at 8 a second: the middle of the bar is frame 7 of 12 (index 6 of 0 to 11).
    {"video",
     [](HWND frame) {
       std::string article;
       TRect rect(93, 61, 253, 181);
       return mxvideo(frame, "id=volcano-eruption md=VID viewer=5", rect, article);
     },
     0.5, "0:00.8 / 0:01.5"},
    {"waveaudio",
     [](HWND frame) {
       std::string article;
       return mxwaveaudio(frame, "id=volcano-rumble md=AUD", article);
     },
     0.25, "0:01.0 / 0:04.0"},
};

class ProgressBar : public ViewerTest {
 protected:
  // The bar's track in screen coordinates.
  static TRect Track(HWND viewer) {
    RECT r;
    GetWindowRect(viewer, &r);
    const TRect bar = viewers::ProgressBarArea(TRect(0, 0, r.right - r.left, r.bottom - r.top));
    return TRect(bar.left + 4, bar.top + 2, bar.right - 4, bar.bottom - 2).OffsetBy(r.left, r.top);
  }
  // Counts from the left end along the top row and stops at the first pixel of another colour, so
  // 0 is an unplayed bar and the track's whole width a full one.
  static int PlayedWidth(const TRect& track) {
    int width = 0;
    while (width < track.Width() && PixelAt(track.left + width, track.top) == kPlayed) ++width;
    return width;
  }
  static TPoint Along(const TRect& track, double fraction) {
    return {track.left + static_cast<int>(fraction * track.Width()), track.top + 1};
  }
};

TEST_F(ProgressBar, AClickOnTheBarMovesThePlayingPositionThere) {
  for (const Playable& p : kPlayables) {
    const HWND viewer = p.Make(Frame->GetHandle());
    Pump();
    Command(viewer, CM_MEDIA_STOP);
    const TRect track = Track(viewer);
    EXPECT_EQ(PlayedWidth(track), 0) << p.Name << ": nothing is played yet";

    Click((track.left + track.right) / 2, track.top - 30);
    EXPECT_TRUE(Lines("viewer-seek").empty()) << p.Name << ": a click above the bar moved it";

    Click(Along(track, p.Fraction));
    EXPECT_EQ(Lines("viewer-seek"),
              std::vector<std::string>{"viewer-seek " + std::to_string(viewer) + " " + p.Times})
        << p.Name;
    // The video moves in whole frames, 1/12 or 0.083 of the width, which the tolerance of 0.1 has
    // room for.
    EXPECT_NEAR(PlayedWidth(track), p.Fraction * track.Width(), 0.1 * track.Width()) << p.Name;
    DestroyWindow(viewer);
    Pump();
    // Otherwise the next viewer's check that nothing was sought would find this one's seek.
    Trace.clear();
  }
}

TEST_F(ProgressBar, VideoShowsTheFrameAtThePointClickedAndPlaysOnFromIt) {
  const HWND viewer = kPlayables[0].Make(Frame->GetHandle());
  Pump();
  const auto image = [viewer] {
    return Pixels(viewer, TRect(0, 0, 160, 120 - viewers::kStatusStripHeight));
  };
  // Six steps of seven idle rounds lead from the first frame to the seventh.
  for (int round = 0; round < 6 * 7; ++round) win::RunIdle(round);
  Command(viewer, CM_MEDIA_STOP);
  const auto seventh = image();
  Command(viewer, CM_MEDIA_REWIND);
  // If both frames looked alike, the comparison after the click would prove nothing.
  ASSERT_NE(image(), seventh);

  Click(Along(Track(viewer), 0.5));
  EXPECT_EQ(image(), seventh) << "the click does not show the seventh frame";
  Command(viewer, CM_MEDIA_PLAY);
  for (int round = 0; round < 7; ++round) win::RunIdle(round);
  Pump();
  EXPECT_NE(image(), seventh) << "it does not play on from there";
}

TEST_F(ProgressBar, SoundPlaysFromThePointClickedThenFromTheStartAgain) {
  AudioCapture device;
  const HWND viewer = kPlayables[1].Make(Frame->GetHandle());
  Pump();
  Click(Along(Track(viewer), 0.25));
  // The first play runs from 1 s to the end at 4 s, which is 3 s of sound; the second, begun at
  // the end, runs the whole 4 s.
  for (const double length : {3.0, 4.0}) {
    Command(viewer, CM_MEDIA_PLAY);
    ASSERT_FALSE(device.Voices.empty());
    device.Drain();
    win::RunIdle(0);
    Pump();
    EXPECT_NEAR(device.Voices.back().Seconds(), length, 0.05) << "not the sound from its point";
  }
  EXPECT_EQ(device.Voices.size(), 2u);
  EXPECT_EQ(Lines("sound ").size(), 2u);
  EXPECT_EQ(PlayedWidth(Track(viewer)), Track(viewer).Width()) << "the bar is not full";
}

// While a sound plays, its bar fills as the audio clock goes on, and a click on the bar goes on
// from there at once.
TEST_F(ProgressBar, APlayingSoundsBarFollowsTheDeviceAndAClickOnItSeeks) {
  AudioCapture device;
  const HWND viewer = kPlayables[1].Make(Frame->GetHandle());
  Pump();
  const TRect track = Track(viewer);
  Command(viewer, CM_MEDIA_PLAY);
  const auto played = [&](double seconds) {
    device.Advance(seconds);
    win::RunIdle(0);
    Pump();
    return PlayedWidth(track);
  };
  EXPECT_EQ(played(0), 0);
  EXPECT_NEAR(played(1), track.Width() / 4, 2) << "a second of four";
  EXPECT_NEAR(played(1), track.Width() / 2, 2) << "two seconds of four";

  Click(Along(track, 0.25));
  ASSERT_EQ(device.Voices.size(), 2u) << "the click did not go on from its point";
  EXPECT_TRUE(device.Voices[0].Voice->Ended()) << "the sound before goes on";
  // The bar stands at 1 + 0.5 = 1.5 s, 3/8 of 4 s, while the new voice has given 0.5 s, because it
  // begins at the point clicked.
  EXPECT_NEAR(played(0.5), track.Width() * 3 / 8, 2) << "half a second after the point clicked";
  EXPECT_NEAR(device.Voices[1].Seconds(), 0.5, 0.05);
}

}  // namespace
