/*
 * Checks the wave and MIDI viewers: what they draw, how the status strip at the bottom follows
 * their state, and when their sounds begin and end. Waveform and notes are judged by counting
 * pixels of the unplayed and the played colour, the state by comparing pictures of the strip. With
 * an AudioCapture installed, time passes for a sound when the test calls Advance or Drain; an idle
 * round and a pump then let the viewer show it.
 */
#include "content/media_item.h"
#include "support/audio_capture.h"
#include "support/scratch_folder.h"
#include "viewers/midi_synth.h"
#include "viewers/viewer_drawing.h"
#include "viewers/wave_samples.h"
#include "viewers_fixture.h"

namespace {

constexpr Surface::Pixel kInk = Surface::FromColor(TColor(21, 101, 192));
constexpr Surface::Pixel kInkPlayed = Surface::FromColor(TColor(13, 71, 161));

class SoundViewer : public ViewerTest {
 protected:
  // The lowest rows of a viewer 318 x 268 in size; a viewer of another size would need other
  // numbers here.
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

  // No AudioCapture is installed in this test, and one run of the message queue is enough for the
  // waveform to show as played.
  PostMessage(viewer, WM_COMMAND, CM_MEDIA_PLAY, 0);
  win::PumpMessages();
  const std::string file = content::FindMediaItem("id=volcano-rumble")->Files.front();
  EXPECT_EQ(Lines("sound"), std::vector<std::string>{"sound " + trace::Quote(file)});
  EXPECT_NE(Strip(viewer), ready) << "the state did not change after playing";
  EXPECT_GT(Count(Pixels(viewer), kInkPlayed), 500) << "the waveform is not marked as played";

  Command(viewer, CM_MEDIA_REWIND);
  EXPECT_EQ(Strip(viewer), ready);
}

// The music sounds from the first block on, rendered as the device takes it: no wave file of it
// is made anywhere, and the viewer shows it playing until the device has had it all.
TEST_F(SoundViewer, MidiMusicIsDrawnAsNotesAndPlayedAsTheSynthesizerRendersIt) {
  AudioCapture device;
  const ScratchFolder temporary;
  // Declared after the scratch folder, so it is destroyed before the folder it was given.
  const TemporaryFolder inside(temporary.Folder());
  std::string article;
  const HWND viewer = mxmidiaudio(Frame->GetHandle(), "id=haydn-minuet md=MIDI", article);
  win::PumpMessages();
  EXPECT_GT(Count(Pixels(viewer), kInk), 200) << "no note bars drawn";
  const auto ready = Strip(viewer);

  Command(viewer, CM_MEDIA_PLAY);
  const std::string file = content::FindMediaItem("id=haydn-minuet")->Files.front();
  EXPECT_EQ(Lines("sound "), std::vector<std::string>{"sound " + trace::Quote(file)});
  ASSERT_EQ(device.Voices.size(), 1u);
  // A reference into the vector: another play would add a voice and could move the elements,
  // leaving it dangling.
  const AudioCapture::Played& music = device.Voices.front();
  EXPECT_EQ(music.Voice->Rate(), viewers::kMidiRenderRate);
  device.Advance(0.5);
  float loudest = 0;
  for (const float s : music.Samples) loudest = std::max(loudest, std::abs(s));
  EXPECT_GT(loudest, 0.01f) << "the first half second is silent";
  win::RunIdle(0);
  Pump();
  const auto playing = Strip(viewer);
  EXPECT_NE(playing, ready) << "it does not say it plays";

  device.Drain();
  EXPECT_GT(music.Seconds(), 20.0);
  win::RunIdle(0);
  Pump();
  EXPECT_NE(Strip(viewer), playing) << "it still says it plays";
  EXPECT_GT(Count(Pixels(viewer), kInkPlayed), 200) << "the notes are not marked as played";
  EXPECT_EQ(FolderListing(temporary.Folder()), "") << "a file was made for the music";
}

// Stop ends the sound at once and keeps its place; play goes on from there. Rewind goes back to
// the start; closing the viewer ends its sound; a sound started in another viewer ends this one.
TEST_F(SoundViewer, StopKeepsThePlaceAndEverySoundEndsWithItsViewerOrTheNextSound) {
  AudioCapture device;
  std::string article;
  const HWND viewer = mxwaveaudio(Frame->GetHandle(), "id=volcano-rumble md=AUD", article);
  Command(viewer, CM_MEDIA_PLAY);
  device.Advance(1);
  Command(viewer, CM_MEDIA_STOP);
  ASSERT_EQ(device.Voices.size(), 1u);
  EXPECT_TRUE(device.Voices[0].Voice->Ended()) << "stop did not end the sound";
  // An ended voice is taken no further, so this second must add nothing to the 1.0 s.
  device.Advance(1);
  EXPECT_NEAR(device.Voices[0].Seconds(), 1.0, 0.05) << "the sound went on after stop";

  Command(viewer, CM_MEDIA_PLAY);
  ASSERT_EQ(device.Voices.size(), 2u);
  device.Drain();
  // 1 s of the 4 s sound was taken before the stop, so 3 s remain.
  EXPECT_NEAR(device.Voices[1].Seconds(), 3.0, 0.05) << "play did not go on from where it stopped";

  Command(viewer, CM_MEDIA_REWIND);
  Command(viewer, CM_MEDIA_PLAY);
  ASSERT_EQ(device.Voices.size(), 3u);
  const HWND other = mxwaveaudio(Panel->GetHandle(), "id=danube-water md=AUD", article);
  Command(other, CM_MEDIA_PLAY);
  EXPECT_TRUE(device.Voices[2].Voice->Ended()) << "the next sound did not end it";
  win::RunIdle(0);
  Pump();
  // Taken before the stop command: if stop leaves the strip as it is, it already showed the
  // stopped state.
  const auto stopped = Strip(viewer);
  Command(viewer, CM_MEDIA_STOP);
  EXPECT_EQ(Strip(viewer), stopped) << "the viewer whose sound was ended does not say Stopped";

  // Voices 0 to 2 are the first viewer's three plays, voice 3 is the other viewer's.
  ASSERT_EQ(device.Voices.size(), 4u);
  EXPECT_FALSE(device.Voices[3].Voice->Ended());
  DestroyWindow(other);
  EXPECT_TRUE(device.Voices[3].Voice->Ended()) << "closing the viewer did not end its sound";
  // Nothing was taken from this voice, so it ended by being cut off, not by running out.
  EXPECT_FALSE(device.Voices[3].Voice->Finished());
}

}  // namespace
