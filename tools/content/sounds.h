// The sounds and the music of the sample work, synthesized here: samples for wave files at
// kSampleRate (wav_writer.h), notes for the MIDI file.
#pragma once

#include <vector>

#include "midi_writer.h"

std::vector<float> RiverWater();
// Three church bells, each struck once, ringing out over five seconds; the sample's video shows
// them struck at the same times.
struct BellStroke {
  double At;         // seconds
  double Frequency;  // Hz
};
inline constexpr BellStroke kCityBellStrokes[] = {{0.0, 392.0}, {1.4, 329.6}, {2.8, 261.6}};
inline constexpr double kCityBellsSeconds = 5.0;
std::vector<float> CityBells();
std::vector<float> VolcanoRumble();
// The short sound of a button being released.
std::vector<float> ButtonClick();
// The first half of the minuet, played as plucked tones.
std::vector<float> MinuetTones();
// A minuet in G major, 16 bars of 3/4, written for the sample work.
std::vector<MidiNote> Minuet();

// Spoken-sounding pronunciations of three headwords, from a small formant synthesizer.
enum class Word { Danube, Vienna, Haydn };
std::vector<float> Pronunciation(Word word);
