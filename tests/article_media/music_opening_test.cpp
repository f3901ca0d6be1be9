// Opening an article whose first item is music costs what opening any other article costs,
// however long the music: the window's thread neither renders the music nor waits for the
// synthesizer, which renders it as the audio device takes it.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "article_media/entry_points.h"
#include "article_media_fixture.h"
#include "support/audio_capture.h"
#include "support/midi_bytes.h"

namespace {

namespace fs = std::filesystem;

// The seconds that opening an article through the `article` entry point takes as the host calls
// it, until what the opening posted (the first item's play) has been handled; closed after.
double Opening(TWindow& host, const char* command) {
  const auto start = std::chrono::steady_clock::now();
  const HWND window = article(host, command);
  win::PumpMessages();
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  delete GetWindowPtr(window);
  win::PumpMessages();
  return took.count();
}

// The least disturbed of the runs: a busy moment of the machine only ever adds time.
double Fastest(const std::vector<double>& values) {
  return *std::min_element(values.begin(), values.end());
}

class MusicOpening : public ArticleMediaWorkTest {
 protected:
  void SetUp() override {
    ArticleMediaWorkTest::SetUp();
    UseSampleWith({});
    const fs::path file = Scratch / "content/music/minuet.mid";
    fs::remove(file);  // a link to the sample's own file
    const midi_test::Bytes piece = midi_test::PianoPiece(10);
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(piece.data()),
               static_cast<std::streamsize>(piece.size()));
  }
  // Opens "Joseph Haydn", whose first item is the music, and "The Danube", whose first item is
  // a picture, each once first (the sound font loads, the files come into the system's cache),
  // then in turns, so that a busy moment of the machine weighs on both alike; the fastest of each.
  void ExpectTheMusicArticleWithinTwiceTheOther() {
    Opening(*Host, "name=Haydn");
    Opening(*Host, "name=Danube");
    std::vector<double> musicTimes, otherTimes;
    for (int i = 0; i < 9; ++i) {
      musicTimes.push_back(Opening(*Host, "name=Haydn"));
      otherTimes.push_back(Opening(*Host, "name=Danube"));
    }
    const double music = Fastest(musicTimes), other = Fastest(otherTimes);
    EXPECT_LE(music, 2 * other) << "Joseph Haydn opens in " << music * 1000 << " ms, The Danube in "
                                << other * 1000 << " ms";
  }
};

// With an audio device, as in the window: the music plays from the first block on.
TEST_F(MusicOpening, WithAnAudioDeviceTenMinutesOfMusicOpenAsFastAsAPicture) {
  AudioCapture device;
  ExpectTheMusicArticleWithinTwiceTheOther();
  ASSERT_EQ(device.Voices.size(), 10u) << "the music was not played at each opening";
  EXPECT_EQ(device.Voices.back().Voice->Rate(), 44100) << "the last played is not the music";
}

// Without one, as in a headless run: the play is over at once, and nothing is rendered.
TEST_F(MusicOpening, WithoutADeviceTenMinutesOfMusicOpenAsFastAsAPicture) {
  ExpectTheMusicArticleWithinTwiceTheOther();
}

}  // namespace
