// A MIDI file's tempo map: from ticks to seconds through every tempo change.
#pragma once

#include <cstdint>
#include <vector>

namespace viewers {

struct TempoChange {
  std::uint64_t Tick = 0;
  std::uint32_t MicrosecondsPerQuarter = 500000;
};

class TempoMap {
 public:
  // The standard's tempo (120 quarters a minute) holds until the first change; changes at one
  // tick take effect in the order given.
  TempoMap(std::uint32_t ticksPerQuarter, std::vector<TempoChange> changes);

  // Seconds from the beginning to `tick`.
  double Seconds(std::uint64_t tick) const;
  // The tick at `seconds` from the beginning (the last one at or before it).
  std::uint64_t Tick(double seconds) const;

 private:
  struct Segment {
    std::uint64_t Tick;
    double Start;           // seconds at Tick
    double SecondsPerTick;  // until the next segment
  };
  std::vector<Segment> Segments;  // by tick, the first at tick 0
};

}  // namespace viewers
