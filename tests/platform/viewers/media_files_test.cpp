// The viewers with files as authors make them, put in place of the sample's: a picture with
// alpha over the viewer's ground, a sound drawn channel by channel, music whose notes stand
// where its tempo map plays them; and files that cannot be read: one report each, naming the
// file and why, and a viewer that says what is wrong.
#include <cstdio>
#include <functional>

#include "gdi/dib.h"
#include "gdi/memory_dc.h"
#include "support/midi_bytes.h"
#include "support/scratch_folder.h"
#include "support/sound_writer.h"
#include "support/wave_bytes.h"
#include "viewers/media_check.h"
#include "viewers/viewer_drawing.h"
#include "viewers_fixture.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

class MediaFiles : public ViewerTest {
 protected:
  static long Count(const std::vector<Surface::Pixel>& pixels, Surface::Pixel colour) {
    return std::count(pixels.begin(), pixels.end(), colour);
  }
  static Bytes TextBytes(const std::string& text) { return Bytes(text.begin(), text.end()); }
  static std::string Hex(Surface::Pixel p) {
    char text[16];
    std::snprintf(text, sizeof text, "%06X", static_cast<unsigned>(p));
    return text;
  }
  // The columns of `area` (client coordinates of `viewer`) that hold `ink`, as runs: the first
  // column and the one after the last of each.
  static std::vector<std::pair<int, int>> InkRuns(HWND viewer, const TRect& area,
                                                  Surface::Pixel ink) {
    std::vector<std::pair<int, int>> runs;
    for (int x = area.left; x < area.right; ++x) {
      const bool inked = Count(Pixels(viewer, TRect(x, area.top, x + 1, area.bottom)), ink) > 0;
      if (inked && (runs.empty() || runs.back().second != x)) runs.emplace_back(x, x);
      if (inked) runs.back().second = x + 1;
    }
    return runs;
  }
};

constexpr const char* kNotVideo =
    "not a video file of a kind that is read (WebM, Matroska, Ogg, MP4, QuickTime, AVI, MPEG, FLV "
    "or ASF)";

// The sound viewer's box of waveform or notes in a media frame (client coordinates).
constexpr TRect kSoundBox(8, 52, 310, 234);

struct Unreadable {
  const char* Command;
  std::function<HWND(HWND parent, const char* command)> Make;
  const char* File;  // in the content folder
  Bytes Contents;
  std::string Report;
  TRect NoticeArea;  // where the viewer says it, in its client area
  Surface::Pixel Ink;
};

HWND Picture(HWND parent, const char* command) {
  std::string article;
  int enlarge = 0;
  return mxpicture(parent, command, article, enlarge);
}
HWND Video(HWND parent, const char* command) {
  std::string article;
  TRect rect(10, 10, 170, 130);
  return mxvideo(parent, command, rect, article);
}
template <HWND (*Entry)(HWND, const char*, std::string&)>
HWND Viewer(HWND parent, const char* command) {
  std::string article;
  return Entry(parent, command, article);
}

Bytes RunLengthsCutShort() {
  Bytes b = ReadBytes(MX_SOURCE_DIR "/tests/platform/gdi/samples/rle8.bmp");
  b.resize(b.size() - 5);  // the last row and the end of the bitmap cut off
  return b;
}
Bytes JpegInside() {
  Bytes b = ReadBytes(MX_SOURCE_DIR "/tests/platform/gdi/samples/rgba.bmp");
  b[30] = 4;  // the compression
  return b;
}
Bytes SmpteMusic() {
  Bytes b = midi_test::TempoPiece();
  b[12] = 0xE7;  // 25 frames a second
  return b;
}

