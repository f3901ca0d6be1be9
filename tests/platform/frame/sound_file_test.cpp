// Sound files in the codings the common tools write, read sample for sample against the sines
// they were made from; and the files that are refused, with their reason.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <string>
#include <vector>

#include "frame/sound_file_source.h"
#include "frame/wave_file.h"
#include "support/scratch_folder.h"
#include "support/sound_writer.h"
#include "support/wave_bytes.h"

namespace {

using wave_test::Coding;

// MX_SOURCE_DIR has to be a string literal from the build, as it is joined to the next literal at
// compile time.
const std::string kSamples = MX_SOURCE_DIR "/tests/platform/frame/samples/";

// Read counts in frames, not in single samples, so the block holds 256 frames times the channels.
std::vector<float> ReadAll(frame::SoundReader& sound) {
  std::vector<float> all, block(256 * static_cast<std::size_t>(sound.Format().Channels));
  // The last block may be part full, so just the frames read are appended: 100 frames of a stereo
  // sound add 200 floats. A result of 0 or less ends the loop, so a read that fails midway shows
  // up as a short vector.
  for (long long got; (got = sound.Read(block.data(), 256)) > 0;)
    all.insert(all.end(), block.begin(),
               block.begin() + got * static_cast<long long>(sound.Format().Channels));
  return all;
}

// The largest difference between the samples read and the expected ones.
double WorstError(const std::vector<float>& read, const std::vector<double>& expected) {
  // A difference in length starts the error at 1e9, above any tolerance used here, so missing or
  // surplus samples fail the test too. The loop still stops at the shorter length to stay inside
  // both vectors.
  double worst = read.size() == expected.size() ? 0 : 1e9;
  for (std::size_t i = 0; i < std::min(read.size(), expected.size()); ++i)
    worst = std::max(worst, std::abs(read[i] - expected[i]));
  return worst;
}

TEST(SoundFiles, EveryWaveCodingReadsAsItsSine) {
  struct Case {
    Coding Kind;
    int Rate;
    int Channels;
    bool Extensible;
    // The channels that carry the sine; the others are silent. With {1} of two channels, a reader
    // that swapped the sides would fail.
    std::vector<int> Sounding;
    const char* Name;
    double Tolerance;  // the coding's own step
  };
  // The tolerances follow the precision of each coding: one step of 1/127 for 8 bits, 1/32767 for
  // 16 bits. The steps of u-law widen with the level, so it gets the loosest one.
  const Case cases[] = {
      {Coding::PcmU8, 8000, 1, false, {0}, "WAV, 8-bit PCM", 1.0 / 127},
      {Coding::Pcm16, 22050, 1, false, {0}, "WAV, 16-bit PCM", 1.0 / 32767},
      {Coding::Pcm24, 44100, 2, false, {1}, "WAV, 24-bit PCM", 1e-6},
      {Coding::Pcm32, 48000, 1, false, {0}, "WAV, 32-bit PCM", 1e-6},
      {Coding::Float32, 44100, 2, false, {0, 1}, "WAV, 32-bit float", 1e-7},
      {Coding::Pcm24, 96000, 4, true, {0, 2}, "extensible WAV, 24-bit PCM", 1e-6},
      {Coding::Float32, 48000, 1, true, {0}, "extensible WAV, 32-bit float", 1e-7},
      {Coding::ULaw, 8000, 1, false, {0}, "WAV, u-law", 0.04},
  };
  const ScratchFolder scratch;
  for (const Case& c : cases) {
    // A tenth of a second is a whole number of frames at each of these rates, such as 2205 at
    // 22050 Hz, so the length can be compared exactly below.
    const auto sine = wave_test::Sine(440, 0.1, c.Rate, c.Channels, 0.5, c.Sounding);
    const auto bytes = wave_test::WaveFile({c.Kind, c.Rate, c.Channels, c.Extensible, sine});
    const std::string file = scratch.Write("sound.wav", std::string(bytes.begin(), bytes.end()));
    frame::SoundReader sound(file);
    ASSERT_TRUE(sound.IsOK()) << c.Name << ": " << sound.Problem();
    EXPECT_EQ(sound.Format().Name, c.Name);
    EXPECT_EQ(sound.Format().Rate, c.Rate) << c.Name;
    EXPECT_EQ(sound.Format().Channels, c.Channels) << c.Name;
    EXPECT_DOUBLE_EQ(sound.Format().Seconds(), 0.1) << c.Name;
    EXPECT_LE(WorstError(ReadAll(sound), sine), c.Tolerance) << c.Name;
  }
}

// A sound of every other kind that the library writes reads back at its length and rate, as the
// sine it was made of (within what a lossy coding keeps), and goes by the library's names.
TEST(SoundFiles, EveryKindTheLibraryWritesReadsAsItsSine) {
  const ScratchFolder scratch;
  for (const sound_test::Container& c : sound_test::Containers()) {
    const auto sine = wave_test::Sine(440, 0.5, c.Rate, 2, 0.5, {0, 1});
    const std::string file = scratch.File(std::string("sound.") + c.Extension);
    ASSERT_EQ(sound_test::WriteSound(file, c.Format, c.Rate, 2, sine), "") << c.Name;
    frame::SoundReader sound(file);
    ASSERT_TRUE(sound.IsOK()) << c.Name << ": " << sound.Problem();
    EXPECT_EQ(sound.Format().Rate, c.Rate) << c.Name;
    EXPECT_EQ(sound.Format().Channels, 2) << c.Name;
    EXPECT_NEAR(sound.Format().Seconds(), 0.5, 0.001) << c.Name;
    // A lossy coder takes a few milliseconds to settle: the middle of the sound is compared.
    const std::vector<float> read = ReadAll(sound);
    ASSERT_EQ(read.size(), sine.size()) << c.Name;
    const std::size_t from = sine.size() / 5, to = sine.size() * 4 / 5;
    double worst = 0;
    for (std::size_t i = from; i < to; ++i) worst = std::max(worst, std::abs(read[i] - sine[i]));
    EXPECT_LE(worst, c.Tolerance) << c.Name;
  }
}

// The tool's sine is not ours to the last bit: its level, its frequency (by the sign changes)
// and its length are what it was asked for.
TEST(SoundFiles, CodingsOfAToolReadAsTheSineItWasAskedFor) {
  const struct {
    const char* File;
    const char* Name;
  } cases[] = {
      {"ms-adpcm.wav", "WAV, MS ADPCM"},
      {"ima-adpcm.wav", "WAV, IMA ADPCM"},
      {"sine.flac", "FLAC, 16-bit"},
      {"sine.ogg", "Ogg Vorbis"},
  };
  for (const auto& c : cases) {
    frame::SoundReader sound(kSamples + c.File);
    ASSERT_TRUE(sound.IsOK()) << c.File << ": " << sound.Problem();
    EXPECT_EQ(sound.Format().Name, c.Name);
    EXPECT_EQ(sound.Format().Rate, 8000) << c.File;
    // An ADPCM file fills its last block: up to 505 more frames of silence.
    EXPECT_NEAR(sound.Format().Seconds(), 0.25, 0.01) << c.File;
    std::vector<float> samples = ReadAll(sound);
    // 0.25 s at 8000 Hz is 2000 frames. This drops the silence that pads an ADPCM file and fills
    // up a shorter sound with zeros.
    samples.resize(2000);
    float peak = 0;
    int changes = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
      peak = std::max(peak, std::abs(samples[i]));
      // The test for i > 0 comes first because the first sample has no predecessor.
      changes += i > 0 && (samples[i] < 0) != (samples[i - 1] < 0);
    }
    EXPECT_NEAR(peak, 0.5, 0.03) << c.File;
    // A cycle has two sign changes: 440 Hz for 0.25 s gives 110 cycles and about 220 changes. The
    // halving is in integers, so the result moves in steps of 4 Hz, and the tolerance allows two
    // cycles.
    EXPECT_NEAR(changes / 2 / 0.25, 440, 8) << c.File;
  }
}

