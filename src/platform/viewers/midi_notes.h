// The notes of a standard MIDI file, as the MIDI viewer draws them, timed by the file's tempo
// map as the synthesizer plays them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "midi_tempo_map.h"

namespace viewers {

struct MidiNoteEvent {
  double Start = 0;  // seconds from the beginning
  double Length = 0;
  int Pitch = 60;  // MIDI note number
  int Velocity = 64;
};

struct MidiPiece {
  double Seconds = 0;                // to the last note's end or the last event, the later
  std::vector<MidiNoteEvent> Notes;  // in order of their start
  TempoMap Time{1, {}};              // the file's tempo map, from ticks to seconds and back
  std::string File;                  // the file's bytes, which the synthesizer plays
};

// Nothing when the file is missing, is not a regular file (a folder, a FIFO) or is not a standard
// MIDI file with a ticks-per-quarter division; `why` then says why. Every length in the file is
// checked against what is left of it. The tempo changes of every track make one tempo map (120
// quarters a minute until the first); a note still sounding at the end of its track ends there.
std::optional<MidiPiece> ReadMidiNotes(const std::string& path, std::string* why = nullptr);

}  // namespace viewers
