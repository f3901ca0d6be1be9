/*
 * Opens a sound file through libsndfile and hands out its frames as interleaved floats. The
 * constructor does the checking, refusing a file with no sound in it, and fills in Info last.
 * After a failure File is null, so Read gives 0 and Seek gives false. Both work on the library's
 * one read position, so each Read goes on where the last Read or Seek left off.
 */
#include "wave_file.h"

#include <sndfile.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <vector>

#include "media_file.h"

namespace frame {
namespace {

struct KnownName {
  int Container;
  int Coding;
  const char* Name;
};

// The names of the codings that the common tools write (the ones docs/content.md lists); any
// other sound that the library reads goes by the library's own names of its container and coding.
constexpr KnownName kKnownNames[] = {
    {SF_FORMAT_WAV, SF_FORMAT_PCM_U8, "WAV, 8-bit PCM"},
    {SF_FORMAT_WAV, SF_FORMAT_PCM_16, "WAV, 16-bit PCM"},
    {SF_FORMAT_WAV, SF_FORMAT_PCM_24, "WAV, 24-bit PCM"},
    {SF_FORMAT_WAV, SF_FORMAT_PCM_32, "WAV, 32-bit PCM"},
    {SF_FORMAT_WAV, SF_FORMAT_FLOAT, "WAV, 32-bit float"},
    {SF_FORMAT_WAV, SF_FORMAT_DOUBLE, "WAV, 64-bit float"},
    {SF_FORMAT_WAV, SF_FORMAT_ULAW, "WAV, u-law"},
    {SF_FORMAT_WAV, SF_FORMAT_ALAW, "WAV, A-law"},
    {SF_FORMAT_WAV, SF_FORMAT_IMA_ADPCM, "WAV, IMA ADPCM"},
    {SF_FORMAT_WAV, SF_FORMAT_MS_ADPCM, "WAV, MS ADPCM"},
    {SF_FORMAT_WAV, SF_FORMAT_GSM610, "WAV, GSM 6.10"},
    {SF_FORMAT_WAVEX, SF_FORMAT_PCM_U8, "extensible WAV, 8-bit PCM"},
    {SF_FORMAT_WAVEX, SF_FORMAT_PCM_16, "extensible WAV, 16-bit PCM"},
    {SF_FORMAT_WAVEX, SF_FORMAT_PCM_24, "extensible WAV, 24-bit PCM"},
    {SF_FORMAT_WAVEX, SF_FORMAT_PCM_32, "extensible WAV, 32-bit PCM"},
    {SF_FORMAT_WAVEX, SF_FORMAT_FLOAT, "extensible WAV, 32-bit float"},
    {SF_FORMAT_WAVEX, SF_FORMAT_DOUBLE, "extensible WAV, 64-bit float"},
    {SF_FORMAT_WAVEX, SF_FORMAT_ULAW, "extensible WAV, u-law"},
    {SF_FORMAT_WAVEX, SF_FORMAT_ALAW, "extensible WAV, A-law"},
    {SF_FORMAT_FLAC, SF_FORMAT_PCM_S8, "FLAC, 8-bit"},
    {SF_FORMAT_FLAC, SF_FORMAT_PCM_16, "FLAC, 16-bit"},
    {SF_FORMAT_FLAC, SF_FORMAT_PCM_24, "FLAC, 24-bit"},
    {SF_FORMAT_OGG, SF_FORMAT_VORBIS, "Ogg Vorbis"},
};

// The library's own name of a container or a coding ("AIFF (Apple/SGI)", "Signed 16 bit PCM").
std::string LibraryName(int format) {
  SF_FORMAT_INFO info{};
  info.format = format;
  if (sf_command(nullptr, SFC_GET_FORMAT_INFO, &info, sizeof info) != 0 || !info.name)
    return "format " + std::to_string(format);
  return info.name;
}

std::string NameOf(int format) {
  // The two masks also drop the byte-order bits, so a file that states its byte order still
  // matches the table.
  const int container = format & SF_FORMAT_TYPEMASK, coding = format & SF_FORMAT_SUBMASK;
  for (const KnownName& k : kKnownNames)
    if (k.Container == container && k.Coding == coding) return k.Name;
  // The library looks up a container or a coding, not both at once: 16-bit AIFF gives "AIFF
  // (Apple/SGI), Signed 16 bit PCM".
  return LibraryName(container) + ", " + LibraryName(coding);
}

// The library's word for why a file did not open, as a phrase: "format not recognised".
std::string OpenProblem() {
  // With no handle, the library tells of its last failed open, so this must run before another
  // open.
  std::string text = sf_strerror(nullptr);
  while (!text.empty() && (text.back() == '.' || text.back() == ' ')) text.pop_back();
  if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
  return text.empty() ? "not a sound file" : text;
}

}  // namespace

struct SoundReader::Handle {
  explicit Handle(SNDFILE* file) : File(file) {}
  ~Handle() { sf_close(File); }
  SNDFILE* File;
};

SoundReader::SoundReader(const std::string& path) {
  base::RegularFile opened = OpenMediaFile(path, Why);
  if (!opened) return;
  SF_INFO info{};
  // SF_TRUE makes the library close the descriptor with the sound, so `opened` must give it up
  // here.
  SNDFILE* file = sf_open_fd(opened.Release(), SFM_READ, &info, SF_TRUE);
  if (!file) {
    Why = OpenProblem();
    return;
  }
  File = std::make_unique<Handle>(file);
  if (info.frames <= 0 || info.samplerate <= 0 || info.channels <= 0) {
    Why = "the file holds no sound";
    // The handle already owns the file, so dropping it closes it.
    File.reset();
    return;
  }
  // Integer codings are scaled too: a 16-bit sample of 16384 reads as 0.5.
  sf_command(file, SFC_SET_NORM_FLOAT, nullptr, SF_TRUE);
  Info.Frames = info.frames;
  Info.Rate = info.samplerate;
  Info.Channels = info.channels;
  Info.Name = NameOf(info.format);
}

// Defined here because unique_ptr needs the whole of Handle to delete it.
SoundReader::~SoundReader() = default;

long long SoundReader::Read(float* samples, long long frames) {
  if (!File || frames <= 0) return 0;
  // Counts frames, not samples: 100 stereo frames fill 200 floats.
  return std::max<sf_count_t>(0, sf_readf_float(File->File, samples, frames));
}

bool SoundReader::Seek(long long frame) {
  // The end itself is allowed, and the next Read there gives 0.
  return File && frame >= 0 && frame <= Info.Frames &&
         sf_seek(File->File, frame, SEEK_SET) == frame;
}

}  // namespace frame
