// Standard MIDI files of format 0: one track of notes on one channel.
#pragma once

#include <cstdint>
#include <vector>

struct MidiNote {
  int pitch = 60;     // MIDI note number; 0 is a rest
  int ticks = 96;     // length, in ticks of the file's division
  int velocity = 80;  // 1 to 127
};

inline constexpr int kTicksPerQuarter = 96;

// The file's bytes.
std::vector<std::uint8_t> EncodeMidi(const std::vector<MidiNote>& melody, int program,
                                     int microsecondsPerQuarter);
