#include "midi_notes.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>

namespace viewers {
namespace {

class Reader {
 public:
  Reader(const std::vector<std::uint8_t>& bytes, std::size_t begin, std::size_t end)
      : B(bytes), At(begin), End(end) {}

  bool Done() const { return At >= End; }
  bool Has(std::size_t n) const { return End - At >= n; }
  std::uint32_t Number(int bytes) {
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) value = (value << 8) | B[At++];
    return value;
  }
  // A variable-length quantity of at most four bytes; false when the data ends inside one.
  bool Quantity(std::uint32_t& value) {
    value = 0;
    for (int i = 0; i < 4; ++i) {
      if (!Has(1)) return false;
      const std::uint8_t byte = B[At++];
      value = (value << 7) | (byte & 0x7F);
      if (!(byte & 0x80)) return true;
    }
    return false;
  }
  bool Skip(std::size_t n) {
    if (!Has(n)) return false;
    At += n;
    return true;
  }
  std::size_t Position() const { return At; }

 private:
  const std::vector<std::uint8_t>& B;
  std::size_t At;
  std::size_t End;
};

struct TrackNote {
  std::uint64_t StartTick;
  std::uint64_t EndTick;
  int Pitch;
  int Velocity;
};

// Reads one track's notes and its first tempo; false when the track is malformed.
bool ReadTrack(Reader track, std::vector<TrackNote>& notes, std::uint32_t& tempo) {
  std::uint64_t tick = 0;
  std::uint8_t status = 0;
  std::map<int, std::pair<std::uint64_t, int>> sounding;  // channel * 128 + pitch
  while (!track.Done()) {
    std::uint32_t delta = 0;
    if (!track.Quantity(delta) || !track.Has(1)) return false;
    tick += delta;
    std::uint8_t first = static_cast<std::uint8_t>(track.Number(1));
    if (first == 0xFF) {
      std::uint32_t length = 0;
      if (!track.Has(1)) return false;
      const auto type = track.Number(1);
      if (!track.Quantity(length) || !track.Has(length)) return false;
      if (type == 0x51 && length == 3 && tempo == 0) {
        tempo = track.Number(3);
      } else {
        track.Skip(length);
      }
      continue;
    }
    if (first == 0xF0 || first == 0xF7) {
      std::uint32_t length = 0;
      if (!track.Quantity(length) || !track.Skip(length)) return false;
      continue;
    }
    if (first & 0x80) {
      status = first;
      if (!track.Has(1)) return false;
      first = static_cast<std::uint8_t>(track.Number(1));
    } else if (status == 0) {
      return false;  // running status before any status
    }
    const int kind = status >> 4;
    const int channel = status & 0x0F;
    const bool twoBytes = kind != 0xC && kind != 0xD;
    int second = 0;
    if (twoBytes) {
      if (!track.Has(1)) return false;
      second = static_cast<int>(track.Number(1));
    }
    const int key = channel * 128 + (first & 0x7F);
    if (kind == 0x9 && second > 0) {
      sounding[key] = {tick, second};
    } else if (kind == 0x8 || kind == 0x9) {
      const auto on = sounding.find(key);
      if (on != sounding.end()) {
        notes.push_back({on->second.first, tick, first & 0x7F, on->second.second});
        sounding.erase(on);
      }
    }
  }
  return true;
}

}  // namespace

std::optional<MidiPiece> ReadMidiNotes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
  Reader file(bytes, 0, bytes.size());
  if (!file.Has(14) || !std::equal(bytes.begin(), bytes.begin() + 4, "MThd")) return std::nullopt;
  file.Skip(4);
  const std::uint32_t headerSize = file.Number(4);
  if (headerSize < 6 || !file.Has(headerSize)) return std::nullopt;
  file.Number(2);  // format: every track is read either way
  const std::uint32_t tracks = file.Number(2);
  const std::uint32_t division = file.Number(2);
  file.Skip(headerSize - 6);
  if (division == 0 || (division & 0x8000)) return std::nullopt;

  std::vector<TrackNote> notes;
  std::uint32_t tempo = 0;
  for (std::uint32_t t = 0; t < tracks && file.Has(8); ++t) {
    const std::size_t at = file.Position();
    file.Skip(4);
    const std::uint32_t size = file.Number(4);
    if (!file.Has(size)) return std::nullopt;
    const bool isTrack = std::equal(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                                    bytes.begin() + static_cast<std::ptrdiff_t>(at) + 4, "MTrk");
    if (isTrack &&
        !ReadTrack(Reader(bytes, file.Position(), file.Position() + size), notes, tempo)) {
      return std::nullopt;
    }
    file.Skip(size);
  }
  if (tempo == 0) tempo = 500000;  // the standard's default: 120 quarters a minute

  const double secondsPerTick = tempo / 1e6 / division;
  MidiPiece piece;
  std::sort(notes.begin(), notes.end(),
            [](const TrackNote& a, const TrackNote& b) { return a.StartTick < b.StartTick; });
  for (const TrackNote& note : notes) {
    MidiNoteEvent event;
    event.Start = note.StartTick * secondsPerTick;
    event.Length = (note.EndTick - note.StartTick) * secondsPerTick;
    event.Pitch = note.Pitch;
    event.Velocity = note.Velocity;
    piece.Seconds = std::max(piece.Seconds, event.Start + event.Length);
    piece.Notes.push_back(event);
  }
  return piece;
}

}  // namespace viewers