TEST_F(MediaFiles, AnUnreadableFileIsReportedOnceAndTheViewerSaysWhy) {
  const std::string where = "\" flag=2 file=\"viewers\"";
  const Unreadable cases[] = {
      {"id=danube-delta md=PIC", Picture, "pictures/danube-delta.bmp", RunLengthsCutShort(),
       "Cannot read pictures/danube-delta.bmp: run-length data cut short\" where=\"ZPictureViewer",
       TRect(0, 0, 318, 308), 0xFFFFFF},
      {"id=danube-map md=ATLS", Viewer<mxatlas>, "maps/danube.bmp", JpegInside(),
       "Cannot read maps/danube.bmp: JPEG data inside a BMP file is not read\" "
       "where=\"ZAtlasViewer",
       TRect(0, 0, 318, 308), 0x000000},
      {"id=vienna-tram md=VID", Video, "video/vienna-tram/frame00.bmp", TextBytes("a text"),
       "Cannot read video/vienna-tram/frame00.bmp: not a picture file of a kind that is read "
       "(BMP, PNG, JPEG, WebP, GIF or SVG)\" where=\"ZVideoViewer",
       TRect(0, 0, 160, 104), 0xFFFFFF},
      // A video's one file: a text, and a list that would have other files read.
      {"id=vienna-bells-video md=VID", Video, "video/cathedral-bells.webm", TextBytes("a text"),
       "Cannot read video/cathedral-bells.webm: " + std::string(kNotVideo) +
           "\" where=\"ZVideoViewer",
       TRect(0, 0, 160, 104), 0xFFFFFF},
      {"id=vienna-bells-video md=VID", Video, "video/cathedral-bells.webm",
       TextBytes("ffconcat version 1.0\nfile '../sounds/danube-water.wav'\n"),
       "Cannot read video/cathedral-bells.webm: " + std::string(kNotVideo) +
           "\" where=\"ZVideoViewer",
       TRect(0, 0, 160, 104), 0xFFFFFF},
      {"id=danube-water md=AUD", Viewer<mxwaveaudio>, "sounds/danube-water.wav",
       TextBytes("a text"),
       "Cannot read sounds/danube-water.wav: format not recognised\" where=\"ZWaveViewer",
       kSoundBox, Surface::FromColor(TColor(20, 20, 20))},
      {"id=haydn-minuet md=MIDI", Viewer<mxmidiaudio>, "music/minuet.mid", SmpteMusic(),
       "Cannot read music/minuet.mid: SMPTE time division is not read\" where=\"ZMidiViewer",
       kSoundBox, Surface::FromColor(TColor(20, 20, 20))},
  };
  for (const Unreadable& c : cases) {
    UseContentWith({{c.File, c.Contents}});
    Trace.clear();
    const HWND viewer = c.Make(Frame->GetHandle(), c.Command);
    win::PumpMessages();
    InvalidateRect(viewer, nullptr, true);
    win::PumpMessages();
    EXPECT_EQ(Reports(), std::vector<std::string>{"report \"" + c.Report + where});
    // A sentence or two of text: glyph cores in the notice's full ink.
    EXPECT_GT(Count(Pixels(viewer, c.NoticeArea), c.Ink), 40) << c.File << ": nothing said";
    SaveShotTo("MX_VIEWER_SHOTS",
               ("unreadable-" + std::filesystem::path(c.File).stem().string()).c_str(), kFrameRect);
    DestroyWindow(viewer);
  }
}

