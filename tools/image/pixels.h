// The colour of a pixel and a point between pixels, shared by every picture the tools draw.
#pragma once

#include <cstdint>

struct Rgb {
  std::uint8_t R = 0;
  std::uint8_t G = 0;
  std::uint8_t B = 0;
  constexpr bool operator==(const Rgb&) const = default;
};

// A point in pixel coordinates: (0, 0) is the top left corner of the top left pixel, whose
// centre is (0.5, 0.5).
struct PointF {
  double X = 0;
  double Y = 0;
};
