// Playing MIDI music where only wave files can be played: the music is rendered by a General
// MIDI synthesizer (FluidSynth, with a sound font) into a 16-bit stereo wave file, offline and
// faster than it plays, following the file's own tempo map.
#pragma once

#include <string>

namespace viewers {

// Frames a second of the rendered wave.
constexpr int kMidiRenderRate = 44100;
// A longer piece is cut there.
constexpr double kMidiLongestSeconds = 600;

// Renders the standard MIDI file at `midiPath` with the sound font at `soundFont` into a wave
// file at `wavePath`: the music to its last event, and the two seconds after it in which the
// synthesizer lets its notes ring on. Returns "" when written, else why not.
std::string RenderMidiToWave(const std::string& midiPath, const std::string& wavePath,
                             const std::string& soundFont);

}  // namespace viewers