// A file of an item that is a link leading out of the content folder is not read: its refusal is
// reported once, naming where it leads, and the viewer names the file as the catalogue does and
// says why, where it said "Cannot read : does not exist." and reported that too.
TEST_F(MediaFiles, AFileThatLeadsOutOfTheContentFolderIsNamedWithWhyItIsNotRead) {
  // The video's picture, above its bar, in the 160 x 120 rectangle that Video gives it.
  const TRect kVideoPicture(0, 0, 160, viewers::ProgressBarArea(TRect(0, 0, 160, 120)).top);
  const struct {
    const char* Command;
    std::function<HWND(HWND parent, const char* command)> Make;
    const char* File;
    TRect NoticeArea;
    TColor Ink;
  } cases[] = {
      {"id=danube-delta md=PIC", Picture, "pictures/danube-delta.bmp", TRect(0, 0, 318, 308),
       TColor::White},
      {"id=danube-map md=ATLS", Viewer<mxatlas>, "maps/danube.bmp", TRect(0, 0, 318, 308),
       TColor::Black},
      {"id=vienna-tram md=VID", Video, "video/vienna-tram/frame00.bmp", kVideoPicture,
       TColor::White},
      {"id=vienna-bells-video md=VID", Video, "video/cathedral-bells.webm", kVideoPicture,
       TColor::White},
      {"id=danube-water md=AUD", Viewer<mxwaveaudio>, "sounds/danube-water.wav", kSoundBox,
       TColor(20, 20, 20)},
      {"id=haydn-minuet md=MIDI", Viewer<mxmidiaudio>, "music/minuet.mid", kSoundBox,
       TColor(20, 20, 20)},
  };
  for (const auto& c : cases) {
    UseContentWith({});
    const std::filesystem::path outside = Scratch / "outside" / c.File;
    std::filesystem::create_directories(outside.parent_path());
    std::filesystem::copy_file(std::filesystem::path(MX_CONTENT_DIR) / c.File, outside,
                               std::filesystem::copy_options::overwrite_existing);
    const std::filesystem::path link = Scratch / "content" / c.File;
    std::filesystem::create_directories(link.parent_path());
    std::filesystem::create_symlink(outside, link);
    Trace.clear();
    const HWND viewer = c.Make(Frame->GetHandle(), c.Command);
    win::PumpMessages();
    InvalidateRect(viewer, nullptr, true);
    win::PumpMessages();
    EXPECT_EQ(Reports(),
              std::vector<std::string>{"report \"" + std::string(c.File) +
                                       " leads out of the content folder, to " + outside.string() +
                                       ": it is not read\" where=\"ResolveContentPath\" "
                                       "flag=2 file=\"cd_path\""});
    // The notice as the viewer's drawing says it, over the viewer's own ground.
    const std::string said =
        "Cannot read " + std::string(c.File) + ": it leads out of the content folder.";
    const std::vector<Surface::Pixel> shown = Pixels(viewer, c.NoticeArea);
    TBitmap expected(c.NoticeArea.Width(), c.NoticeArea.Height());
    {
      TMemoryDC dc(expected);
      const TRect area(0, 0, c.NoticeArea.Width(), c.NoticeArea.Height());
      dc.FillRect(area, TBrush(TColor(shown.front() >> 16 & 0xFF, shown.front() >> 8 & 0xFF,
                                      shown.front() & 0xFF)));
      viewers::DrawNotice(dc, area, said, c.Ink);
    }
    long differences = 0;
    for (int y = 0; y < expected.Height(); ++y) {
      for (int x = 0; x < expected.Width(); ++x)
        differences += expected.GetSurface().Get(x, y) !=
                       shown[static_cast<std::size_t>(y * expected.Width() + x)];
    }
    EXPECT_EQ(differences, 0) << c.File << ": the viewer does not say \"" << said << "\"";
    SaveShotTo("MX_VIEWER_SHOTS",
               ("refused-" + std::filesystem::path(c.File).stem().string()).c_str(), kFrameRect);
    DestroyWindow(viewer);
  }
}

