/*
 * Builds each sound as a buffer of float samples from decaying sines, filtered noise or, for
 * speech, a sawtooth passed through resonators. A generator mixes its parts at convenient levels
 * and then calls Finish, which fades the ends and scales the loudest sample to a set peak, so the
 * levels inside a generator matter only relative to each other. Noise comes from a hash of the
 * sample index and a fixed seed rather than from a running generator, which makes it repeatable.
 */
#include "sounds.h"

#include <algorithm>
#include <cmath>

#include "noise.h"
#include "wav_writer.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRate = kSampleRate;

int Samples(double seconds) { return static_cast<int>(seconds * kRate); }

// Uniform noise in [-1, 1), repeatable.
double White(int i, int seed) { return noise::Hash(i, 0, seed) * 2 - 1; }

// A two-pole resonator: a band around `frequency` of the given bandwidth.
class Resonator {
 public:
  // The bandwidth sets the pole radius r and the frequency its angle; the gain of 1 - r offsets
  // the way a narrower band rings louder. The past outputs are left alone, so a resonator can be
  // retuned at each sample and its tone glides on without a break.
  void Tune(double frequency, double bandwidth) {
    const double r = std::exp(-kPi * bandwidth / kRate);
    b1_ = 2 * r * std::cos(2 * kPi * frequency / kRate);
    b2_ = -r * r;
    gain_ = 1 - r;
  }
  double Step(double x) {
    const double y = gain_ * x + b1_ * y1_ + b2_ * y2_;
    y2_ = y1_;
    y1_ = y;
    return y;
  }

 private:
  double b1_ = 0, b2_ = 0, gain_ = 0, y1_ = 0, y2_ = 0;
};

// Fades the first and last `seconds` in and out, and scales the loudest sample to `peak`.
void Finish(std::vector<float>& s, double seconds, double peak) {
  // The fade is capped at half the buffer so that the two ramps never overlap. An empty buffer
  // gives a fade of 0 and passes through untouched.
  const int fade = std::min(Samples(seconds), static_cast<int>(s.size() / 2));
  for (int i = 0; i < fade; ++i) {
    const float g = static_cast<float>(i) / fade;
    s[i] *= g;
    s[s.size() - 1 - i] *= g;
  }
  float loudest = 0;
  for (float v : s) loudest = std::max(loudest, std::abs(v));
  // A silent buffer is left as it is, since scaling it would divide by zero. The peak is measured
  // after the fades, so a loud edge that they removed does not hold the rest down.
  if (loudest > 0) {
    for (float& v : s) v = static_cast<float>(v / loudest * peak);
  }
}

// One syllable of the pronunciation synthesizer: a consonant, then a vowel that glides from
// one pair of formants to another while the pitch moves.
enum class Onset { None, Plosive, Nasal, Voiced, Breath };

// The From values hold at the start of the vowel and the To values at its end. `seconds` is the
// vowel alone; the onset's time comes on top of it.
struct Syllable {
  Onset onset;
  double f1From, f2From, f1To, f2To;  // vowel formants, Hz
  double seconds;
  double pitchFrom, pitchTo;  // Hz
  double loudness;
};

// Appends to `out`, so calls in sequence make a word. The resonators start from rest in each call,
// but within a syllable they carry their ringing from the consonant into the vowel.
void Speak(std::vector<float>& out, const Syllable& s, int seed) {
  Resonator f1, f2, f3, hiss;
  f3.Tune(2600, 300);
  hiss.Tune(3500, 1800);
  double phase = 0;
  const int onset = s.onset == Onset::None ? 0 : Samples(s.onset == Onset::Plosive ? 0.05 : 0.07);
  const int vowel = Samples(s.seconds);
  for (int i = 0; i < onset + vowel; ++i) {
    // During the onset t stays 0, which holds the pitch at pitchFrom until the vowel begins.
    const double t = i < onset ? 0 : static_cast<double>(i - onset) / vowel;
    const double pitch = s.pitchFrom + (s.pitchTo - s.pitchFrom) * t;
    // The phase is summed step by step, in cycles, so that a moving pitch bends the wave without
    // jumps.
    phase += pitch / kRate;
    phase -= std::floor(phase);
    const double pulse = 1 - 2 * phase;  // sawtooth source, rich in harmonics
    const double breath = White(static_cast<int>(out.size()), seed);
    double v = 0;
    if (i < onset) {
      const double u = static_cast<double>(i) / onset;
      switch (s.onset) {
        case Onset::Plosive:  // closure, then a short burst
          // The first 70% of the 50 ms, 35 ms, is silence; the burst then starts at full strength
          // and falls to nothing at u = 1.
          v = u > 0.7 ? hiss.Step(breath) * 6 * (1 - u) / 0.3 : 0;
          break;
        case Onset::Nasal:
          f1.Tune(260, 90);
          f2.Tune(1100, 200);
          v = (f1.Step(pulse) + 0.3 * f2.Step(pulse)) * 0.5;
          break;
        case Onset::Voiced:
          f1.Tune(240, 100);
          v = f1.Step(pulse) * 0.4 + hiss.Step(breath) * 1.5;
          break;
        case Onset::Breath:
          // Noise through the vowel's own starting formants, swelling with u, leads straight into
          // the vowel.
          f1.Tune(s.f1From, 300);
          f2.Tune(s.f2From, 400);
          v = (f1.Step(breath) + f2.Step(breath)) * 1.5 * u;
          break;
        case Onset::None:
          break;
      }
    } else {
      f1.Tune(s.f1From + (s.f1To - s.f1From) * t, 80);
      f2.Tune(s.f2From + (s.f2To - s.f2From) * t, 110);
      // Rises over the first twelfth of the vowel and falls over the last sixth: for a vowel of
      // 0.36 s, 30 ms and 60 ms.
      const double envelope = std::min(1.0, t * 12) * std::min(1.0, (1 - t) * 6);
      v = (f1.Step(pulse) + 0.6 * f2.Step(pulse) + 0.25 * f3.Step(pulse)) * envelope;
    }
    out.push_back(static_cast<float>(v * s.loudness));
  }
}

}  // namespace

