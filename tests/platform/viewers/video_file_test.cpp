// The video viewer with a video file: the sample's (made by mxcontent's own encoder) and files
// that ffmpeg makes in the test, in the containers and codings authors have. Its pictures are
// ffmpeg's own decoding of the same frames; it plays, stops, rewinds and seeks by its bar, is
// drawn larger in a larger window, and shows what decodes of a damaged file, which it reports
// once, in the words of the content check.
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "support/audio_capture.h"
#include "support/ffmpeg_video.h"
#include "viewers/media_check.h"
#include "viewers/viewer_drawing.h"
#include "viewers_fixture.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using ffmpeg_video::Compare;

constexpr const char* kItem = "id=vienna-bells-video md=VID viewer=5";
constexpr const char* kFile = "video/cathedral-bells.webm";  // the item's one file
const fs::path kSample = fs::path(MX_CONTENT_DIR) / kFile;
constexpr int kRoundsPerSecond = 60;
constexpr int kFramesPerSecond = 24;

class VideoFile : public ViewerTest {
 protected:
  void SetUp() override {
    ViewerTest::SetUp();
    if (!ffmpeg_video::Installed()) GTEST_SKIP() << "ffmpeg is not installed (scripts/setup.sh)";
  }

  // The video at `file` in place of the sample's, shown with its picture area `size` at the
  // top left of the frame, above the bar and the strip.
  HWND Show(const fs::path& file, TSize size) {
    UseContentWith({{kFile, ReadBytes(file)}});
    std::string article;
    TRect rect(0, 0, size.cx, size.cy + viewers::kProgressBarHeight + viewers::kStatusStripHeight);
    Size = size;
    Viewer = mxvideo(Frame->GetHandle(), kItem, rect, article);
    win::PumpMessages();
    return Viewer;
  }
  void Idle(int rounds) {
    for (int round = 0; round < rounds; ++round) win::RunIdle(round);
    win::PumpMessages();
  }
  std::vector<Surface::Pixel> Picture() const {
    return Pixels(Viewer, TRect(0, 0, Size.cx, Size.cy));
  }
  // A click on the bar where it stands for `at` of the length.
  void ClickBar(double at) {
    const TRect bar = viewers::ProgressBarArea(TRect(0, 0, Size.cx, Size.cy + 26));
    POINT p{bar.left + 4 + static_cast<int>(at * (bar.Width() - 8) + 0.5), bar.top + 5};
    ClientToScreen(Viewer, &p);
    Click(p.x, p.y);
  }
  // The picture shown against ffmpeg's frame at `second` (the first whose time is `second` or
  // later: the videos have 24 frames a second).
  void ExpectFfmpegsFrame(const fs::path& file, double second, const std::string& how) {
    const auto index = static_cast<std::size_t>(std::ceil(second * kFramesPerSecond - 1e-6));
    ExpectFfmpegsFrameNumber(file, index, how + ", at " + std::to_string(second) + " s");
  }
  // The picture shown against ffmpeg's frame `index` (from 0).
  void ExpectFfmpegsFrameNumber(const fs::path& file, std::size_t index, const std::string& how) {
    if (Decoded != file) {
      Decoded = file;
      FfmpegFrames = ffmpeg_video::Frames(file, Size.cx, Size.cy);
    }
    ASSERT_LT(index, FfmpegFrames.size()) << "ffmpeg gives no frame " << index << " of " << file;
    const auto d = Compare(Picture(), FfmpegFrames[index].Pixels);
    EXPECT_LE(d.Largest, 4) << how;
    EXPECT_LE(d.Mean, 0.5) << how;
  }
  std::vector<std::string> Seeks() const { return Lines("viewer-seek "); }
  // The samples a voice was taken against ffmpeg's decoding of the track from `second` on: the
  // same samples, from that second within a millisecond (the block times of a WebM file are
  // whole milliseconds). From the middle of a track, the decoder's first block has no block
  // before it to overlap with: the comparison begins after it.
  static void ExpectFfmpegsSound(std::vector<float> taken, const std::vector<float>& heard,
                                 double second, const std::string& how) {
    constexpr long kRate = 22050, kSlack = kRate / 1000 + 1, kFirstBlock = 2048;
    long from = std::lround(second * kRate);
    if (second > 0) {
      ASSERT_GT(taken.size(), static_cast<std::size_t>(kFirstBlock)) << how;
      taken.erase(taken.begin(), taken.begin() + kFirstBlock);
      from += kFirstBlock;
    }
    ASSERT_GT(taken.size(), 0u) << how;
    double best = 1e9;
    long bestLag = 0;
    for (long lag = -kSlack; lag <= kSlack; ++lag) {
      if (from + lag < 0 ||
          from + lag + static_cast<long>(taken.size()) > static_cast<long>(heard.size()))
        continue;
      double sum = 0;
      for (std::size_t i = 0; i < taken.size(); ++i)
        sum += std::abs(taken[i] - heard[from + lag + i]);
      if (sum / taken.size() < best) {
        best = sum / taken.size();
        bestLag = lag;
      }
    }
    EXPECT_LT(best, 1e-5) << how << ": the sound is not ffmpeg's (at " << bestLag << " samples)";
  }

