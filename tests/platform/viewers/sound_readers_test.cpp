#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/scratch_folder.h"
#include "viewers/midi_notes.h"
#include "viewers/midi_render.h"
#include "viewers/wave_samples.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

void Append(Bytes& b, std::uint32_t value, int bytes, bool bigEndian) {
  for (int i = 0; i < bytes; ++i) {
    const int shift = 8 * (bigEndian ? bytes - 1 - i : i);
    b.push_back(static_cast<std::uint8_t>(value >> shift));
  }
}
void Append(Bytes& b, const char* tag) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(tag[i]));
}

// A 16-bit mono wave of `samples`, with the chunk sizes it claims.
Bytes Wave(const std::vector<std::int16_t>& samples, std::uint32_t claimedData, int format = 1) {
  Bytes b;
  Append(b, "RIFF");
  Append(b, 36 + claimedData, 4, false);
  Append(b, "WAVE");
  Append(b, "fmt ");
  Append(b, 16, 4, false);
  Append(b, static_cast<std::uint32_t>(format), 2, false);
  Append(b, 1, 2, false);
  Append(b, 8000, 4, false);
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
    const auto path = Scratch.Folder() / ("f" + std::to_string(++Files));
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return path.string();
  }

  ScratchFolder Scratch;
  int Files = 0;
};

TEST_F(SoundFiles, WaveSummaryHasTheLoudestLevelOfEachSlice) {
  const auto summary = viewers::SummarizeWave(Write(Wave({0, 16384, -32768, 8192}, 8)), 2);
  ASSERT_TRUE(summary);
  EXPECT_DOUBLE_EQ(summary->Seconds, 4.0 / 8000);
  ASSERT_EQ(summary->Peaks.size(), 2u);
  EXPECT_FLOAT_EQ(summary->Peaks[0], 0.5f);
  EXPECT_FLOAT_EQ(summary->Peaks[1], 1.0f);
}

TEST_F(SoundFiles, DamagedWavesGiveNothing) {
  Bytes truncated = Wave({1, 2, 3}, 6);
  truncated.resize(30);
  for (const Bytes& bytes : {Wave({1, 2}, 4000000), Wave({1, 2}, 4, 2), truncated, Bytes{}}) {
    EXPECT_FALSE(viewers::SummarizeWave(Write(bytes), 8)) << "file " << Files;
  }
  EXPECT_FALSE(viewers::SummarizeWave((Scratch.Folder() / "missing.wav").string(), 8));
}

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

  const auto rendered = (Scratch.Folder() / "rendered.wav").string();
  ASSERT_TRUE(viewers::RenderMidiToWave(*piece, rendered));
  const auto wave = viewers::SummarizeWave(rendered, 4);
  ASSERT_TRUE(wave);
  EXPECT_NEAR(wave->Seconds, 1.15, 0.01);
  EXPECT_GT(wave->Peaks[0], 0.05f);
}

TEST_F(SoundFiles, DamagedMidiFilesGiveNothing) {
  const Bytes note = {0x00, 0x90, 60, 80, 0x60, 0x80, 60, 0};
  Bytes badMagic = Midi(note, note.size());
  badMagic[0] = 'X';
  const Bytes cases[] = {
      Midi(note, 4000),                         // the track runs past the file
      Midi({0x00, 60, 80}, 3),                  // running status with no status
      Midi({0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, 5),  // a delta time that never ends
      Midi({0x00, 0xFF, 0x01, 0x7F, 'a'}, 5),   // a meta text longer than the track
      Midi({0x00, 0x90, 60}, 3),                // a note cut short
      badMagic,
  };
  for (const Bytes& bytes : cases) {
    EXPECT_FALSE(viewers::ReadMidiNotes(Write(bytes))) << "file " << Files;
  }
}

}  // namespace
