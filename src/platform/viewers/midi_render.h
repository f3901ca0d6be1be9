// Playing MIDI music where only wave files can be played: the notes are rendered as soft
// plucked tones into a 16-bit mono wave file.
#pragma once

#include <string>

#include "midi_notes.h"

namespace viewers {

// Writes the piece to `path`; false when the file cannot be written.
bool RenderMidiToWave(const MidiPiece& piece, const std::string& path);

}  // namespace viewers
