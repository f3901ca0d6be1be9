/*
 * Encodes mono samples to MP3 through libsndfile, which writes to a growing byte vector by way of
 * five callbacks in place of a file. The callbacks share one Encoded, whose position they move as
 * a file's would.
 */
#include "mp3_writer.h"

#include <sndfile.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

// The encoder writes into memory.
struct Encoded {
  std::vector<std::uint8_t> Bytes;
  sf_count_t At = 0;
};

sf_count_t Length(void* data) {
  return static_cast<sf_count_t>(static_cast<Encoded*>(data)->Bytes.size());
}

sf_count_t Seek(sf_count_t offset, int whence, void* data) {
  auto* e = static_cast<Encoded*>(data);
  const sf_count_t base = whence == SEEK_CUR ? e->At : whence == SEEK_END ? Length(data) : 0;
  // A target before the start is held at 0; one past the end is allowed, and a later Write fills
  // the gap with zeros.
  e->At = std::max<sf_count_t>(0, base + offset);
  return e->At;
}

sf_count_t Read(void* to, sf_count_t count, void* data) {
  auto* e = static_cast<Encoded*>(data);
  // With 100 bytes, position 90 and a count of 32, this gives 10; at or past the end it gives 0.
  const sf_count_t n = std::clamp<sf_count_t>(Length(data) - e->At, 0, count);
  std::memcpy(to, e->Bytes.data() + e->At, static_cast<std::size_t>(n));
  e->At += n;
  return n;
}

sf_count_t Write(const void* from, sf_count_t count, void* data) {
  auto* e = static_cast<Encoded*>(data);
  const auto end = static_cast<std::size_t>(e->At + count);
  // Grows only past the end, so going back to overwrite earlier bytes keeps those after them.
  if (end > e->Bytes.size()) e->Bytes.resize(end);
  std::memcpy(e->Bytes.data() + e->At, from, static_cast<std::size_t>(count));
  e->At += count;
  return count;
}

sf_count_t Tell(void* data) { return static_cast<Encoded*>(data)->At; }

}  // namespace

std::vector<std::uint8_t> EncodeMp3(const std::vector<float>& samples, int sampleRate) {
  SF_INFO info{};
  info.samplerate = sampleRate;
  info.channels = 1;
  info.format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
  SF_VIRTUAL_IO io{Length, Seek, Read, Write, Tell};
  Encoded encoded;
  SNDFILE* file = sf_open_virtual(&io, SFM_WRITE, &info, &encoded);
  if (!file) throw std::runtime_error(std::string("cannot encode MP3: ") + sf_strerror(nullptr));
  sf_command(file, SFC_SET_CLIPPING, nullptr, SF_TRUE);
  const auto frames = static_cast<sf_count_t>(samples.size());
  const bool written = sf_writef_float(file, samples.data(), frames) == frames;
  // sf_close comes first so that the handle is released even after a short write. Closing can
  // still write output, so the bytes are taken only afterwards.
  if (sf_close(file) != 0 || !written) throw std::runtime_error("cannot encode MP3");
  return std::move(encoded.Bytes);
}