  HWND Viewer = 0;
  TSize Size;
  fs::path Decoded;  // the file that ffmpeg decoded into FfmpegFrames
  std::vector<ffmpeg_video::Picture> FfmpegFrames;
};

struct Coding {
  const char* Name;
  const char* FileName;
  const char* Arguments;  // ffmpeg's, after the test pattern: "" for the sample's own file
};

void PrintTo(const Coding& c, std::ostream* out) { *out << c.Name; }

class VideoCodings : public VideoFile, public ::testing::WithParamInterface<Coding> {};

// Half a second in, played there or moved there by the bar, the picture is ffmpeg's frame.
TEST_P(VideoCodings, TheFrameAtHalfASecondIsFfmpegsFrame) {
  const Coding& c = GetParam();
  fs::path file = kSample;
  TSize size(320, 240);
  if (*c.Arguments) {
    file = Scratch / c.FileName;
    ASSERT_TRUE(ffmpeg_video::Make(
        std::string("-f lavfi -i testsrc2=size=160x120:rate=24:duration=1 ") + c.Arguments, file))
        << c.Name;
    size = TSize(160, 120);
  }
  Show(file, size);
  ExpectFfmpegsFrame(file, 0, "the first frame, at once");
  Idle(kRoundsPerSecond / 2);
  ExpectFfmpegsFrame(file, 0.5, "played");
  EXPECT_TRUE(Lines("report ").empty()) << Lines("report ").front();

  Command(Viewer, CM_MEDIA_REWIND);
  ExpectFfmpegsFrame(file, 0, "rewound");
  Command(Viewer, CM_MEDIA_STOP);
  const double length = c.Arguments[0] ? 1.0 : 5.0;
  ClickBar(0.5 / length);
  ASSERT_EQ(Seeks().size(), 1u);
  EXPECT_TRUE(Seeks().front().ends_with(" 0:00.5 / 0:0" + std::to_string(int(length)) + ".0"))
      << Seeks().front();
  ExpectFfmpegsFrame(file, 0.5, "moved by the bar");
}

INSTANTIATE_TEST_SUITE_P(
    Codings, VideoCodings,
    ::testing::Values(
        Coding{"WebmVp8VorbisOfTheSample", "", ""},
        Coding{"WebmVp9", "vp9.webm", "-c:v libvpx-vp9 -deadline realtime -cpu-used 8"},
        Coding{"OggTheora", "theora.ogv", "-c:v libtheora -q:v 8"},
        Coding{"Mp4H264", "h264.mp4", "-c:v libx264 -preset ultrafast -pix_fmt yuv420p"},
        Coding{"MkvAv1", "av1.mkv", "-c:v libaom-av1 -cpu-used 8 -row-mt 1 -crf 30"}),
    [](const auto& info) { return std::string(info.param.Name); });