TEST_F(MediaFiles, APictureWithAlphaIsBlendedOverTheViewersGround) {
  UseContentWith({{"pictures/danube-delta.bmp",
                   ReadBytes(MX_SOURCE_DIR "/tests/platform/gdi/samples/rgba.bmp")}});
  const HWND viewer = Picture(Frame->GetHandle(), "id=danube-delta md=PIC");
  win::PumpMessages();
  EXPECT_TRUE(Lines("report ").empty());
  SaveShotTo("MX_VIEWER_SHOTS", "alpha-picture", kFrameRect);
  // The 4 x 2 picture fills 318 x 159 of the 318 x 308 window, 74 rows down; each of its
  // pixels is a block of about 80 x 80. The ground is (40, 40, 44).
  const struct {
    int X, Y;
    Surface::Pixel Shown;
    const char* What;
  } blocks[] = {
      {0, 0, 0xFF0000, "opaque red"},
      {1, 0, 0x141495, "blue at 127 of 255: (0, 0, 255) x 127 + (40, 40, 44) x 128, / 255"},
      {2, 0, 0x28282C, "clear: the ground"},
      {3, 0, 0xFFFFFF, "opaque white"},
      {0, 1, 0x1E5E21, "green at 64: (0, 255, 0) x 64 + (40, 40, 44) x 191, / 255"},
  };
  RECT r;
  GetWindowRect(viewer, &r);
  for (const auto& b : blocks) {
    const int x = r.left + b.X * 318 / 4 + 40, y = r.top + 74 + b.Y * 159 / 2 + 40;
    EXPECT_EQ(Hex(win::Screen().Get(x, y)), Hex(b.Shown)) << b.What;
  }
}

