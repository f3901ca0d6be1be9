#include "content/media_item.h"
#include "viewers/viewer_drawing.h"
#include "viewers/wave_samples.h"
#include "viewers_fixture.h"

namespace {

constexpr Surface::Pixel kInk = Surface::FromColor(TColor(21, 101, 192));
constexpr Surface::Pixel kInkPlayed = Surface::FromColor(TColor(13, 71, 161));

class SoundViewer : public ViewerTest {
 protected:
  std::vector<Surface::Pixel> Strip(HWND viewer) const {
    return Pixels(viewer, TRect(0, 268 - viewers::kStatusStripHeight, 318, 268));
  }
  static long Count(const std::vector<Surface::Pixel>& pixels, Surface::Pixel colour) {
    return std::count(pixels.begin(), pixels.end(), colour);
  }
};

TEST_F(SoundViewer, PlayPlaysTheWaveFileAndShowsThatItPlayed) {
  std::string article;
  const HWND viewer = mxwaveaudio(Frame->GetHandle(), "id=volcano-rumble md=AUD", article);
  win::PumpMessages();
  EXPECT_GT(Count(Pixels(viewer), kInk), 500) << "no waveform drawn";
  const auto ready = Strip(viewer);

  PostMessage(viewer, WM_COMMAND, CM_MEDIA_PLAY, 0);
  win::PumpMessages();
  const std::string file = content::FindMediaItem("id=volcano-rumble")->Files.front();
  EXPECT_EQ(Lines("sound"), std::vector<std::string>{"sound " + trace::Quote(file)});
  EXPECT_NE(Strip(viewer), ready) << "the state did not change after playing";
  EXPECT_GT(Count(Pixels(viewer), kInkPlayed), 500) << "the waveform is not marked as played";

  Command(viewer, CM_MEDIA_REWIND);
  EXPECT_EQ(Strip(viewer), ready);
}

TEST_F(SoundViewer, MidiMusicIsDrawnAsNotesAndPlayedFromARenderedWave) {
  std::string article;
  const HWND viewer = mxmidiaudio(Frame->GetHandle(), "id=haydn-minuet md=MIDI", article);
  win::PumpMessages();
  EXPECT_GT(Count(Pixels(viewer), kInk), 200) << "no note bars drawn";

  Command(viewer, CM_MEDIA_PLAY);
  const auto sounds = Lines("sound ");
  ASSERT_EQ(sounds.size(), 1u);
  const std::string played = sounds.front().substr(7, sounds.front().size() - 8);
  const auto wave = viewers::SummarizeWave(played, 10);
  ASSERT_TRUE(wave) << played << " is no wave file";
  EXPECT_GT(wave->Seconds, 5.0);

  Command(viewer, CM_MEDIA_PLAY);
  EXPECT_EQ(Lines("sound ").back(), sounds.front()) << "the music is rendered once";
}

TEST_F(SoundViewer, RenderedWaveGoesWithTheViewer) {
  std::string article;
  const HWND viewer = mxmidiaudio(Frame->GetHandle(), "id=haydn-minuet md=MIDI", article);
  Command(viewer, CM_MEDIA_PLAY);
  const std::string line = Lines("sound ").front();
  const std::string played = line.substr(7, line.size() - 8);
  ASSERT_TRUE(std::filesystem::exists(played));
  delete Frame;
  Frame = nullptr;
  EXPECT_FALSE(std::filesystem::exists(played));
}

}  // namespace
