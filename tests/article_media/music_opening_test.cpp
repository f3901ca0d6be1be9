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

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

TEST_F(ArticleMediaWorkTest, AnArticleWithTenMinutesOfMusicOpensAsFastAsAnother) {
  UseSampleWith({});
  const fs::path file = Scratch / "content/music/minuet.mid";
  fs::remove(file);  // a link to the sample's own file
  const midi_test::Bytes piece = midi_test::PianoPiece(10);
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(piece.data()),
             static_cast<std::streamsize>(piece.size()));
  AudioCapture device;

  // Each once first: the sound font loads, the files come into the system's cache. Then in
  // turns, so that a busy moment of the machine weighs on both alike.
  Opening(*Host, "name=Haydn");
  Opening(*Host, "name=Danube");
  ASSERT_FALSE(device.Voices.empty()) << "the music was not played";
  std::vector<double> musicTimes, otherTimes;
  for (int i = 0; i < 9; ++i) {
    musicTimes.push_back(Opening(*Host, "name=Haydn"));
    otherTimes.push_back(Opening(*Host, "name=Danube"));
  }
  const double music = Median(musicTimes), other = Median(otherTimes);
  EXPECT_LE(music, 2 * other) << "Joseph Haydn opens in " << music * 1000 << " ms, The Danube in "
                              << other * 1000 << " ms";
  ASSERT_GE(device.Voices.size(), 10u);
  EXPECT_EQ(device.Voices.back().Voice->Rate(), 44100) << "the last played is not the music";
}

}  // namespace
