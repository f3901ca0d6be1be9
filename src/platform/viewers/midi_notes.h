// The notes of a standard MIDI file, as the MIDI viewer draws and plays them.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace viewers {

struct MidiNoteEvent {
  double Start = 0;  // seconds from the beginning
  double Length = 0;
  int Pitch = 60;  // MIDI note number
  int Velocity = 64;
};

struct MidiPiece {
  double Seconds = 0;
  std::vector<MidiNoteEvent> Notes;  // in order of their start
};

// Nothing when the file is missing or is not a standard MIDI file with a ticks-per-quarter
// division. Every length in the file is checked against what is left of it. Tempo changes
// after the first are not followed.
std::optional<MidiPiece> ReadMidiNotes(const std::string& path);

}  // namespace viewers
