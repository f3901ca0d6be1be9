/*
 * Builds small wave and MIDI files byte by byte, writes them to a scratch folder and reads them
 * back through SummarizeWave and ReadMidiNotes. Sound files must yield the right peaks, times and
 * pitches, while damaged ones must yield nothing together with a reason. The builders take the
 * claimed chunk sizes separately from the content, which is how a test makes a file that lies
 * about its length.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/midi_bytes.h"
#include "support/scratch_folder.h"
#include "support/wave_bytes.h"
#include "viewers/midi_notes.h"
#include "viewers/wave_samples.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes the lowest `bytes` bytes of the value. Wave fields are little-endian and MIDI fields
// big-endian: 96 in two bytes becomes 60 00 in hex for a wave and 00 60 for MIDI.
void Append(Bytes& b, std::uint32_t value, int bytes, bool bigEndian) {
  for (int i = 0; i < bytes; ++i) {
    const int shift = 8 * (bigEndian ? bytes - 1 - i : i);
    b.push_back(static_cast<std::uint8_t>(value >> shift));
  }
}
// Copies exactly four characters, so a tag must have at least four; the blank in "fmt " is part of
// it.
void Append(Bytes& b, const char* tag) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(tag[i]));
}

// A 16-bit mono wave of `samples`, with the chunk sizes it claims.
Bytes Wave(const std::vector<std::int16_t>& samples, std::uint32_t claimedData, int format = 1) {
  Bytes b;
  Append(b, "RIFF");
  // The RIFF size counts what follows it: 4 bytes for WAVE, 24 for the format chunk, 8 for the
  // data chunk's header, then the data.
  Append(b, 36 + claimedData, 4, false);
  Append(b, "WAVE");
  Append(b, "fmt ");
  Append(b, 16, 4, false);
  Append(b, static_cast<std::uint32_t>(format), 2, false);
  Append(b, 1, 2, false);
  Append(b, 8000, 4, false);
  // Bytes a second: 8000 samples of 2 bytes each.
  Append(b, 16000, 4, false);
  Append(b, 2, 2, false);
  Append(b, 16, 2, false);
  Append(b, "data");
  Append(b, claimedData, 4, false);
  for (const auto s : samples) Append(b, static_cast<std::uint16_t>(s), 2, false);
  return b;
}

// A format-0 MIDI file with one track of `events` (96 ticks a quarter), claiming `trackSize`.
Bytes Midi(const Bytes& events, std::uint32_t trackSize) {
  Bytes b;
  Append(b, "MThd");
  Append(b, 6, 4, true);
  Append(b, 0, 2, true);
  Append(b, 1, 2, true);
  Append(b, 96, 2, true);
  Append(b, "MTrk");
  Append(b, trackSize, 4, true);
  b.insert(b.end(), events.begin(), events.end());
  return b;
}

class SoundFiles : public ::testing::Test {
 protected:
  std::string Write(const Bytes& bytes) {
    // Each call takes a new name, so files written in one test do not overwrite each other, and
    // the count tells which one failed.
    const auto path = Scratch.Folder() / ("f" + std::to_string(++Files));
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return path.string();
  }

  ScratchFolder Scratch;
  int Files = 0;
};

TEST_F(SoundFiles, WaveSummaryHasTheLoudestLevelOfEachSliceInEachChannelsBand) {
  // Two slices of two samples: the first peaks at 16384 / 32768 = 0.5, the second at |-32768| /
  // 32768 = 1.0. The sign does not matter.
  const auto mono = viewers::SummarizeWave(Write(Wave({0, 16384, -32768, 8192}, 8)), 2);
  ASSERT_TRUE(mono);
  EXPECT_DOUBLE_EQ(mono->Seconds, 4.0 / 8000);
  EXPECT_EQ(mono->Peaks, (std::vector<std::vector<float>>{{0.5f, 1.0f}}));

  // Sound on the right only, and on the tenth of ten channels (which shares the last band).
  const struct {
    int Channels;
    int Sounding;
    // There are at most eight bands, so with ten channels the tenth (index 9) is found in band 7,
    // the last.
    std::size_t LoudBand;
  } cases[] = {{2, 1, 1}, {10, 9, 7}};
  for (const auto& c : cases) {
    const auto sine = wave_test::Sine(400, 0.1, 8000, c.Channels, 0.5, {c.Sounding});
    const auto bytes =
        wave_test::WaveFile({wave_test::Coding::Pcm16, 8000, c.Channels, false, sine});
    const auto summary = viewers::SummarizeWave(Write(bytes), 4);
    ASSERT_TRUE(summary) << c.Channels;
    EXPECT_EQ(summary->Channels, c.Channels);
    ASSERT_EQ(summary->Peaks.size(), std::min<std::size_t>(c.Channels, 8));
    for (std::size_t band = 0; band < summary->Peaks.size(); ++band)
      for (const float peak : summary->Peaks[band])
        EXPECT_NEAR(peak, band == c.LoudBand ? 0.5 : 0.0, 1e-3) << c.Channels << " band " << band;
  }
}

TEST_F(SoundFiles, DamagedWavesGiveNothingAndSayWhy) {
  Bytes truncated = Wave({1, 2, 3}, 6);
  // Thirty bytes end inside the format chunk, whose 16 bytes of content start at offset 20, so no
  // data chunk is reached.
  truncated.resize(30);
  // In order: a format code other than 1 (PCM), the truncated file and an empty one.
  for (const Bytes& bytes : {Wave({1, 2}, 4, 2), truncated, Bytes{}}) {
    std::string why;
    EXPECT_FALSE(viewers::SummarizeWave(Write(bytes), 8, &why)) << "file " << Files;
    EXPECT_FALSE(why.empty()) << "file " << Files;
  }
  std::string why;
  EXPECT_FALSE(viewers::SummarizeWave((Scratch.Folder() / "missing.wav").string(), 8, &why));
  EXPECT_EQ(why, "cannot open the file");
  // A data chunk that claims more than the file holds lasts as long as what is there.
  const auto claimsMore = viewers::SummarizeWave(Write(Wave({1, 2}, 4000000)), 8);
  ASSERT_TRUE(claimsMore);
  EXPECT_DOUBLE_EQ(claimsMore->Seconds, 2.0 / 8000);
}

// The tempo bytes 07 A1 20 are 500000 microseconds a quarter, and the delta 0x60 is 96 ticks, one
// quarter. The bytes 0x60, 64, 0 near the end have no status of their own: the earlier 0x90 still
// holds, and its velocity of 0 ends E4 at 1.0 s.
TEST_F(SoundFiles, MidiNotesKeepTheirTimesWithRunningStatus) {
  // Tempo 0.5 s a quarter; C4 for a quarter, then E4 (running status, velocity 0 ends it).
  const Bytes events = {0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, 0x00, 0x90,
                        60,   80,   0x60, 0x80, 60,   0,    0x00, 0x90, 64,
                        90,   0x60, 64,   0,    0x00, 0xFF, 0x2F, 0x00};
  const auto piece = viewers::ReadMidiNotes(Write(Midi(events, events.size())));
  ASSERT_TRUE(piece);
  ASSERT_EQ(piece->Notes.size(), 2u);
  EXPECT_EQ(piece->Notes[0].Pitch, 60);
  EXPECT_DOUBLE_EQ(piece->Notes[0].Length, 0.5);
  EXPECT_EQ(piece->Notes[1].Pitch, 64);
  EXPECT_DOUBLE_EQ(piece->Notes[1].Start, 0.5);
  EXPECT_DOUBLE_EQ(piece->Seconds, 1.0);
}

TEST_F(SoundFiles, TempoChangesInOneTrackTimeTheNotesOfEveryTrack) {
  const auto piece = viewers::ReadMidiNotes(Write(midi_test::TempoPiece()));
  ASSERT_TRUE(piece);
  ASSERT_EQ(piece->Notes.size(), 3u);
  const double starts[] = {0, 6, 9};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_DOUBLE_EQ(piece->Notes[i].Start, starts[i]) << "note " << i;
    EXPECT_DOUBLE_EQ(piece->Notes[i].Length, 1) << "note " << i;
  }
  EXPECT_DOUBLE_EQ(piece->Seconds, 11.0) << "not 20 s, as at the first tempo";
}

TEST_F(SoundFiles, ANoteLeftSoundingEndsWithItsTrack) {
  using midi_test::Event;
  // The track ends at tick 192 with no note-off, so the note is closed there: 192 / 96 is two
  // quarters. No tempo is set, which leaves the MIDI default of 120 a minute.
  const auto piece = viewers::ReadMidiNotes(
      Write(midi_test::File(96, {midi_test::Track({Event{0, midi_test::NoteOn(60)}}, 192)})));
  ASSERT_TRUE(piece);
  ASSERT_EQ(piece->Notes.size(), 1u);
  EXPECT_DOUBLE_EQ(piece->Notes[0].Length, 1.0);  // two quarters at 120 a minute
}

TEST_F(SoundFiles, DamagedMidiFilesGiveNothingAndSayWhy) {
  const Bytes note = {0x00, 0x90, 60, 80, 0x60, 0x80, 60, 0};
  Bytes badMagic = Midi(note, note.size());
  badMagic[0] = 'X';
  Bytes smpte = Midi(note, note.size());
  // Offset 12 is the high byte of the time division. Its top bit marks SMPTE timing, and 0xE7 read
  // as a signed byte is -25.
  smpte[12] = 0xE7;  // 25 frames a second
  // The reason is compared word for word. Five 0xFF bytes are a delta time whose continuation bit
  // never clears; the 0x01 event claims 0x7F bytes but has one; the note-on lacks its velocity.
  const struct {
    Bytes File;
    const char* Why;
  } cases[] = {
      {Midi(note, 4000), "track 1 runs past the end of the file"},
      {Midi({0x00, 60, 80}, 3), "track 1: running status before any status"},
      {Midi({0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, 5), "track 1: an event is cut short"},
      {Midi({0x00, 0xFF, 0x01, 0x7F, 'a'}, 5), "track 1: an event is cut short"},
      {Midi({0x00, 0x90, 60}, 3), "track 1: an event is cut short"},
      {Midi({0x00, 0xFF, 0x51, 0x03, 0, 0, 0}, 7), "track 1: a tempo of 0"},
      {smpte, "SMPTE time division is not read"},
      {badMagic, "not a standard MIDI file"},
  };
  for (const auto& c : cases) {
    std::string why;
    EXPECT_FALSE(viewers::ReadMidiNotes(Write(c.File), &why)) << c.Why;
    EXPECT_EQ(why, c.Why);
  }
}

}  // namespace
