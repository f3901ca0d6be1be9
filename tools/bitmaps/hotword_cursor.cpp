#include "hotword_cursor.h"

#include <array>
#include <stdexcept>

namespace bitmaps {
namespace {

// '#' black, 'o' white, '.' clear.
constexpr std::array<const char*, 32> kArt = {
    "#...............................",  //  0
    "##..............................",  //  1
    "#o#.............................",  //  2
    "#oo#............................",  //  3
    "#ooo#...........................",  //  4
    "#oooo#..........................",  //  5
    "#ooooo#.........................",  //  6
    "#oooooo#........................",  //  7
    "#ooooooo#.......................",  //  8
    "#oooooooo#......................",  //  9
    "#ooooo#####.....................",  // 10
    "#oo#oo#.........................",  // 11
    "#o#.#oo#........................",  // 12
    "##..#oo#........................",  // 13
    "#....#oo#.......................",  // 14
    ".....#oo#.......................",  // 15
    "......##........................",  // 16
    "................................",  // 17
    "...........####......####.......",  // 18
    ".........##oooo##..##oooo##.....",  // 19
    "........#oooooooo##oooooooo#....",  // 20
    "........#o###oooo#oooo###oo#....",  // 21
    "........#oooooooo#oooooooo.#....",  // 22
    "........#o####ooo#ooo####o.#....",  // 23
    "........#oooooooo#oooooooo.#....",  // 24
    "........#o###oooo#oooo###o.#....",  // 25
    "........#oooooooo#oooooooo.#....",  // 26
    "........#o####ooo#ooo####o.#....",  // 27
    "........#oooooooo#oooooooo.#....",  // 28
    "........#ooo####o#o####ooo.#....",  // 29
    "........####....###....#####....",  // 30
    "................................",  // 31
};

CursorImage::Pixel PixelOf(char c) {
  switch (c) {
    case '#':
      return CursorImage::Black;
    case 'o':
      return CursorImage::White;
    case '.':
      return CursorImage::Clear;
  }
  throw std::logic_error("unknown cursor art character");
}

}  // namespace

CursorImage HotwordCursor() {
  CursorImage cursor;
  cursor.Name = "HOTWORD_CUR";
  cursor.Width = 32;
  cursor.Height = static_cast<int>(kArt.size());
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