std::vector<float> RiverWater() {
  std::vector<float> s(Samples(4.0));
  double low = 0, lower = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = i / kRate;
    // Two one-pole low-pass filters in a row take the hiss off the noise; the swell below moves
    // between 0.2 and 1.
    low += (White(static_cast<int>(i), 201) - low) * 0.12;
    lower += (low - lower) * 0.3;
    const double swell = 0.6 + 0.4 * std::sin(2 * kPi * 0.4 * t) * std::sin(2 * kPi * 0.13 * t);
    s[i] = static_cast<float>(lower * swell);
  }
  for (int drop = 0; drop < 26; ++drop) {
    // Starts stay 0.05 s clear of the end, and a drop lasts 0.04 s, so the writes below stay
    // inside the buffer.
    const int start = static_cast<int>(noise::Hash(drop, 0, 202) * (s.size() - Samples(0.05)));
    const double frequency = 700 + noise::Hash(drop, 1, 202) * 1400;
    for (int i = 0; i < Samples(0.04); ++i) {
      const double t = i / kRate;
      // The squared time term makes the pitch climb, to nearly twice `frequency` by the end of the
      // drop.
      s[start + i] += static_cast<float>(0.12 * std::exp(-t * 90) *
                                         std::sin(2 * kPi * frequency * (1 + t * 12) * t));
    }
  }
  Finish(s, 0.3, 0.6);
  return s;
}

std::vector<float> CityBells() {
  std::vector<float> s(Samples(kCityBellsSeconds));
  // Pairs of a frequency ratio to the stroke's frequency and a strength.
  constexpr double kPartials[][2] = {{0.5, 0.5},  {1.0, 1.0},   {1.19, 0.6}, {1.5, 0.4},
                                     {2.0, 0.35}, {2.51, 0.25}, {3.0, 0.15}, {4.17, 0.1}};
  for (const BellStroke& strike : kCityBellStrokes) {
    for (int i = Samples(strike.At); i < static_cast<int>(s.size()); ++i) {
      const double t = i / kRate - strike.At;
      double v = 0;
      int n = 0;
      for (const auto& partial : kPartials) {
        // Higher partials die away sooner: the decay rate goes from 0.8 per second for the first
        // to 4.3 for the eighth.
        v += partial[1] * std::exp(-t * (0.8 + n++ * 0.5)) *
             std::sin(2 * kPi * strike.Frequency * partial[0] * t);
      }
      // A 3 ms ramp keeps the stroke from starting with a click, and adding lets earlier bells
      // ring on beneath it.
      s[i] += static_cast<float>(v * std::min(1.0, t / 0.003));
    }
  }
  Finish(s, 0.05, 0.7);
  return s;
}

std::vector<float> VolcanoRumble() {
  std::vector<float> s(Samples(4.0));
  double brown = 0, smooth = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = i / kRate;
    // The factor 0.995 lets the running sum leak, so it cannot wander off as a plain sum of noise
    // would.
    brown = brown * 0.995 + White(static_cast<int>(i), 211) * 0.05;
    smooth += (brown - smooth) * 0.02;
    const double swell = 0.35 + 0.65 * noise::Value(t * 3, 0.5, 212);
    s[i] = static_cast<float>(smooth * swell);
  }
  Finish(s, 0.5, 0.8);
  return s;
}

std::vector<float> ButtonClick() {
  std::vector<float> s(Samples(0.03));
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = i / kRate;
    s[i] = static_cast<float>(std::exp(-t * 260) * (0.7 * std::sin(2 * kPi * 1800 * t) +
                                                    0.3 * White(static_cast<int>(i), 221)));
  }
  Finish(s, 0.001, 0.5);
  return s;
}

std::vector<float> Pronunciation(Word word) {
  // Formants of the vowels used: a (700, 1200), e (530, 1850), i (280, 2250), u (310, 900).
  std::vector<Syllable> syllables;
  switch (word) {
    case Word::Danube:  // DAN-yoob
      syllables = {{Onset::Plosive, 700, 1200, 650, 1300, 0.22, 150, 132, 1.0},
                   {Onset::Nasal, 280, 2200, 310, 900, 0.30, 128, 100, 0.8},
                   {Onset::Plosive, 310, 900, 300, 850, 0.04, 100, 95, 0.3}};
      break;
    case Word::Vienna:  // vee-EN-a
      syllables = {{Onset::Voiced, 280, 2250, 300, 2150, 0.16, 120, 126, 0.7},
                   {Onset::None, 530, 1850, 520, 1800, 0.20, 152, 136, 1.0},
                   {Onset::Nasal, 700, 1200, 680, 1150, 0.26, 122, 96, 0.8}};
      break;
    case Word::Haydn:  // HIGH-dn
      syllables = {{Onset::Breath, 720, 1150, 300, 2200, 0.36, 146, 116, 1.0},
                   {Onset::Plosive, 260, 1100, 250, 1050, 0.20, 110, 90, 0.5}};
      break;
  }
  // The silence before and after the word is longer than the 10 ms fades of Finish, so they do not
  // touch the speech.
  std::vector<float> out(Samples(0.08), 0.0f);
  int seed = 230;
  for (const Syllable& syllable : syllables) Speak(out, syllable, seed++);
  out.resize(out.size() + Samples(0.12), 0.0f);
  Finish(out, 0.01, 0.8);
  return out;
}
