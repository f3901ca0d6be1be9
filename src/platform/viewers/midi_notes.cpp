/*
 * Turns the bytes of a MIDI file into notes timed in seconds. ReadMidiNotes checks the header and
 * walks the chunks, ReadTrack gathers each track's notes and tempo changes in ticks into one
 * shared Ticks, and only when every track is in are ticks converted, because a tempo change in one
 * track also times the notes of the others. The first malformed event or length refuses the whole
 * file through Refuse.
 */
#include "midi_notes.h"

#include <algorithm>
#include <cstdint>
#include <map>

#include "../frame/media_file.h"

namespace viewers {
namespace {

// A cursor over part of the file's bytes, which it refers to and does not own. Copies move
// independently, and At never passes End as long as callers ask Has before Number.
class Reader {
 public:
  Reader(const std::vector<std::uint8_t>& bytes, std::size_t begin, std::size_t end)
      : B(bytes), At(begin), End(end) {}

  bool Done() const { return At >= End; }
  // Compares with what is left instead of adding n to At, so a huge length from the file cannot
  // overflow the sum.
  bool Has(std::size_t n) const { return End - At >= n; }
  // Big-endian and unchecked: the bytes 01 E0 give 0x01E0 = 480.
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
      // Seven bits a byte, the high bit meaning that more follow: 81 48 gives (1 << 7) | 0x48 =
      // 200.
      value = (value << 7) | (byte & 0x7F);
      if (!(byte & 0x80)) return true;
    }
    // A fourth byte that still asks for more is refused as well.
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

// What the tracks hold, in ticks.
struct Ticks {
  std::vector<TrackNote> Notes;
  std::vector<TempoChange> Tempi;
  std::uint64_t Last = 0;  // the last event of any track
};

constexpr std::uint8_t kMetaEvent = 0xFF;
// A standard MIDI file of ten minutes takes a few hundred kilobytes.
constexpr std::uint64_t kLargestFile = 64u << 20;
constexpr std::uint8_t kSetTempo = 0x51;

// Reads one track; "" when it is well formed, else what is wrong.
std::string ReadTrack(Reader track, Ticks& ticks) {
  // Events carry only the time since the one before, so this sum is the absolute tick.
  std::uint64_t tick = 0;
  std::uint8_t status = 0;
  std::map<int, std::pair<std::uint64_t, int>> sounding;  // channel * 128 + pitch
  while (!track.Done()) {
    std::uint32_t delta = 0;
    if (!track.Quantity(delta) || !track.Has(1)) return "an event is cut short";
    tick += delta;
    std::uint8_t first = static_cast<std::uint8_t>(track.Number(1));
    if (first == kMetaEvent) {
      std::uint32_t length = 0;
      if (!track.Has(1)) return "an event is cut short";
      const auto type = track.Number(1);
      if (!track.Quantity(length) || !track.Has(length)) return "an event is cut short";
      // The three bytes are microseconds a quarter: 07 A1 20 is 500000, or 120 quarters a minute.
      // Other meta events are stepped over by their length.
      if (type == kSetTempo && length == 3) {
        const std::uint32_t tempo = track.Number(3);
        if (tempo == 0) return "a tempo of 0";
        ticks.Tempi.push_back({tick, tempo});
      } else {
        track.Skip(length);
      }
      continue;
    }
    if (first == 0xF0 || first == 0xF7) {
      std::uint32_t length = 0;
      if (!track.Quantity(length) || !track.Skip(length)) return "an event is cut short";
      continue;
    }
    // A byte without the high bit is already the first data byte of an event that reuses the last
    // channel status (running status). After 90 3C 40, the event 3E 40 is another note-on for
    // channel 0.
    if (first & 0x80) {
      status = first;
      if (!track.Has(1)) return "an event is cut short";
      first = static_cast<std::uint8_t>(track.Number(1));
    } else if (status == 0) {
      return "running status before any status";
    }
    const int kind = status >> 4;
    const int channel = status & 0x0F;
    // Program change (0xC) and channel pressure (0xD) have a single data byte; reading two would
    // put the rest of the track out of step.
    const bool twoBytes = kind != 0xC && kind != 0xD;
    int second = 0;
    if (twoBytes) {
      if (!track.Has(1)) return "an event is cut short";
      second = static_cast<int>(track.Number(1)) & 0x7F;
    }
    // Pitch 60 on channel 1 gives 1 * 128 + 60 = 188, and 188 % 128 gives the pitch back below.
    const int key = channel * 128 + (first & 0x7F);
    // A note-on with velocity 0 is a note-off, so it falls to the next branch, where an off
    // without a sounding note is ignored.
    if (kind == 0x9 && second > 0) {
      sounding[key] = {tick, second};
    } else if (kind == 0x8 || kind == 0x9) {
      const auto on = sounding.find(key);
      if (on != sounding.end()) {
        ticks.Notes.push_back({on->second.first, tick, first & 0x7F, on->second.second});
        sounding.erase(on);
      }
    }
  }
  for (const auto& [key, on] : sounding)
    ticks.Notes.push_back({on.first, tick, key % 128, on.second});
  ticks.Last = std::max(ticks.Last, tick);
  return {};
}

std::optional<MidiPiece> Refuse(std::string* why, std::string reason) {
  if (why) *why = std::move(reason);
  return std::nullopt;
}

}  // namespace

std::optional<MidiPiece> ReadMidiNotes(const std::string& path, std::string* why) {
  std::string openProblem;
  base::RegularFile opened = frame::OpenMediaFile(path, openProblem, kLargestFile);
  std::optional<std::string> read = opened ? opened.ReadAll() : std::nullopt;
  if (!read) return Refuse(why, openProblem.empty() ? "cannot read the file" : openProblem);
  const std::vector<std::uint8_t> bytes(read->begin(), read->end());
  Reader file(bytes, 0, bytes.size());
  // The smallest header is 14 bytes: the 4-byte tag, a 4-byte size and 6 bytes of data. The length
  // test must come first, as the comparison reads four bytes.
  if (!file.Has(14) || !std::equal(bytes.begin(), bytes.begin() + 4, "MThd"))
    return Refuse(why, "not a standard MIDI file");
  file.Skip(4);
  const std::uint32_t headerSize = file.Number(4);
  // The lower bound also keeps headerSize - 6 below from wrapping round; a longer header has its
  // extra bytes skipped there.
  if (headerSize < 6 || !file.Has(headerSize)) return Refuse(why, "the MIDI header is cut short");
  file.Number(2);  // format: every track is read either way
  const std::uint32_t tracks = file.Number(2);
  const std::uint32_t division = file.Number(2);
  file.Skip(headerSize - 6);
  if (division & 0x8000) return Refuse(why, "SMPTE time division is not read");
  if (division == 0) return Refuse(why, "a time division of 0");

  Ticks ticks;
  for (std::uint32_t t = 0; t < tracks && file.Has(8); ++t) {
    const std::size_t at = file.Position();
    file.Skip(4);
    const std::uint32_t size = file.Number(4);
    if (!file.Has(size))
      return Refuse(why, "track " + std::to_string(t + 1) + " runs past the end of the file");
    // A chunk with another tag is not parsed, only stepped over by its size.
    const bool isTrack = std::equal(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                                    bytes.begin() + static_cast<std::ptrdiff_t>(at) + 4, "MTrk");
    if (isTrack) {
      const std::string problem =
          ReadTrack(Reader(bytes, file.Position(), file.Position() + size), ticks);
      if (!problem.empty()) return Refuse(why, "track " + std::to_string(t + 1) + ": " + problem);
    }
    // ReadTrack worked on a Reader of its own, so this cursor still stands at the start of the
    // chunk's data.
    file.Skip(size);
  }

  MidiPiece piece;
  // The changes were appended track by track, so across tracks they need not be in tick order.
  piece.Time = TempoMap(division, std::move(ticks.Tempi));
  const TempoMap& time = piece.Time;
  // Notes are appended when they end, and track after track, so their starts are out of order
  // until here.
  std::sort(ticks.Notes.begin(), ticks.Notes.end(),
            [](const TrackNote& a, const TrackNote& b) { return a.StartTick < b.StartTick; });
  for (const TrackNote& note : ticks.Notes) {
    MidiNoteEvent event;
    event.Start = time.Seconds(note.StartTick);
    // Converting both ends, not the tick length, accounts for a tempo change in the middle of a
    // note.
    event.Length = time.Seconds(note.EndTick) - event.Start;
    event.Pitch = note.Pitch;
    event.Velocity = note.Velocity;
    piece.Seconds = std::max(piece.Seconds, event.Start + event.Length);
    piece.Notes.push_back(event);
  }
  piece.Seconds = std::max(piece.Seconds, time.Seconds(ticks.Last));
  piece.File = std::move(*read);
  return piece;
}

}  // namespace viewers
