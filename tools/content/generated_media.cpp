#include "generated_media.h"

#include <cstdio>
#include <functional>
#include <vector>

#include "bmp_writer.h"
#include "mp3_writer.h"
#include "pictures.h"
#include "sounds.h"
#include "wav_writer.h"

namespace {

struct Picture {
  const char* path;
  Canvas (*draw)();
  bool eightBit;
};

const Picture kPictures[] = {
    {"pictures/danube-delta.bmp", DanubeDelta, false},
    {"pictures/danube-source.bmp", DanubeSource, false},
    {"pictures/vienna-skyline.bmp", ViennaSkyline, false},
    {"pictures/volcano.bmp", VolcanoScene, false},
    {"pictures/volcano-crater.bmp", VolcanoCrater, false},
    {"pictures/portrait-haydn.bmp", PortraitSilhouette, false},
    {"pictures/telescope.bmp", Telescope, false},
    {"pictures/flag-austria.bmp", FlagAustria, true},
    {"pictures/flag-japan.bmp", FlagJapan, true},
    {"pictures/flag-france.bmp", FlagFrance, true},
    {"pictures/flag-switzerland.bmp", FlagSwitzerland, true},
    {"maps/danube.bmp", DanubeMap, false},
    {"maps/volcanic-island.bmp", VolcanoIslandMap, false},
};

// A stand-in video: a folder of numbered 8-bit frames, frame00.bmp upwards.
struct Video {
  const char* folder;
  int frames;
  std::function<Canvas(int frame, int count)> draw;
};

const Video kVideos[] = {
    {"video/vienna-tram", 12, TramFrame},
    {"video/eruption", 12, EruptionFrame},
    {"video/telescope-light", 12, LensFrame},
    {"video/night-sky", kSkySlideCount, [](int frame, int) { return SkySlide(frame); }},
};

struct Sound {
  const char* path;
  std::vector<float> (*make)();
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
  for (const Picture& picture : kPictures) {
    const Canvas canvas = picture.draw();
    files[picture.path] = picture.eightBit ? EncodeBmp8(Indexed(canvas)) : EncodeBmp24(canvas);
  }
  for (const Video& video : kVideos) {
    for (int frame = 0; frame < video.frames; ++frame) {
      char name[32];
      std::snprintf(name, sizeof name, "/frame%02d.bmp", frame);
      files[video.folder + std::string(name)] =
          EncodeBmp8(Indexed(video.draw(frame, video.frames)));
    }
  }
  for (const Sound& sound : kSounds) files[sound.path] = sound.encode(sound.make(), kSampleRate);
  files[kMusic] = EncodeMidi(Minuet(), kHarpsichord, kMinuetTempo);
  return files;
}
