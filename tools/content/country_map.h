// Atlas maps of a country among its neighbours, drawn with cairo from the countries' outlines:
// the sea, the land of every country in view with its borders, the country itself stressed,
// its neighbours named, a marker at its centre, and its name and capital.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "canvas.h"
#include "pixels.h"

inline constexpr int kMapWidth = 480;
inline constexpr int kMapHeight = 360;

// The countries that maps are drawn of, with their outlines.
class MapWorld {
 public:
  // Adds a country: its outline's rings (outer rings and holes alike), each point's X its
  // longitude and Y its latitude, in degrees. Gives its index.
  std::size_t Add(std::string name, PointF centre, std::vector<std::vector<PointF>> rings);

  // The map of the country with that index, its neighbours (by index) named.
  Canvas Draw(std::size_t country, const std::vector<std::size_t>& neighbours,
              const std::string& capital) const;

  struct Bounds {
    double West = 1e9, East = -1e9, South = 1e9, North = -1e9;
  };

 private:
  struct Ring {
    std::vector<PointF> Points;
    Bounds Box;
  };
  struct Country {
    std::string Name;
    PointF Centre;
    std::vector<Ring> Rings;
  };

  std::vector<Country> Countries;
};
