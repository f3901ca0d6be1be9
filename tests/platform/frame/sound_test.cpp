#include "frame/sound.h"

#include <string>
#include <vector>

#include "frame/wave_file.h"
#include "frame_fixture.h"

namespace {

class SoundTest : public FrameTest {
 protected:
  void TearDown() override {
    SetSoundPlayer(nullptr);
    FrameTest::TearDown();
  }
};

TEST_F(SoundTest, TracesEverySoundAndHandsReadableOnesToTheHostsPlayer) {
  std::vector<std::string> played;
  SetSoundPlayer([&played](const std::string& path) {
    trace::Line("played");
    played.push_back(path);
  });
  WriteFile("sounds/not-a-wave.wav", "RIFF....AVI LIST");
  const std::string missing = (Content / "sounds/missing.wav").string();
  const std::string bad = (Content / "sounds/not-a-wave.wav").string();

  EXPECT_TRUE(qelPlaySound(ClickSound().c_str(), 0));
  EXPECT_TRUE(qelPlaySound("sounds/click.wav", 0));  // read from the content folder
  EXPECT_FALSE(qelPlaySound(missing.c_str(), 0));
  EXPECT_FALSE(qelPlaySound(bad.c_str(), 0));
  EXPECT_FALSE(qelPlaySound(nullptr, 0));

  const std::vector<std::string> expected = {"sound " + trace::Quote(ClickSound()),
                                             "played",
                                             SoundLine(),
                                             "played",
                                             "sound " + trace::Quote(missing),
                                             "sound " + trace::Quote(bad),
                                             "sound \"\""};
  EXPECT_EQ(Trace, expected);
  EXPECT_EQ(played, (std::vector<std::string>{ClickSound(), ClickSound()}));
}

TEST_F(SoundTest, WithoutAPlayerItReturnsAtOnce) {
  EXPECT_TRUE(qelPlaySound("sounds/click.wav", 0));
  EXPECT_EQ(Trace, std::vector<std::string>{SoundLine()});
}

TEST_F(SoundTest, AWavesLengthIsItsDataAtItsByteRate) {
  std::string truncated = frame_test::WaveBytes(8000);
  truncated.resize(truncated.size() - 6000);  // claims 8000 bytes, holds 2000
  std::string withExtraChunk = frame_test::WaveBytes(4000);
  withExtraChunk.insert(36, std::string("LIST\x03\0\0\0abc\0", 12));  // odd size, padded
  WriteFile("a.wav", frame_test::WaveBytes(4000));
  WriteFile("truncated.wav", truncated);
  WriteFile("extra.wav", withExtraChunk);
  WriteFile("text.wav", "just some text, not a wave file at all");
  const struct {
    const char* File;
    std::optional<double> Seconds;
  } cases[] = {
      {"a.wav", 0.5},
      {"truncated.wav", 0.25},
      {"extra.wav", 0.5},
      {"text.wav", std::nullopt},
      {"missing.wav", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(frame::WaveSeconds((Content / c.File).string()), c.Seconds) << c.File;
  }
}

}  // namespace
