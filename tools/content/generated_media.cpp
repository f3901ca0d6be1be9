/*
 * Builds the generated media in memory as one map from content path to file bytes. Tables pair
 * each path with a function that draws or synthesizes and a function that encodes; GeneratedMedia
 * walks the tables in turn, then adds the minuet and the sample video by themselves. Nothing is
 * written to disk here: the media command passes each entry to OutputFolder. Since the path is the
 * map key, a path used twice keeps the bytes stored last.
 */
#include "generated_media.h"

#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "bmp_writer.h"
#include "jpeg_writer.h"
#include "mp3_writer.h"
#include "pictures.h"
#include "png_writer.h"
#include "sample_video.h"
#include "sounds.h"
#include "wav_writer.h"

namespace {

// The files a picture becomes: BMP (24 bits, or 8 with a colour table for the flags), and as
// authors have them, PNG and a photograph's JPEG.
std::vector<std::uint8_t> Bmp24(const Canvas& picture) { return EncodeBmp24(picture); }
std::vector<std::uint8_t> Bmp8(const Canvas& picture) { return EncodeBmp8(Indexed(picture)); }
// A plain function pointer takes one fixed parameter list, so the second argument of EncodeJpeg is
// bound here to fit the table.
std::vector<std::uint8_t> Jpeg(const Canvas& picture) { return EncodeJpeg(picture, 90); }

struct Picture {
  const char* path;
  Canvas (*draw)();
  std::vector<std::uint8_t> (*encode)(const Canvas& picture);
};

const Picture kPictures[] = {
    {"pictures/danube-delta.bmp", DanubeDelta, Bmp24},
    {"pictures/danube-source.bmp", DanubeSource, Bmp24},
    {"pictures/vienna-skyline.jpg", ViennaSkyline, Jpeg},
    {"pictures/volcano.bmp", VolcanoScene, Bmp24},
    {"pictures/volcano-crater.bmp", VolcanoCrater, Bmp24},
    {"pictures/portrait-haydn.png", PortraitSilhouette, EncodePng},
    {"pictures/telescope.bmp", Telescope, Bmp24},
    {"pictures/flag-austria.bmp", FlagAustria, Bmp8},
    {"pictures/flag-japan.bmp", FlagJapan, Bmp8},
    {"pictures/flag-france.bmp", FlagFrance, Bmp8},
    {"maps/danube.bmp", DanubeMap, Bmp24},
    {"maps/volcanic-island.bmp", VolcanoIslandMap, Bmp24},
};

// Drawings kept as their SVG text.
const std::pair<const char*, std::string (*)()> kDrawings[] = {
    {"pictures/flag-switzerland.svg", FlagSwitzerlandSvg},
};

// A stand-in video: a folder of numbered 8-bit frames, frame00.bmp upwards.
struct Video {
  const char* folder;
  int frames;
  // Called with frame from 0 to frames - 1, and with count equal to frames.
  std::function<Canvas(int frame, int count)> draw;
};

// SkySlide takes no count, so the lambda drops it; its four slides become frame00.bmp to
// frame03.bmp.
const Video kVideos[] = {
    {"video/vienna-tram", 12, TramFrame},
    {"video/eruption", 12, EruptionFrame},
    {"video/telescope-light", 12, LensFrame},
    {"video/night-sky", kSkySlideCount, [](int frame, int) { return SkySlide(frame); }},
};

struct Sound {
  const char* path;
  std::vector<float> (*make)();
  // A call through this pointer cannot use a default argument, so the sample rate is passed each
  // time, to EncodeMp3 too.
  std::vector<std::uint8_t> (*encode)(const std::vector<float>& samples, int sampleRate);
};

const Sound kSounds[] = {
    {"sounds/danube-water.wav", RiverWater, EncodeWav},
    {"sounds/vienna-bells.wav", CityBells, EncodeWav},
    {"sounds/volcano-rumble.wav", VolcanoRumble, EncodeWav},
    {"sounds/minuet.mp3", MinuetTones, EncodeMp3},
    {"sounds/click.wav", ButtonClick, EncodeWav},
    {"sounds/DANUBE.WAV", [] { return Pronunciation(Word::Danube); }, EncodeWav},
    {"sounds/VIENNA.WAV", [] { return Pronunciation(Word::Vienna); }, EncodeWav},
    {"sounds/HAYDN.WAV", [] { return Pronunciation(Word::Haydn); }, EncodeWav},
};

constexpr int kHarpsichord = 6;        // General MIDI program 7, numbered from 0
constexpr int kMinuetTempo = 600'000;  // microseconds per quarter note: 100 a minute
constexpr const char* kMusic = "music/minuet.mid";

}  // namespace

FileBytes GeneratedMedia() {
  FileBytes files;
  for (const Picture& picture : kPictures) files[picture.path] = picture.encode(picture.draw());
  for (const auto& [path, draw] : kDrawings) {
    const std::string text = draw();
    // The SVG text is stored byte for byte, without a terminating zero.
    files[path] = std::vector<std::uint8_t>(text.begin(), text.end());
  }
  for (const Video& video : kVideos) {
    for (int frame = 0; frame < video.frames; ++frame) {
      char name[32];
      // Two digits keep the names in frame order up to 99: frame 7 gives /frame07.bmp. The longest
      // possible int still fits in the 32 bytes.
      std::snprintf(name, sizeof name, "/frame%02d.bmp", frame);
      files[video.folder + std::string(name)] =
          EncodeBmp8(Indexed(video.draw(frame, video.frames)));
    }
  }
  for (const Sound& sound : kSounds) files[sound.path] = sound.encode(sound.make(), kSampleRate);
  files[kMusic] = EncodeMidi(Minuet(), kHarpsichord, kMinuetTempo);
  files[kSampleVideo] = CathedralBellsVideo();
  return files;
}
