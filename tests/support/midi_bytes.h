// Standard MIDI files built byte by byte for tests: tracks of timed events, and the events the
// tests use (notes, tempo changes).
#pragma once

#include <cstdint>
#include <vector>

namespace midi_test {

using Bytes = std::vector<std::uint8_t>;

struct Event {
  std::uint32_t Delta = 0;  // ticks after the event before
  Bytes Data;
};

inline void Big(Bytes& b, std::uint32_t value, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) b.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}
inline void Tag(Bytes& b, const char* tag) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(tag[i]));
}
inline void Quantity(Bytes& b, std::uint32_t value) {
  Bytes groups{static_cast<std::uint8_t>(value & 0x7F)};
  while (value >>= 7)
    groups.insert(groups.begin(), static_cast<std::uint8_t>(0x80 | (value & 0x7F)));
  b.insert(b.end(), groups.begin(), groups.end());
}

inline Bytes Tempo(std::uint32_t microsecondsPerQuarter) {
  Bytes b{0xFF, 0x51, 0x03};
  Big(b, microsecondsPerQuarter, 3);
  return b;
}
inline Bytes NoteOn(int pitch, int velocity = 100) {
  return {0x90, static_cast<std::uint8_t>(pitch), static_cast<std::uint8_t>(velocity)};
}
inline Bytes NoteOff(int pitch) { return {0x80, static_cast<std::uint8_t>(pitch), 0}; }

// The events of a track with its end-of-track event, `endDelta` ticks after the last.
inline Bytes Track(const std::vector<Event>& events, std::uint32_t endDelta = 0) {
  Bytes body;
  for (const Event& e : events) {
    Quantity(body, e.Delta);
    body.insert(body.end(), e.Data.begin(), e.Data.end());
  }
  Quantity(body, endDelta);
  body.insert(body.end(), {0xFF, 0x2F, 0x00});
  Bytes b;
  Tag(b, "MTrk");
  Big(b, static_cast<std::uint32_t>(body.size()), 4);
  b.insert(b.end(), body.begin(), body.end());
  return b;
}

// A file of format 1 (or 0 with one track) holding the given tracks.
inline Bytes File(std::uint16_t ticksPerQuarter, const std::vector<Bytes>& tracks) {
  Bytes b;
  Tag(b, "MThd");
  Big(b, 6, 4);
  Big(b, tracks.size() == 1 ? 0 : 1, 2);
  Big(b, static_cast<std::uint32_t>(tracks.size()), 2);
  Big(b, ticksPerQuarter, 2);
  for (const Bytes& t : tracks) b.insert(b.end(), t.begin(), t.end());
  return b;
}

// Music in three tempi, 96 ticks a quarter: a tempo track of 60 quarters a minute for 5
// quarters, 240 for 12, then 60 for 3 (5 s + 3 s + 3 s: 11 s, where the first tempo alone would
// give 20 s), and a track of three notes, each lasting a second: C4 from 0 s (quarter 0), E4
// from 6 s (quarter 9, in the fast part, for 4 quarters) and G4 from 9 s (quarter 18). The
// tempo track ends last, at quarter 20.
inline Bytes TempoPiece() {
  constexpr std::uint32_t q = 96;
  const Bytes tempi =
      Track({{0, Tempo(1000000)}, {5 * q, Tempo(250000)}, {12 * q, Tempo(1000000)}}, 3 * q);
  const Bytes notes = Track({{0, NoteOn(60)},
                             {q, NoteOff(60)},
                             {8 * q, NoteOn(64)},
                             {4 * q, NoteOff(64)},
                             {5 * q, NoteOn(67)},
                             {q, NoteOff(67)}});
  return File(q, {tempi, notes});
}

// A piano piece of `minutes` minutes at 120 quarters a minute, 96 ticks a quarter: a melody of
// eighths over chords of three notes a half note long.
inline Bytes PianoPiece(int minutes) {
  constexpr std::uint32_t q = 96;
  std::vector<Event> melody, chords;
  const int scale[] = {60, 62, 64, 65, 67, 69, 71, 72};
  for (int i = 0; i < 240 * minutes; ++i) {
    const int pitch = scale[(i * 3) % 8] + 12;
    melody.push_back({0, NoteOn(pitch, 90)});
    melody.push_back({q / 2, NoteOff(pitch)});
  }
  for (int i = 0; i < 60 * minutes; ++i) {
    const int root = scale[(i * 5) % 8] - 12;
    for (const int step : {0, 4, 7}) chords.push_back({0, NoteOn(root + step, 70)});
    chords.push_back({2 * q, NoteOff(root)});
    chords.push_back({0, NoteOff(root + 4)});
    chords.push_back({0, NoteOff(root + 7)});
  }
  return File(q, {Track(melody), Track(chords)});
}

}  // namespace midi_test