TEST(SoundFiles, RefusedFilesSayWhy) {
  const ScratchFolder scratch;
  const auto empty = wave_test::WaveFile({Coding::Pcm16, 8000, 1, false, {}});
  // A coding that no library knows: the format tag 0x1234.
  auto unknownCoding = wave_test::WaveFile({Coding::Pcm16, 8000, 1, false, {0.5, -0.5}});
  unknownCoding[20] = 0x34;
  unknownCoding[21] = 0x12;
  std::filesystem::create_directory(scratch.Folder() / "folder.wav");
  ASSERT_EQ(mkfifo((scratch.Folder() / "fifo.wav").c_str(), 0600), 0);
  const struct {
    std::string File;
    const char* Problem;
  } cases[] = {
      {scratch.File("missing.wav"), "cannot open the file"},
      {scratch.Write("text.wav", "just some text, not a sound"), "format not recognised"},
      {scratch.Write("empty.wav", std::string(empty.begin(), empty.end())),
       "the file holds no sound"},
      {(scratch.Folder() / "folder.wav").string(), "it is a folder"},
      {(scratch.Folder() / "fifo.wav").string(), "it is a FIFO"},
      {scratch.Write("unknown-coding.wav", std::string(unknownCoding.begin(), unknownCoding.end())),
       "error in WAV/W64/RF64 file. Malformed 'fmt ' chunk"},
  };
  for (const auto& c : cases) {
    const frame::SoundReader sound(c.File);
    EXPECT_FALSE(sound.IsOK()) << c.File;
    EXPECT_EQ(sound.Problem(), c.Problem) << c.File;
  }
}

