/*
 * Turns a cursor picture typed as rows of characters into the pixel list of a win::Cursor. Each
 * character goes through PixelOf, row by row from the top and left to right, so the position in
 * the list follows from row and column. A wrong character or row length ends in a std::logic_error
 * instead of a skewed picture.
 */
#include "hotword_cursor.h"

#include <array>
#include <stdexcept>

namespace bitmaps {
namespace {

// '#' black, 'o' white, '.' clear. The tip of the arrow is the hot spot.
constexpr std::array<const char*, 32> kArt = {
    "###########.....................",  //  0
    "#oooooooo#......................",  //  1
    "#ooooooo#.......................",  //  2
    "#oooooo#........................",  //  3
    "#ooooo#.........................",  //  4
    "#oooooo#........................",  //  5
    "#ooo#ooo#.......................",  //  6
    "#oo#.#ooo#......................",  //  7
    "#o#...#ooo#.....................",  //  8
    "##.....#ooo#....................",  //  9
    "#.......#ooo#...................",  // 10
    ".........#ooo#..................",  // 11
    "..........#ooo#.................",  // 12
    "...........#o#..................",  // 13
    "............#...................",  // 14
    "................................",  // 15
    "................................",  // 16
    "................................",  // 17
    ".............######....######...",  // 18
    "............#oooooo####oooooo#..",  // 19
    "...........#oooooooo##oooooooo#.",  // 20
    "...........#o####ooo##ooo####o#.",  // 21
    "...........#oooooooo##oooooooo#.",  // 22
    "...........#o#####oo##oo#####o#.",  // 23
    "...........#oooooooo##oooooooo#.",  // 24
    "...........#o####ooo##ooo####o#.",  // 25
    "...........#oooooooo##oooooooo#.",  // 26
    "...........#o#####oo##oo#####o#.",  // 27
    "...........#oooooooo##oooooooo#.",  // 28
    "...........#oooooooo##oooooooo#.",  // 29
    "............#oooooo####oooooo#..",  // 30
    ".............######....######...",  // 31
};

// The throw stands after the switch and not in a default case; it is reached by any character
// other than the three, a blank for instance.
win::Cursor::Pixel PixelOf(char c) {
  switch (c) {
    case '#':
      return win::Cursor::Black;
    case 'o':
      return win::Cursor::White;
    case '.':
      return win::Cursor::Clear;
  }
  throw std::logic_error("unknown cursor art character");
}

}  // namespace

// The height comes from the number of rows, while the width is fixed and checked against each row.
// For the 32 rows here the list ends up with 32 x 32 = 1024 pixels.
win::Cursor HotwordCursor() {
  win::Cursor cursor;
  cursor.Name = "HOTWORD_CUR";
  cursor.Width = 32;
  cursor.Height = static_cast<int>(kArt.size());
  // The tip is the first character of the first row, so moving the arrow within the art means
  // changing this too.
  cursor.HotSpot = {0, 0};
  for (const char* row : kArt) {
    const std::string line(row);
    if (static_cast<int>(line.size()) != cursor.Width)
      throw std::logic_error("cursor art row of the wrong width");
    for (char c : line) cursor.Pixels.push_back(PixelOf(c));
  }
  return cursor;
}

}  // namespace bitmaps
