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
#include "platform/content/article_library.h"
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

// Openings of each article: the first warms the caches and is not counted.
constexpr int kRounds = 6;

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
  // Opens "Joseph Haydn", whose first item is the music, and every other article of the sample
  // work, each once first (the sound font loads, the files come into the system's cache), then
  // in rounds, so that a busy moment of the machine weighs on all alike. The articles differ in
  // what they show (the sanitizers' build makes some cost half as much again as others), so the
  // music article is held to the dearest of the others: it must cost no more than opening any
  // other, within twice, taking the fastest opening of each.
  void ExpectTheMusicArticleWithinTwiceTheOthers() {
    std::vector<std::string> others;
    for (const content::SharedArticle& article : content::SharedArticles()) {
      if (article->Name != "Haydn") others.push_back("number=" + std::to_string(article->Number));
    }
    ASSERT_FALSE(others.empty());
    const std::string music = "name=Haydn";
    std::vector<double> fastest(others.size() + 1, 1e9);
    for (int round = 0; round < kRounds; ++round) {
      for (std::size_t i = 0; i <= others.size(); ++i) {
        const double took = Opening(*Host, (i == others.size() ? music : others[i]).c_str());
        if (round > 0) fastest[i] = std::min(fastest[i], took);
      }
    }
    const auto dearest = std::max_element(fastest.begin(), fastest.end() - 1);
    EXPECT_LE(fastest.back(), 2 * *dearest)
        << "Joseph Haydn opens in " << fastest.back() * 1000 << " ms, the dearest other article ("
        << others[static_cast<std::size_t>(dearest - fastest.begin())] << ") in " << *dearest * 1000
        << " ms";
  }
};

// With an audio device, as in the window: the music plays from the first block on.
TEST_F(MusicOpening, WithAnAudioDeviceTenMinutesOfMusicOpenAsFastAsAPicture) {
  AudioCapture device;
  ExpectTheMusicArticleWithinTwiceTheOthers();
  ASSERT_EQ(device.Voices.size(), static_cast<std::size_t>(kRounds))
      << "the music was not played at each opening";
  EXPECT_EQ(device.Voices.back().Voice->Rate(), 44100) << "the last played is not the music";
}

// Without one, as in a headless run: the play is over at once, and nothing is rendered.
TEST_F(MusicOpening, WithoutADeviceTenMinutesOfMusicOpenAsFastAsAPicture) {
  ExpectTheMusicArticleWithinTwiceTheOthers();
}

}  // namespace
