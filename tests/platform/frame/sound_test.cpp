/*
 * Plays files through qelPlaySound and checks its result, the lines it leaves in the fixture's
 * trace and the voices that reach the device. An AudioCapture stands in for the sound device while
 * it is in scope, so the tests that need one create it before the first play, and one test leaves
 * it out on purpose. Sounds are written to the fixture's content folder first. The last test plays
 * nothing and asks frame::SoundReader for lengths instead.
 */
#include "frame/sound.h"

#include <filesystem>
#include <string>
#include <vector>

#include "frame/wave_file.h"
#include "frame_fixture.h"
#include "support/audio_capture.h"
#include "support/scratch_folder.h"
#include "support/wave_bytes.h"

namespace {

class SoundTest : public FrameTest {
 protected:
  // The trace with the line numbers of reports left out.
  std::vector<std::string> TraceWithoutLines() const {
    // Reports start with "report " at position 0. The cut is made at the last " line=", so the
    // same text earlier in a message would survive, and a report without it is kept whole.
    std::vector<std::string> lines;
    for (const std::string& line : Trace)
      lines.push_back(line.rfind("report ", 0) == 0 ? line.substr(0, line.rfind(" line=")) : line);
    return lines;
  }
};

TEST_F(SoundTest, TracesEverySoundAndPlaysReadableOnesWholeOnTheDeviceBeforeReturning) {
  AudioCapture device;
  // The file opens and begins like a RIFF file, but its form type is AVI, so it fails on its
  // format and not on being absent.
  WriteFile("sounds/not-a-wave.wav", "RIFF....AVI LIST");
  const std::string missing = (Content / "sounds/missing.wav").string();
  const std::string bad = (Content / "sounds/not-a-wave.wav").string();

  EXPECT_TRUE(qelPlaySound(ClickSound().c_str(), 0));
  EXPECT_TRUE(qelPlaySound("sounds/click.wav", 0));  // read from the content folder
  EXPECT_FALSE(qelPlaySound(missing.c_str(), 0));
  EXPECT_FALSE(qelPlaySound(bad.c_str(), 0));
  EXPECT_FALSE(qelPlaySound(nullptr, 0));

  const std::string where = " where=\"qelPlaySound\" flag=2 file=\"sound\"";
  // A sound line is traced before the outcome is known, so failures have one too. The missing file
  // adds no report, the unreadable one is reported by its path within the content folder, and a
  // null name is traced as an empty one.
  const std::vector<std::string> expected = {
      "sound " + trace::Quote(ClickSound()),
      SoundLine(),
      "sound " + trace::Quote(missing),
      "sound " + trace::Quote(bad),
      "report \"Cannot play sounds/not-a-wave.wav: format not recognised\"" + where,
      "sound \"\"",
      "report \"Cannot play a sound: no file name\"" + where};
  EXPECT_EQ(TraceWithoutLines(), expected);
  // Two of the five calls had a readable file; the refused ones must not open a voice.
  ASSERT_EQ(device.Voices.size(), 2u);
  for (const AudioCapture::Played& played : device.Voices) {
    EXPECT_TRUE(played.Voice->Finished()) << "it returned before the sound had played";
    EXPECT_EQ(played.Voice->Rate(), 8000);
    EXPECT_EQ(played.Samples, std::vector<float>(800, 0.0f)) << "not the click's 800 samples";
  }
}

// A sound file that leads out of the content folder is not played: its refusal is the one report,
// however often it is asked for, where each play also said "no file name".
TEST_F(SoundTest, ASoundThatLeadsOutOfTheContentFolderIsReportedOnceByItsRefusal) {
  AudioCapture device;
  const ScratchFolder outside;
  // The target is a valid wave file, so its place outside the content folder is what stops the
  // play, not its contents.
  const std::string elsewhere = outside.Write("DANUBE.WAV", frame_test::WaveBytes(800));
  std::filesystem::create_symlink(elsewhere, Content / "sounds/DANUBE.WAV");
  EXPECT_FALSE(qelPlaySound("sounds/DANUBE.WAV", 0));
  EXPECT_FALSE(qelPlaySound("sounds/DANUBE.WAV", 0));
  std::vector<std::string> reports;
  for (const std::string& line : TraceWithoutLines())
    if (line.starts_with("report ")) reports.push_back(line);
  // Two plays, one report: comparing the whole list also fails on any further report from
  // qelPlaySound itself.
  EXPECT_EQ(reports, std::vector<std::string>{"report \"sounds/DANUBE.WAV leads out of the content "
                                              "folder, to " +
                                              elsewhere +
                                              ": it is not read\" where=\"replaceCDPath\" flag=2 "
                                              "file=\"cd_path\""});
  EXPECT_TRUE(device.Voices.empty());
}

TEST_F(SoundTest, WithoutADeviceItReturnsAtOnce) {
  // No AudioCapture exists here. The call still succeeds and traces its one line, with no report
  // about the absent device.
  EXPECT_TRUE(qelPlaySound("sounds/click.wav", 0));
  EXPECT_EQ(Trace, std::vector<std::string>{SoundLine()});
}

TEST_F(SoundTest, OtherSoundsReachTheDeviceMixedToTwoSidesWithoutACopy) {
  // 96 kHz, four channels of 24 bits: the sine on the second channel only.
  const auto sine = wave_test::Sine(1000, 0.01, 96000, 4, 0.5, {1});
  const auto bytes = wave_test::WaveFile({wave_test::Coding::Pcm24, 96000, 4, true, sine});
  WriteFile("sounds/quad.wav", std::string(bytes.begin(), bytes.end()));
  // Temporary files are directed here before the play, so a converted copy would show up in the
  // listing at the end.
  const ScratchFolder temporary;
  const TemporaryFolder inside(temporary.Folder());
  AudioCapture device;
  EXPECT_TRUE(qelPlaySound("sounds/quad.wav", 0));
  ASSERT_EQ(device.Voices.size(), 1u);
  const AudioCapture::Played& played = device.Voices.front();
  EXPECT_EQ(played.Voice->Rate(), 96000);
  ASSERT_EQ(played.Voice->Channels(), 2);
  // 0.01 s at 96 kHz is 960 frames: 3840 samples over four channels become 1920 over two.
  ASSERT_EQ(played.Samples.size(), 2 * sine.size() / 4);
  // The right side is the mean of the second and fourth channels: half the sine.
  for (std::size_t i = 0; i < played.Samples.size() / 2; ++i) {
    // The left side is mixed from the first and third channels, both silent, so it is compared
    // exactly. The right side is allowed the rounding of 24-bit samples.
    EXPECT_EQ(played.Samples[2 * i], 0) << "left, frame " << i;
    EXPECT_NEAR(played.Samples[2 * i + 1], sine[4 * i + 1] / 2, 1e-6) << "right, frame " << i;
  }
  EXPECT_EQ(FolderListing(temporary.Folder()), "") << "a file was made for the play";
}

TEST_F(SoundTest, ASoundsLengthIsTheDataItHolds) {
  std::string truncated = frame_test::WaveBytes(8000);
  // At 8000 one-byte samples a second, the 2000 bytes left last 0.25 s, where the header's claim
  // would give 1 s.
  truncated.resize(truncated.size() - 6000);  // claims 8000 bytes, holds 2000
  std::string withExtraChunk = frame_test::WaveBytes(4000);
  // Offset 36 is just after the 12-byte RIFF header and the 24-byte format chunk, so the reader
  // must step over this chunk to find the data. The length 12 is given because the literal holds
  // zero bytes, at which the string would otherwise end.
  withExtraChunk.insert(36, std::string("LIST\x03\0\0\0abc\0", 12));  // odd size, padded
  WriteFile("a.wav", frame_test::WaveBytes(4000));
  WriteFile("truncated.wav", truncated);
  WriteFile("extra.wav", withExtraChunk);
  const struct {
    const char* File;
    double Seconds;
  } cases[] = {{"a.wav", 0.5}, {"truncated.wav", 0.25}, {"extra.wav", 0.5}};
  for (const auto& c : cases) {
    const frame::SoundReader sound((Content / c.File).string());
    ASSERT_TRUE(sound.IsOK()) << c.File << ": " << sound.Problem();
    EXPECT_DOUBLE_EQ(sound.Format().Seconds(), c.Seconds) << c.File;
  }
}

}  // namespace
