// The pictures, maps, stand-in videos, sounds and music that the content build generates are
// files that the platform's readers take: bitmaps that load, PCM wave files, an MP3 file, a
// standard MIDI file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "frame/wave_file.h"
#include "gdi/dib.h"
#include "gdi/picture_file.h"
#include "gdi/picture_rows.h"
#include "support/file_bytes.h"

namespace {

namespace fs = std::filesystem;
// Paths in the tests are relative to this folder and joined with `/`, so the content build must
// have run before these tests do. MX_CONTENT_DIR comes from the build, not from a header.
const fs::path kContent = MX_CONTENT_DIR;

// Takes n raw bytes from offset `at`, zero bytes included. Nothing checks the range here, so a
// caller asserts the file's size first; the WAVE and MIDI tests do so with ASSERT_GE.
std::string Text(const std::vector<std::uint8_t>& b, std::size_t at, std::size_t n) {
  return std::string(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at + n));
}

// The whole picture at `file` of the content, as the viewers read it (over white).
std::unique_ptr<TDib> Whole(const char* file) {
  gdi::WholeRows rows(TColor::White);
  // An empty string means the read succeeded; otherwise the text is the problem and gtest prints
  // it. This is EXPECT and not ASSERT because ASSERT returns without a value, which a function
  // with a result can't do.
  EXPECT_EQ(gdi::ReadPictureRows((kContent / file).string(), rows), "") << file;
  auto whole = rows.Take();
  // A failed read gives a 0 x 0 picture instead of null, so callers can dereference the result and
  // fail on a size or colour instead of crashing. The std::move is needed: without it the
  // conditional would have to copy a unique_ptr.
  return whole ? std::move(whole) : std::make_unique<TDib>(0, 0);
}

TEST(ContentMedia, PicturesAndMapsReadWithTheirFormatsSizesAndDepths) {
  struct Picture {
    const char* file;
    gdi::PictureFormat format;
    int width, height;
    // It is 0 for the JPEG, PNG and SVG rows, where it is not compared.
    int bits;  // of a BMP file
  };
  using enum gdi::PictureFormat;
  const Picture pictures[] = {
      {"pictures/danube-delta.bmp", Bmp, 320, 240, 24},
      {"pictures/danube-source.bmp", Bmp, 160, 100, 24},
      {"pictures/vienna-skyline.jpg", Jpeg, 320, 240, 0},
      {"pictures/volcano.bmp", Bmp, 320, 240, 24},
      {"pictures/volcano-crater.bmp", Bmp, 160, 100, 24},
      {"pictures/portrait-haydn.png", Png, 240, 300, 0},
      {"pictures/telescope.bmp", Bmp, 320, 240, 24},
      {"pictures/flag-austria.bmp", Bmp, 300, 200, 8},
      {"pictures/flag-japan.bmp", Bmp, 300, 200, 8},
      {"pictures/flag-france.bmp", Bmp, 300, 200, 8},
      {"pictures/flag-switzerland.svg", Svg, 224, 224, 0},
      {"maps/danube.bmp", Bmp, 480, 360, 24},
      {"maps/volcanic-island.bmp", Bmp, 480, 360, 24},
  };
  for (const Picture& p : pictures) {
    const auto bytes = ReadBytes(kContent / p.file);
    // The format is judged from the leading bytes, not from the extension. The min keeps the
    // length within files shorter than 4096 bytes, as the small SVG may be.
    EXPECT_EQ(gdi::FormatOf(bytes.data(), std::min<std::size_t>(bytes.size(), 4096)), p.format)
        << p.file;
    const auto whole = Whole(p.file);
    EXPECT_EQ(whole->Width(), p.width) << p.file;
    EXPECT_EQ(whole->Height(), p.height) << p.file;
    if (p.format == Bmp) {
      // The depth is asked of a TDib loaded from the file itself, not of the picture that was put
      // together from rows above.
      EXPECT_EQ(TDib((kContent / p.file).c_str()).BitsPerPixel(), p.bits) << p.file;
    }
  }
}

