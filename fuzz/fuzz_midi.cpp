// Arbitrary bytes as a MIDI file: the reader must read its notes or refuse it with a reason,
// and the notes it reads lie in order within the piece's length.
#include <cmath>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "viewers/midi_notes.h"

using fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  static fuzz::MemoryFile file("midi");
  std::string why;
  const auto piece = viewers::ReadMidiNotes(file.Write(bytes, size), &why);
  if (!piece) {
    Check(!why.empty());
    return 0;
  }
  Check(std::isfinite(piece->Seconds) && piece->Seconds >= 0);
  double start = 0;
  for (const viewers::MidiNoteEvent& note : piece->Notes) {
    Check(std::isfinite(note.Start) && std::isfinite(note.Length));
    Check(note.Start >= start && note.Length >= 0);
    Check(note.Start + note.Length <= piece->Seconds * (1 + 1e-12));
    Check(note.Pitch >= 0 && note.Pitch < 128 && note.Velocity > 0 && note.Velocity < 128);
    start = note.Start;
  }
  return 0;
}
