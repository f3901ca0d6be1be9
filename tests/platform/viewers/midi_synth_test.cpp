// MIDI music played by the synthesizer as the device takes it: timed by the file's tempo map,
// with sound where the notes are, from any second on, one piece at a time, and without the
// synthesizer's library spreading over every core. The sound font's own samples are not known
// here, so the tests look at lengths and at where the sound has energy.
#include "viewers/midi_synth.h"

#include <dirent.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "support/midi_bytes.h"
#include "support/scratch_folder.h"
#include "viewers/sound_font.h"

namespace {

class MidiSynth : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(viewers::FindSoundFont().empty()) << "no General MIDI sound font installed";
  }
  viewers::MidiPiece Piece(const midi_test::Bytes& bytes) {
    const std::string path = Scratch.File("music.mid");
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return *viewers::ReadMidiNotes(path);
  }
  // Everything the source gives, taken as the device takes it.
  static std::vector<float> Take(frame::SampleSource& source) {
    std::vector<float> all, block(2 * 1024);
    for (long long got = 1024; got == 1024;) {
      got = source.Read(block.data(), 1024);
      all.insert(all.end(), block.begin(), block.begin() + 2 * got);
    }
    return all;
  }
  static double Seconds(const std::vector<float>& samples) {
    return static_cast<double>(samples.size()) / 2 / viewers::kMidiRenderRate;
  }
  // The root mean square of both sides between two times.
  static double Energy(const std::vector<float>& samples, double from, double to) {
    const auto first = static_cast<std::size_t>(from * viewers::kMidiRenderRate) * 2;
    const auto last =
        std::min(static_cast<std::size_t>(to * viewers::kMidiRenderRate) * 2, samples.size());
    double sum = 0;
    for (std::size_t i = first; i < last; ++i) sum += samples[i] * samples[i];
    return last > first ? std::sqrt(sum / static_cast<double>(last - first)) : 0;
  }

  ScratchFolder Scratch;
};

TEST_F(MidiSynth, MusicFollowsItsTempoMapAndSoundsWhereItsNotesAre) {
  const auto source = viewers::MidiSynthesizer::Shared()->Play(Piece(midi_test::TempoPiece()), 0);
  ASSERT_TRUE(source);
  EXPECT_EQ(source->Rate(), viewers::kMidiRenderRate);
  ASSERT_EQ(source->Channels(), 2);
  const std::vector<float> music = Take(*source);
  EXPECT_EQ(source->Problem(), "");
  // The music lasts 11 s, then rings on for 2 s.
  EXPECT_NEAR(Seconds(music), 13.0, 0.1);

  // The notes sound at 0 s, 6 s and 9 s, each for a second; from 2 s to 5.5 s nothing does.
  const double quiet = Energy(music, 2.5, 5.5);
  for (const double start : {0.0, 6.0, 9.0}) {
    EXPECT_GT(Energy(music, start + 0.05, start + 0.5), 0.01) << "no sound at " << start << " s";
    EXPECT_GT(Energy(music, start + 0.05, start + 0.5), 20 * quiet) << "at " << start << " s";
  }
  EXPECT_LT(Energy(music, 5.0, 5.9), Energy(music, 6.05, 6.5) / 20) << "the fast part came early";
}

TEST_F(MidiSynth, MusicPlaysFromTheSecondAskedFor) {
  const auto source = viewers::MidiSynthesizer::Shared()->Play(Piece(midi_test::TempoPiece()), 5.5);
  ASSERT_TRUE(source);
  const std::vector<float> music = Take(*source);
  EXPECT_NEAR(Seconds(music), 13.0 - 5.5, 0.1);
  // The note of 6 s comes half a second in, that of 9 s three and a half.
  EXPECT_LT(Energy(music, 0.0, 0.4), Energy(music, 0.55, 1.0) / 20);
  EXPECT_GT(Energy(music, 3.55, 4.0), 0.01);
}

TEST_F(MidiSynth, ANewPieceEndsTheOneBefore) {
  const std::shared_ptr<viewers::MidiSynthesizer> synth = viewers::MidiSynthesizer::Shared();
  const viewers::MidiPiece piece = Piece(midi_test::TempoPiece());
  const auto first = synth->Play(piece, 0);
  std::vector<float> block(2 * 1024);
  ASSERT_EQ(first->Read(block.data(), 1024), 1024);
  const auto second = synth->Play(piece, 0);
  EXPECT_EQ(first->Read(block.data(), 1024), 0);
  EXPECT_EQ(second->Read(block.data(), 1024), 1024);
}

TEST_F(MidiSynth, SaysWhyItCannotPlay) {
  const viewers::MidiPiece piece = Piece(midi_test::TempoPiece());
  std::string why;
  EXPECT_FALSE(std::make_shared<viewers::MidiSynthesizer>("")->Play(piece, 0, &why));
  EXPECT_EQ(why, "no General MIDI sound font is installed");

  // The font loads after the music has begun: the music then ends at once and says why.
  const std::string missingFont = Scratch.File("missing.sf2");
  const auto source = std::make_shared<viewers::MidiSynthesizer>(missingFont)->Play(piece, 0);
  ASSERT_TRUE(source);
  std::vector<float> block(2 * 1024);
  EXPECT_EQ(source->Read(block.data(), 1024), 0);
  EXPECT_EQ(source->Problem().rfind("the sound font " + missingFont + " cannot be loaded", 0), 0u)
      << source->Problem();
}

// The threads of this process, counted in /proc.
int Threads() {
  int count = 0;
  if (DIR* tasks = opendir("/proc/self/task")) {
    while (const dirent* entry = readdir(tasks)) count += entry->d_name[0] != '.';
    closedir(tasks);
  }
  return count;
}

// The font loads on one thread of its own: however many cores the machine has, loading it
// never runs more than that one thread beside the test's.
TEST_F(MidiSynth, TheFontLoadsOnOneThreadBesideTheWindows) {
  const int before = Threads();
  std::atomic<bool> loaded{false};
  std::atomic<int> most{before};
  std::thread watch([&] {
    while (!loaded) {
      most = std::max(most.load(), Threads());
      std::this_thread::yield();
    }
  });
  const auto synth = std::make_shared<viewers::MidiSynthesizer>(viewers::FindSoundFont());
  const auto source = synth->Play(Piece(midi_test::TempoPiece()), 0);
  std::vector<float> block(2 * 1024);
  EXPECT_EQ(source->Read(block.data(), 1024), 1024);  // waits for the font
  loaded = true;
  watch.join();
  EXPECT_LE(most.load(), before + 2) << "the watching thread, the loading thread and no more";
}

}  // namespace