// Stopped, it holds its frame; it plays on from there, and from the start once it has come to
// its end, where it stops on its last frame.
TEST_F(VideoFile, StopHoldsTheFramePlayGoesOnAndTheEndStopsIt) {
  Show(kSample, TSize(320, 240));
  Idle(kRoundsPerSecond);
  Command(Viewer, CM_MEDIA_STOP);
  const auto held = Picture();
  Idle(kRoundsPerSecond);
  EXPECT_EQ(Picture(), held) << "a stopped video moved on";
  EXPECT_FALSE(win::RunIdle(0)) << "a stopped video asks for idle time";

  Command(Viewer, CM_MEDIA_PLAY);
  Idle(kRoundsPerSecond / 2);
  ExpectFfmpegsFrame(kSample, 1.5, "played on after a stop");

  Idle(5 * kRoundsPerSecond);
  EXPECT_FALSE(win::RunIdle(0)) << "a video at its end still asks for idle time";
  const auto last = Picture();
  ExpectFfmpegsFrame(kSample, 4.95, "at its end");
  Command(Viewer, CM_MEDIA_PLAY);
  ExpectFfmpegsFrame(kSample, 0, "played again from its end");
  EXPECT_NE(Picture(), last);
}

// A click on the bar while it plays shows the frame there, and it plays on from it.
TEST_F(VideoFile, ItPlaysOnFromWhereItsBarMovesIt) {
  Show(kSample, TSize(320, 240));
  Idle(10);
  ClickBar(0.75);
  ASSERT_EQ(Seeks().size(), 1u);
  EXPECT_TRUE(Seeks().front().ends_with(" 0:03.8 / 0:05.0")) << Seeks().front();
  ExpectFfmpegsFrame(kSample, 3.75, "moved by the bar");
  Idle(kRoundsPerSecond / 2);
  ExpectFfmpegsFrame(kSample, 4.25, "played on from there");
  ClickBar(0.1);
  ExpectFfmpegsFrame(kSample, 0.5, "moved back by the bar");
}

// The bar shows the frame nearest the point clicked, between two frames, decoded from the key
// frame before it (the sample has one each second, 24 frames apart).
TEST_F(VideoFile, TheBarShowsTheFrameNearestThePointClicked) {
  Show(kSample, TSize(320, 240));
  Command(Viewer, CM_MEDIA_STOP);
  const struct {
    double At;          // along the bar
    std::size_t Frame;  // nearest the time clicked
    const char* Where;
  } cases[] = {
      {0.794, 95, "3.974 s: nearer the frame at 3.958 s than the key frame at 4 s"},
      {0.606, 73, "3.029 s: nearer the frame at 3.042 s than the key frame at 3 s"},
      {0.3, 36, "1.506 s: between two frames after one key frame and before the next"},
  };
  for (const auto& c : cases) {
    ClickBar(c.At);
    ExpectFfmpegsFrameNumber(kSample, c.Frame, c.Where);
  }
}

// The sample's 320 x 240 frames in a window of half their size show every other pixel; in one of
// their own size (the enlarged media frame), the whole frame.
TEST_F(VideoFile, ALargerWindowShowsTheFrameLarger) {
  Show(kSample, TSize(160, 120));
  Idle(kRoundsPerSecond / 2);
  const auto small = Picture();
  MoveWindow(Viewer, 0, 0, 320, 240 + 26, true);
  win::PumpMessages();
  Size = TSize(320, 240);
  ExpectFfmpegsFrame(kSample, 0.5, "enlarged");
  const auto large = Picture();
  int unlike = 0;
  for (int y = 0; y < 120; ++y)
    for (int x = 0; x < 160; ++x)
      unlike += small[y * 160 + x] != large[(2 * y + 1) * 320 + 2 * x + 1];
  EXPECT_EQ(unlike, 0) << "of the small picture's " << small.size() << " pixels";
}