// The Austrian samples fall one in each third of the 200 rows (30, 100, 170). For the Swiss cross,
// x 100 is white and x 88 is red at y 50, so the left edge of the upright arm must lie between
// them.
TEST(ContentMedia, FlagsHaveTheirColoursWhereTheDesignPutsThem) {
  struct Pixel {
    const char* file;
    int x, y;
    TColor colour;
  };
  const Pixel pixels[] = {
      {"pictures/flag-austria.bmp", 150, 30, TColor(200, 16, 46)},
      {"pictures/flag-austria.bmp", 150, 100, TColor(255, 255, 255)},
      {"pictures/flag-austria.bmp", 150, 170, TColor(200, 16, 46)},
      {"pictures/flag-japan.bmp", 150, 100, TColor(188, 0, 45)},
      {"pictures/flag-japan.bmp", 20, 20, TColor(255, 255, 255)},
      {"pictures/flag-switzerland.svg", 112, 112, TColor(255, 255, 255)},
      {"pictures/flag-switzerland.svg", 10, 10, TColor(218, 41, 28)},
      {"pictures/flag-switzerland.svg", 100, 50, TColor(255, 255, 255)},
      {"pictures/flag-switzerland.svg", 88, 50, TColor(218, 41, 28)},
  };
  for (const Pixel& p : pixels)
    EXPECT_EQ(Whole(p.file)->GetPixelColor(p.x, p.y), p.colour)
        << p.file << " at " << p.x << "," << p.y;
}

// Frames are numbered from 00, so a video of 12 runs from frame00.bmp to frame11.bmp. The two
// digits must stay, as the name is built with %02d.
TEST(ContentMedia, EveryStandInVideoIsASeriesOfEqualFrames) {
  struct Video {
    const char* folder;
    int frames, width, height;
  };
  for (const Video& v :
       {Video{"video/vienna-tram", 12, 160, 120}, Video{"video/eruption", 12, 160, 120},
        Video{"video/telescope-light", 12, 320, 240}, Video{"video/night-sky", 4, 320, 200}}) {
    for (int frame = 0; frame < v.frames; ++frame) {
      char name[32];
      std::snprintf(name, sizeof name, "frame%02d.bmp", frame);
      const TDib dib((kContent / v.folder / name).c_str());
      // Stops the test at the first frame that doesn't load, since the size and depth of such a
      // bitmap would tell nothing.
      ASSERT_TRUE(dib.IsOK()) << v.folder << "/" << name;
      EXPECT_EQ(dib.Width(), v.width) << v.folder << "/" << name;
      EXPECT_EQ(dib.Height(), v.height) << v.folder << "/" << name;
      EXPECT_EQ(dib.BitsPerPixel(), 8) << v.folder << "/" << name;
    }
    EXPECT_FALSE(fs::exists(kContent / v.folder / "frame99.bmp"));
  }
}

