// Deterministic noise for textures and coastlines: the same arguments give the same values
// on every machine, so the built content never changes between builds.
#pragma once

#include <cmath>
#include <cstdint>

namespace noise {

// A value in [0, 1) for a lattice point.
inline double Hash(int x, int y, int seed) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                    static_cast<std::uint32_t>(y) * 668265263u +
                    static_cast<std::uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return (h & 0xFFFFFFu) / static_cast<double>(0x1000000);
}

// Smooth noise in [0, 1): lattice values blended with a smoothstep.
inline double Value(double x, double y, int seed) {
  const double fx = std::floor(x);
  const double fy = std::floor(y);
  const int ix = static_cast<int>(fx);
  const int iy = static_cast<int>(fy);
  const double tx = x - fx;
  const double ty = y - fy;
  const double sx = tx * tx * (3 - 2 * tx);
  const double sy = ty * ty * (3 - 2 * ty);
  const double top = Hash(ix, iy, seed) + (Hash(ix + 1, iy, seed) - Hash(ix, iy, seed)) * sx;
  const double bottom =
      Hash(ix, iy + 1, seed) + (Hash(ix + 1, iy + 1, seed) - Hash(ix, iy + 1, seed)) * sx;
  return top + (bottom - top) * sy;
}

// Octaves of Value noise, each at twice the frequency and half the weight; in [0, 1).
inline double Fractal(double x, double y, int seed, int octaves) {
  double sum = 0;
  double weight = 0.5;
  double total = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += Value(x, y, seed + i * 101) * weight;
    total += weight;
    x *= 2;
    y *= 2;
    weight /= 2;
  }
  return sum / total;
}

}  // namespace noise
