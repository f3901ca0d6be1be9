/*
 * Cuts the piece into segments of constant tempo, each holding its start in ticks and in seconds,
 * so that both conversions are a binary search and one linear step.
 */
#include "midi_tempo_map.h"

#include <algorithm>

namespace viewers {

TempoMap::TempoMap(std::uint32_t ticksPerQuarter, std::vector<TempoChange> changes) {
  std::stable_sort(changes.begin(), changes.end(),
                   [](const TempoChange& a, const TempoChange& b) { return a.Tick < b.Tick; });
  const double quarter = 1e6 * ticksPerQuarter;
  Segments.push_back({0, 0.0, TempoChange().MicrosecondsPerQuarter / quarter});
  for (const TempoChange& change : changes) {
    const Segment& last = Segments.back();
    const double start = last.Start + (change.Tick - last.Tick) * last.SecondsPerTick;
    // A change at the last segment's tick replaces it, so the last one given there holds, and one
    // at tick 0 replaces the default tempo.
    if (change.Tick == last.Tick) Segments.pop_back();
    Segments.push_back({change.Tick, start, change.MicrosecondsPerQuarter / quarter});
  }
}

double TempoMap::Seconds(std::uint64_t tick) const {
  const auto after = std::upper_bound(Segments.begin(), Segments.end(), tick,
                                      [](std::uint64_t t, const Segment& s) { return t < s.Tick; });
  const Segment& s = *std::prev(after);
  return s.Start + (tick - s.Tick) * s.SecondsPerTick;
}

std::uint64_t TempoMap::Tick(double seconds) const {
  const auto after = std::upper_bound(Segments.begin(), Segments.end(), seconds,
                                      [](double at, const Segment& s) { return at < s.Start; });
  const Segment& s = after == Segments.begin() ? Segments.front() : *std::prev(after);
  const double ticks = std::max(0.0, seconds - s.Start) / s.SecondsPerTick;
  // The small addition keeps a quotient such as 479.9999999999 from being cut down to 479 instead
  // of 480.
  return s.Tick + static_cast<std::uint64_t>(ticks + 1e-9);
}

}  // namespace viewers