// The offsets hold only for the plain 44-byte header: a 16-byte format chunk with the data chunk
// right behind it. A further chunk in between would move "data" from byte 36 and fail the test.
TEST(ContentMedia, SoundsAreMono16BitPcmWaveFiles) {
  for (const char* file :
       {"sounds/danube-water.wav", "sounds/vienna-bells.wav", "sounds/volcano-rumble.wav",
        "sounds/click.wav", "sounds/DANUBE.WAV", "sounds/VIENNA.WAV", "sounds/HAYDN.WAV"}) {
    const std::vector<std::uint8_t> b = ReadBytes(kContent / file);
    // 44 header bytes and at least one 16-bit sample.
    ASSERT_GE(b.size(), 46u) << file;
    EXPECT_EQ(Text(b, 0, 4), "RIFF") << file;
    // The RIFF length leaves out the 8 bytes of its own tag and length field; the data length at
    // 40 leaves out the whole header.
    EXPECT_EQ(U32(b, 4), b.size() - 8) << file;
    EXPECT_EQ(Text(b, 8, 8), "WAVEfmt ") << file;
    EXPECT_EQ(U16(b, 20), 1u) << file << ": PCM";
    EXPECT_EQ(U16(b, 22), 1u) << file << ": mono";
    EXPECT_EQ(U32(b, 24), 22050u) << file;
    EXPECT_EQ(U16(b, 34), 16u) << file;
    EXPECT_EQ(Text(b, 36, 4), "data") << file;
    EXPECT_EQ(U32(b, 40), b.size() - 44) << file;
    bool sound = false;
    // Stops at the first sample that isn't zero; `i + 1` keeps the two-byte read inside the file.
    for (std::size_t i = 44; i + 1 < b.size() && !sound; i += 2) sound = U16(b, i) != 0;
    EXPECT_TRUE(sound) << file << " is silent";
  }
}

// The tones of the minuet come as an MP3 file, as authors' sounds often do: an MPEG stream of
// their 12 seconds, whose first frame header is at the start of the file.
TEST(ContentMedia, TheMinuetsTonesAreAnMp3File) {
  const std::vector<std::uint8_t> b = ReadBytes(kContent / "sounds/minuet.mp3");
  ASSERT_GE(b.size(), 1000u);
  // An MPEG frame header begins with eleven set bits: all of the first byte and the top three of
  // the second.
  EXPECT_TRUE(Text(b, 0, 3) == "ID3" || (b[0] == 0xFF && (b[1] & 0xE0) == 0xE0)) << "no MPEG";
  const frame::SoundReader sound((kContent / "sounds/minuet.mp3").string());
  ASSERT_TRUE(sound.IsOK()) << sound.Problem();
  EXPECT_EQ(sound.Format().Name, "MPEG-1/2 Audio, MPEG Layer III");
  EXPECT_EQ(sound.Format().Rate, 22050);
  // An MP3 file holds whole frames, here of 576 samples at 22050 Hz, or about 0.026 s. Twelve
  // seconds would be 459.4 frames, so the length can't be exact.
  EXPECT_NEAR(sound.Format().Seconds(), 12.0, 0.05);
}

TEST(ContentMedia, MusicIsAStandardMidiFileOfOneTrack) {
  const std::vector<std::uint8_t> b = ReadBytes(kContent / "music/minuet.mid");
  ASSERT_GE(b.size(), 26u);
  EXPECT_EQ(Text(b, 0, 4), "MThd");
  // MIDI numbers are big-endian, so they are put together by hand; U32 and U16 read the
  // little-endian fields of the WAVE files.
  EXPECT_EQ((b[4] << 24) | (b[5] << 16) | (b[6] << 8) | b[7], 6);
  EXPECT_EQ((b[8] << 8) | b[9], 0) << "format 0";
  EXPECT_EQ((b[10] << 8) | b[11], 1) << "one track";
  EXPECT_EQ(Text(b, 14, 4), "MTrk");
  const std::size_t length = (b[18] << 24) | (b[19] << 16) | (b[20] << 8) | b[21];
  // The track's data starts at 22, after the 14-byte file header and the 8-byte track header, and
  // must run to the end of the file.
  EXPECT_EQ(22 + length, b.size());
  // The explicit length 3 keeps the final zero byte, which would otherwise end the string.
  EXPECT_EQ(Text(b, b.size() - 3, 3), std::string("\xFF\x2F\x00", 3))
      << "the track ends with its end event";
  int notes = 0;
  // Counts bytes equal to the note-on status of the first channel without parsing events. A track
  // written with running status leaves repeated status bytes out and would fall short here.
  for (std::size_t i = 22; i + 2 < b.size(); ++i) notes += b[i] == 0x90;
  EXPECT_GT(notes, 40);
}

}  // namespace
