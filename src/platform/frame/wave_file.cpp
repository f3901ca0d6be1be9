#include "wave_file.h"

#include <sndfile.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <vector>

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
  const int container = format & SF_FORMAT_TYPEMASK, coding = format & SF_FORMAT_SUBMASK;
  for (const KnownName& k : kKnownNames)
    if (k.Container == container && k.Coding == coding) return k.Name;
  return LibraryName(container) + ", " + LibraryName(coding);
}

// The library's word for why a file did not open, as a phrase: "format not recognised".
std::string OpenProblem() {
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
  if (std::FILE* probe = std::fopen(path.c_str(), "rb")) {
    std::fclose(probe);
  } else {
    Why = "cannot open the file";
    return;
  }
  SF_INFO info{};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  if (!file) {
    Why = OpenProblem();
    return;
  }
  File = std::make_unique<Handle>(file);
  if (info.frames <= 0 || info.samplerate <= 0 || info.channels <= 0) {
    Why = "the file holds no sound";
    File.reset();
    return;
  }
  sf_command(file, SFC_SET_NORM_FLOAT, nullptr, SF_TRUE);
  Info.Frames = info.frames;
  Info.Rate = info.samplerate;
  Info.Channels = info.channels;
  Info.Name = NameOf(info.format);
  const int coding = info.format & SF_FORMAT_SUBMASK;
  Info.PlainWave = (info.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_WAV && info.channels <= 2 &&
                   (coding == SF_FORMAT_PCM_U8 || coding == SF_FORMAT_PCM_16);
}

SoundReader::~SoundReader() = default;

long long SoundReader::Read(float* samples, long long frames) {
  if (!File || frames <= 0) return 0;
  return std::max<sf_count_t>(0, sf_readf_float(File->File, samples, frames));
}

std::string WritePlainWave(const std::string& from, const std::string& to, double fromSecond) {
  SoundReader in(from);
  if (!in.IsOK()) return in.Problem();
  const int channels = in.Format().Channels;
  SF_INFO info{};
  info.samplerate = in.Format().Rate;
  info.channels = channels == 1 ? 1 : 2;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* out = sf_open(to.c_str(), SFM_WRITE, &info);
  if (!out) return "cannot write " + to + ": " + OpenProblem();
  sf_command(out, SFC_SET_CLIPPING, nullptr, SF_TRUE);

  // Channel c goes to side c % 2, each side the mean of its channels.
  const int left = (channels + 1) / 2, right = std::max(1, channels / 2);
  const long long block = std::max(1, 65536 / channels);
  std::vector<float> samples(static_cast<std::size_t>(block * channels));
  std::vector<float> mixed(static_cast<std::size_t>(block * info.channels));
  bool written = true;
  long long skip = static_cast<long long>(std::max(0.0, fromSecond) * info.samplerate);
  for (long long got; written && (got = in.Read(samples.data(), block)) > 0;) {
    const long long first = std::min(got, skip);
    skip -= first;
    if (first == got) continue;
    std::fill(mixed.begin(), mixed.end(), 0.0f);
    for (long long f = first; f < got; ++f)
      for (int c = 0; c < channels; ++c) {
        const int side = info.channels == 1 ? 0 : c % 2;
        mixed[static_cast<std::size_t>((f - first) * info.channels + side)] +=
            samples[static_cast<std::size_t>(f * channels + c)] / (side == 0 ? left : right);
      }
    written = sf_writef_float(out, mixed.data(), got - first) == got - first;
  }
  const bool closed = sf_close(out) == 0;
  return written && closed ? std::string() : "cannot write " + to;
}

}  // namespace frame
