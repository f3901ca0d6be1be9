// MIDI music rendered by the synthesizer: timed by the file's tempo map, with sound where the
// notes are. The sound font's own samples are not known here, so the tests look at lengths and
// at where the sound has energy.
#include "viewers/midi_render.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "support/midi_bytes.h"
#include "support/scratch_folder.h"
#include "support/wave_bytes.h"
#include "viewers/sound_font.h"

namespace {

class MidiRender : public ::testing::Test {
 protected:
  std::string Write(const midi_test::Bytes& bytes) {
    const std::string path = Scratch.File("music.mid");
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return path;
  }
  // The root mean square of both sides between two times of a rendered wave.
  static double Energy(const wave_test::PlainWave& wave, double from, double to) {
    const auto first = static_cast<std::size_t>(from * wave.Rate) * 2;
    const auto last = std::min(static_cast<std::size_t>(to * wave.Rate) * 2, wave.Samples.size());
    double sum = 0;
    for (std::size_t i = first; i < last; ++i) sum += std::pow(wave.Samples[i] / 32768.0, 2);
    return last > first ? std::sqrt(sum / static_cast<double>(last - first)) : 0;
  }

  ScratchFolder Scratch;
};

TEST_F(MidiRender, MusicFollowsItsTempoMapAndSoundsWhereItsNotesAre) {
  ASSERT_FALSE(viewers::FindSoundFont().empty()) << "no General MIDI sound font installed";
  const std::string wavePath = Scratch.File("music.wav");
  ASSERT_EQ(
      viewers::RenderMidiToWave(Write(midi_test::TempoPiece()), wavePath, viewers::FindSoundFont()),
      "");
  const auto wave = wave_test::ReadPlainWave(wavePath);
  ASSERT_TRUE(wave);
  EXPECT_EQ(wave->Rate, viewers::kMidiRenderRate);
  ASSERT_EQ(wave->Channels, 2);
  // The music lasts 11 s, then rings on for 2 s.
  const double seconds = static_cast<double>(wave->Samples.size()) / 2 / wave->Rate;
  EXPECT_NEAR(seconds, 13.0, 0.1);

  // The notes sound at 0 s, 6 s and 9 s, each for a second; from 2 s to 5.5 s nothing does.
  const double quiet = Energy(*wave, 2.5, 5.5);
  for (const double start : {0.0, 6.0, 9.0}) {
    EXPECT_GT(Energy(*wave, start + 0.05, start + 0.5), 0.01) << "no sound at " << start << " s";
    EXPECT_GT(Energy(*wave, start + 0.05, start + 0.5), 20 * quiet) << "at " << start << " s";
  }
  EXPECT_LT(Energy(*wave, 5.0, 5.9), Energy(*wave, 6.05, 6.5) / 20) << "the fast part came early";
}

TEST_F(MidiRender, SaysWhyItCannotRender) {
  const std::string music = Write(midi_test::TempoPiece());
  EXPECT_EQ(viewers::RenderMidiToWave(music, Scratch.File("a.wav"), ""),
            "no General MIDI sound font is installed");
  const std::string missingFont = Scratch.File("missing.sf2");
  EXPECT_EQ(viewers::RenderMidiToWave(music, Scratch.File("a.wav"), missingFont)
                .rfind("the sound font " + missingFont + " cannot be loaded", 0),
            0u);
}

}  // namespace