// With an audio device, the sound track plays from where the picture stands, and the pictures
// follow the samples the device has taken: its clock, not the idle rounds.
TEST_F(VideoFile, WithAnAudioDeviceThePicturesFollowTheSoundTrack) {
  AudioCapture device;
  Show(kSample, TSize(320, 240));
  ASSERT_EQ(device.Voices.size(), 1u) << "the sound track did not start";
  const auto heard = ffmpeg_video::Sound(kSample);
  ASSERT_EQ(device.Voices[0].Voice->Rate(), 22050);
  ASSERT_EQ(device.Voices[0].Voice->Channels(), 1);
  Idle(kRoundsPerSecond);
  ExpectFfmpegsFrame(kSample, 0, "before the device took a sample, a second of idle rounds on");
  device.Advance(1.26);
  Idle(1);
  ExpectFfmpegsFrame(kSample, 1.25, "a second and a quarter of sound taken");
  ExpectFfmpegsSound(device.Voices[0].Samples, heard, 0, "from the start");

  ClickBar(0.5);
  ASSERT_EQ(device.Voices.size(), 2u) << "the bar did not start the track again";
  EXPECT_TRUE(device.Voices[0].Voice->Ended());
  ExpectFfmpegsFrame(kSample, 2.5, "moved by the bar");
  device.Advance(0.51);
  Idle(1);
  ExpectFfmpegsFrame(kSample, 3, "half a second of sound from there");
  ExpectFfmpegsSound(device.Voices[1].Samples, heard, 2.5, "from where the bar moved it");

  Command(Viewer, CM_MEDIA_STOP);
  EXPECT_TRUE(device.Voices[1].Voice->Ended()) << "stop did not end the sound";
  Command(Viewer, CM_MEDIA_PLAY);
  ASSERT_EQ(device.Voices.size(), 3u);
  DestroyWindow(Viewer);
  EXPECT_TRUE(device.Voices[2].Voice->Ended()) << "the sound outlived its window";
}

struct Damage {
  const char* Name;
  void (*Spoil)(Bytes& bytes);
  const char* Problem;  // how the report's reason begins
  const char* Said;     // what it ends with: the libraries' words
};

void PrintTo(const Damage& d, std::ostream* out) { *out << d.Name; }

class DamagedVideo : public VideoFile, public ::testing::WithParamInterface<Damage> {};

// What decodes is shown, and the rest reported once however often it plays, as the content
// check reports the file.
TEST_P(DamagedVideo, ShowsWhatDecodesAndReportsTheRestOnce) {
  Bytes bytes = ReadBytes(kSample);
  GetParam().Spoil(bytes);
  const fs::path file = Scratch.Write("damaged.webm", std::string(bytes.begin(), bytes.end()));
  Show(file, TSize(320, 240));
  Idle(kRoundsPerSecond / 2);
  ExpectFfmpegsFrame(kSample, 0.5, "before the damage");
  Idle(6 * kRoundsPerSecond);
  EXPECT_FALSE(win::RunIdle(0)) << "the damaged video did not come to its end";
  // Played again from its start, it meets the damage again, and says nothing more.
  Command(Viewer, CM_MEDIA_PLAY);
  ExpectFfmpegsFrame(kSample, 0, "played again");
  Idle(6 * kRoundsPerSecond);
  const auto reports = Reports();
  ASSERT_EQ(reports.size(), 1u);
  const std::string& report = reports.front();
  EXPECT_TRUE(
      report.starts_with("report \"Cannot read " + std::string(kFile) + ": " + GetParam().Problem))
      << report;
  EXPECT_TRUE(report.ends_with(GetParam().Said +
                               std::string("\" where=\"ZVideoViewer\" flag=2 file=\"viewers\"")))
      << report;
  const std::string problem = viewers::MediaFileProblem("VID", file.string());
  EXPECT_NE(report.find(": " + problem + "\""), std::string::npos)
      << "the check says \"" << problem << "\", the viewer " << report;
}

INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedVideo,
    ::testing::Values(Damage{"CutShort", [](Bytes& b) { b.resize(b.size() * 6 / 10); },
                             "damaged video data at 0:0", "(file ended prematurely)"},
                      Damage{"GarbageInTheMiddle",
                             [](Bytes& b) {
                               for (std::size_t i = b.size() / 2; i < b.size() / 2 + 3000; ++i)
                                 b[i] = static_cast<std::uint8_t>(i * 7919 >> 3);
                             },
                             "damaged video data at 0:0", ")"}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