TEST(MediaFileCheck, SaysBeforehandWhetherAViewerWillReadAFile) {
  const ScratchFolder scratch;
  const auto write = [&](const std::string& name, const Bytes& bytes) {
    return scratch.Write(name, std::string(bytes.begin(), bytes.end()));
  };
  const std::string picture = MX_SOURCE_DIR "/tests/platform/gdi/samples/rgba.bmp";
  const std::string sound =
      write("sound.wav", wave_test::WaveFile({wave_test::Coding::Pcm24, 8000, 1, false,
                                              wave_test::Sine(440, 0.1, 8000, 1, 0.5, {0})}));
  const std::string music = write("music.mid", midi_test::TempoPiece());
  const std::string text = scratch.Write("text", "a text");
  const struct {
    const char* Type;
    std::string File;
    std::string Problem;
    std::size_t ItemFiles = 1;
  } cases[] = {
      {"PIC", picture, ""},
      {"VID", write("frame.bmp", JpegInside()), "JPEG data inside a BMP file is not read"},
      {"VID", MX_CONTENT_DIR "/video/cathedral-bells.webm", ""},
      {"ANIM", text, kNotVideo},
      {"SLDS", text, "not a picture file of a kind that is read (BMP, PNG, JPEG, WebP, GIF or SVG)",
       2},
      {"PIC", MX_CONTENT_DIR "/video/cathedral-bells.webm",
       "not a picture file of a kind that is read (BMP, PNG, JPEG, WebP, GIF or SVG)"},
      {"ATLS", scratch.File("missing.bmp"), "does not exist"},
      {"AUD", sound, ""},
      {"BITE", text, "format not recognised"},
      {"MIDI", music, ""},
      {"MIDI", sound, "not a standard MIDI file"},
      {"EVNT", music, "no files are read for items of type EVNT"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(viewers::MediaFileProblem(c.Type, c.File, c.ItemFiles), c.Problem)
        << c.Type << " " << c.File;
}

constexpr Surface::Pixel kInk = Surface::FromColor(TColor(21, 101, 192));

TEST_F(MediaFiles, AStereoSoundIsDrawnChannelByChannel) {
  // Sound on the right only: the upper band stays a line, the lower one shows the sine.
  const auto sine = wave_test::Sine(440, 1, 8000, 2, 0.5, {1});
  UseContentWith({{"sounds/danube-water.wav",
                   wave_test::WaveFile({wave_test::Coding::Pcm16, 8000, 2, false, sine})}});
  const HWND viewer = Viewer<mxwaveaudio>(Frame->GetHandle(), "id=danube-water md=AUD");
  win::PumpMessages();
  const int middle = (kSoundBox.top + kSoundBox.bottom) / 2;
  const TRect left(kSoundBox.left, kSoundBox.top, kSoundBox.right, middle);
  const TRect right(kSoundBox.left, middle, kSoundBox.right, kSoundBox.bottom);
  EXPECT_EQ(Count(Pixels(viewer, left), kInk), 2 * kSoundBox.Width()) << "left: a 2-pixel line";
  // Half the full level fills about half of the band's reach on either side of its middle.
  EXPECT_NEAR(Count(Pixels(viewer, right), kInk) / kSoundBox.Width(), 42, 2);
}

// Every kind of sound file that the library writes is drawn as the same sound in a WAV file is:
// the sine of its first second as a band of ink, the silence of the next as a line, and its
// length in the status strip.
TEST_F(MediaFiles, EverySoundTheLibraryReadsIsDrawnAtItsLength) {
  const ScratchFolder scratch;
  struct Drawing {
    int Loud = 0;  // the columns, from the left, whose ink reaches beyond the line of silence
    long Ink = 0;
    std::vector<Surface::Pixel> Strip;
  };
  const auto drawn = [&](const Bytes& bytes) {
    UseContentWith({{"sounds/danube-water.wav", bytes}});
    const HWND viewer = Viewer<mxwaveaudio>(Frame->GetHandle(), "id=danube-water md=AUD");
    win::PumpMessages();
    Drawing d;
    d.Ink = Count(Pixels(viewer, kSoundBox), kInk);
    for (int x = kSoundBox.left; x < kSoundBox.right; ++x)
      d.Loud += Count(Pixels(viewer, TRect(x, kSoundBox.top, x + 1, kSoundBox.bottom)), kInk) > 2;
    d.Strip = Pixels(viewer, TRect(0, 268 - viewers::kStatusStripHeight, 318, 268));
    DestroyWindow(viewer);
    win::PumpMessages();
    return d;
  };
  const auto sound = [](int rate) {
    auto samples = wave_test::Sine(440, 2, rate, 1, 0.5, {0});
    std::fill(samples.begin() + rate, samples.end(), 0.0);
    return samples;
  };
  const Drawing wave =
      drawn(wave_test::WaveFile({wave_test::Coding::Pcm16, 22050, 1, false, sound(22050)}));
  ASSERT_NEAR(wave.Loud, kSoundBox.Width() / 2, 2);
  for (const sound_test::Container& c : sound_test::Containers()) {
    const std::string file = scratch.File(std::string("sound.") + c.Extension);
    ASSERT_EQ(sound_test::WriteSound(file, c.Format, c.Rate, 1, sound(c.Rate)), "") << c.Name;
    Trace.clear();
    const Drawing d = drawn(ReadBytes(file));
    EXPECT_EQ(Reports(), std::vector<std::string>{}) << c.Name;
    EXPECT_EQ(d.Strip, wave.Strip) << c.Name << ": not the same length and state";
    EXPECT_NEAR(d.Loud, wave.Loud, 2) << c.Name;
    EXPECT_NEAR(d.Ink, wave.Ink, 0.05 * wave.Ink) << c.Name;
  }
}

TEST_F(MediaFiles, MusicNotesStandWhereTheTempoMapPlaysThem) {
  // Notes at 0, 6 and 9 s of 11, a second each, along the box's 302 columns.
  UseContentWith({{"music/minuet.mid", midi_test::TempoPiece()}});
  const HWND viewer = Viewer<mxmidiaudio>(Frame->GetHandle(), "id=haydn-minuet md=MIDI");
  win::PumpMessages();
  const auto runs = InkRuns(viewer, kSoundBox, kInk);
  ASSERT_EQ(runs.size(), 3u);
  const double starts[] = {0, 6, 9};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(runs[i].first, kSoundBox.left + starts[i] / 11 * 302, 1) << "note " << i;
    EXPECT_NEAR(runs[i].second, kSoundBox.left + (starts[i] + 1) / 11 * 302, 2) << "note " << i;
  }
}

}  // namespace