// What the device is handed: a mono sound as it is, three channels mixed to two sides, from the
// start or from a second given.
TEST(SoundFiles, TheDeviceGetsAMonoSoundAsItIsAndOthersMixedToTwoSides) {
  const ScratchFolder scratch;
  const auto mono = wave_test::Sine(440, 0.05, 8000, 1, 0.5, {0});
  // Three channels of float: 0.8 and 0.4 of the sine on the odd-numbered ones.
  auto three = wave_test::Sine(440, 0.05, 8000, 3, 0.8, {0});
  std::vector<double> sides;  // left: the mean of the first and third, right: the second
  for (std::size_t i = 0; i < three.size(); i += 3) {
    three[i + 2] = three[i] / 2;
    sides.insert(sides.end(), {0.75 * three[i], 0.0});
  }
  const struct {
    const char* Name;
    wave_test::WaveParts Parts;
    double From;
    std::vector<double> Expected;  // interleaved
  } cases[] = {
      {"mono", {Coding::Pcm24, 8000, 1, false, mono}, 0, mono},
      {"mono from 0.03 s",
       {Coding::Pcm24, 8000, 1, false, mono},
       0.03,
       std::vector<double>(mono.begin() + 240, mono.end())},
      {"three channels", {Coding::Float32, 8000, 3, false, three}, 0, sides},
  };
  for (const auto& c : cases) {
    const auto bytes = wave_test::WaveFile(c.Parts);
    const std::string from = scratch.Write("from.wav", std::string(bytes.begin(), bytes.end()));
    const auto source = frame::SoundFileSource::Open(from, c.From);
    ASSERT_TRUE(source) << c.Name;
    EXPECT_EQ(source->Rate(), 8000) << c.Name;
    ASSERT_EQ(source->Channels(), c.Parts.Channels == 1 ? 1 : 2) << c.Name;
    std::vector<float> read(1000 * 2);
    read.resize(static_cast<std::size_t>(source->Read(read.data(), 1000) * source->Channels()));
    EXPECT_LE(WorstError(read, c.Expected), 1e-6) << c.Name;
  }
  std::string why;
  EXPECT_FALSE(frame::SoundFileSource::Open(scratch.File("missing.wav"), 0, &why));
  EXPECT_EQ(why, "cannot open the file");
}

}  // namespace
