/*
 * Holds the melody once, as notes, and renders it in two ways: Minuet's list goes to WriteMidi
 * whole, while MinuetTones synthesizes samples from its first half.
 */
#include <cmath>

#include "sounds.h"
#include "wav_writer.h"

namespace {

constexpr int kQ = kTicksPerQuarter;
constexpr int kE = kTicksPerQuarter / 2;
constexpr int kDottedHalf = 3 * kTicksPerQuarter;

// Note numbers of the melody's range.
enum Pitch : int { G4 = 67, A4 = 69, B4 = 71, C5 = 72, D5 = 74, E5 = 76, Fs5 = 78, G5 = 79 };

}  // namespace

// Sixteen bars, one to a row, each adding up to three quarters, or 288 ticks. MinuetTones relies
// on that to stop at a bar line.
std::vector<MidiNote> Minuet() {
  // clang-format off
  return {
    {B4, kQ}, {D5, kQ}, {G5, kQ},
    {Fs5, kE}, {E5, kE}, {D5, kQ}, {B4, kQ},
    {C5, kQ}, {E5, kQ}, {D5, kE}, {C5, kE},
    {B4, kDottedHalf},
    {A4, kQ}, {C5, kQ}, {Fs5, kQ},
    {E5, kE}, {D5, kE}, {C5, kQ}, {A4, kQ},
    {B4, kQ}, {G4, kE}, {A4, kE}, {B4, kE}, {C5, kE},
    {D5, kDottedHalf},
    {E5, kQ}, {C5, kQ}, {E5, kQ},
    {D5, kE}, {B4, kE}, {G4, kQ}, {B4, kQ},
    {C5, kQ}, {A4, kQ}, {D5, kE}, {C5, kE},
    {B4, kDottedHalf},
    {G5, kQ}, {Fs5, kE}, {E5, kE}, {D5, kE}, {C5, kE},
    {B4, kQ}, {D5, kQ}, {G4, kQ},
    {A4, kQ}, {D5, kE}, {C5, kE}, {B4, kE}, {A4, kE},
    {G4, kDottedHalf},
  };
  // clang-format on
}

std::vector<float> MinuetTones() {
  // Half a second per quarter, set apart from the tempo given to WriteMidi; eight bars last 12
  // seconds.
  constexpr double kSecondsPerTick = 0.5 / kTicksPerQuarter;
  constexpr int kFirstHalfTicks = 8 * kDottedHalf;
  std::vector<float> out;
  int ticks = 0;
  for (const MidiNote& note : Minuet()) {
    if (ticks >= kFirstHalfTicks) break;
    ticks += note.ticks;
    // Equal temperament from A4, note 69, at 440 Hz: twelve notes up doubles the frequency.
    const double frequency = 440.0 * std::pow(2.0, (note.pitch - 69) / 12.0);
    const int samples = static_cast<int>(note.ticks * kSecondsPerTick * kSampleRate);
    for (int i = 0; i < samples; ++i) {
      const double t = static_cast<double>(i) / kSampleRate;
      // The 8 ms rise avoids a click at the start of the note; the decay leaves about a fifth of
      // the level after half a second.
      const double envelope = std::min(1.0, t / 0.008) * std::exp(-t * 3.2);
      double v = 0;
      int harmonic = 1;
      for (double weight : {1.0, 0.5, 0.3, 0.15}) {
        v += weight * std::sin(2 * 3.14159265358979323846 * frequency * harmonic++ * t);
      }
      // The weights sum to 1.95, so the factor 0.3 keeps samples within 0.585 of zero.
      out.push_back(static_cast<float>(0.3 * envelope * v));
    }
  }
  return out;
}
