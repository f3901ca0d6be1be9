/*
 * Holds the media icons as drawings made of letters and gives each letter its colour. The drawings
 * stand in a compile-time table, are checked there against the letter table, and are then copied
 * into the array that the header declares. Code that draws an icon reads the letter at Rows[y][x],
 * row first, and asks ArtColor for its colour; no colour means background. A new letter needs its
 * entry in the letter table before a drawing can use it, or the build stops.
 */
#include "icon_art.h"

namespace settings {

namespace {

struct ArtLetter {
  char Letter;
  TColor Color;
};

// Case matters: 'G' is a grey and 'g' a green, 'B' a blue and 'b' a brown. A second entry for a
// letter would have no effect, since ArtColor stops at the first match. '.' must stay out: with a
// colour it would count as one of the icon's own pixels instead of background.
constexpr std::array<ArtLetter, 14> kLetters{{
    {'K', {0, 0, 0}},
    {'W', {255, 255, 255}},
    {'D', {96, 96, 96}},
    {'G', {144, 144, 144}},
    {'N', {0, 0, 128}},
    {'S', {150, 200, 255}},
    {'Y', {255, 210, 0}},
    {'O', {210, 170, 80}},
    {'b', {120, 60, 10}},
    {'g', {40, 160, 40}},
    {'e', {0, 100, 0}},
    {'R', {210, 0, 0}},
    {'P', {255, 160, 160}},
    {'B', {0, 0, 255}},
}};

// The array type fixes the number of rows at 16, but a drawing with fewer strings would still
// compile, its remaining rows being empty views; their size of 0 fails the first test here. A row
// of 15 or 17 characters fails it too, so Rows[y][x] stays inside the row for every x from 0 to
// 15.
constexpr bool RowsAreWhole(const IconArt& art) {
  for (std::string_view row : art.Rows) {
    if (row.size() != kIconSize) return false;
    for (char c : row) {
      // '.' is accepted beforehand because the letter table has no entry for it. A mistyped 'k'
      // matches nothing and fails the drawing.
      bool known = c == '.';
      for (const ArtLetter& l : kLetters) known = known || l.Letter == c;
      if (!known) return false;
    }
  }
  return true;
}

}  // namespace

// The order is free except for the last entry: GetIcon takes position size() - 1 as the generic
// icon and passes the type codes of the others to strcmp, so a null code may stand only at the
// end. The size 13 is written here, in kIconArt below and in the header; a new type needs all
// three raised and its entry put before the last. If the entry is then forgotten, the array is
// filled up with empty rows, which the assertion rejects.
constexpr std::array<IconArt, 13> kArt{{
    // a page of text with a folded corner
    {"ART",
     false,
     {{
         "................",
         "..KKKKKKKKK.....",
         "..KWWWWWWWKK....",
         "..KWDDDDWWKWK...",
         "..KWWWWWWWKKKK..",
         "..KWDDDDDDDDWK..",
         "..KWWWWWWWWWWK..",
         "..KWDDDDDDDDWK..",
         "..KWWWWWWWWWWK..",
         "..KWDDDDDDDDWK..",
         "..KWWWWWWWWWWK..",
         "..KWDDDDDDWWWK..",
         "..KWWWWWWWWWWK..",
         "..KWWWWWWWWWWK..",
         "..KKKKKKKKKKKK..",
         "................",
     }}},
    // a closed book, its pages below
    {"FACT",
     false,
     {{
         "................",
         "..KKKKKKKKKKKK..",
         ".KNNNNNNNNNNNNK.",
         ".KNSNNNNNNNNNNK.",
         ".KNSNNYYYYYYNNK.",
         ".KNSNNNNNNNNNNK.",
         ".KNSNNYYYYYYNNK.",
         ".KNSNNNNNNNNNNK.",
         ".KNSNNNNNNNNNNK.",
         ".KNSNNNNNNNNNNK.",
         ".KNSNNNNNNNNNNK.",
         ".KNSNNNNNNNNNNK.",
         ".KKKKKKKKKKKKKK.",
         ".KNWWWWWWWWWWWK.",
         "..KKKKKKKKKKKKK.",
         "................",
     }}},
    // a framed landscape: sky, sun and hills
    {"PIC",
     false,
     {{
         "................",
         "bbbbbbbbbbbbbbbb",
         "bOOOOOOOOOOOOOOb",
         "bOSSSSSSSSSYYSOb",
         "bOSSSSSSSSYYYYOb",
         "bOSSSSSSSSSYYSOb",
         "bOSSSSgSSSSSSSOb",
         "bOSSSgggSSSSSSOb",
         "bOSSgggggSSSgSOb",
         "bOSgggggggSgggOb",
         "bOgggggggggggeOb",
         "bOeeeeeeeeeeeeOb",
         "bOOOOOOOOOOOOOOb",
         "bbbbbbbbbbbbbbbb",
         "................",
         "................",
     }}},
    // a flag on its pole
    {"FLAG",
     true,
     {{
         "KK..............",
         "KKKKKKKKKKKKKKK.",
         "KKNNNNNRRRRRRRK.",
         "KKNWNWNWWWWWWWK.",
         "KKNNNNNRRRRRRRK.",
         "KKNWNWNWWWWWWWK.",
         "KKNNNNNRRRRRRRK.",
         "KKWWWWWWWWWWWWK.",
         "KKRRRRRRRRRRRRK.",
         "KKKKKKKKKKKKKKK.",
         "KK..............",
         "KK..............",
         "KK..............",
         "KK..............",
         "KK..............",
         "KK..............",
     }}},
    // a film strip of three frames
    {"VID",
     false,
     {{
         "................",
         "................",
         "KKKKKKKKKKKKKKKK",
         "KWKKWKKWKKWKKWKK",
         "KKKKKKKKKKKKKKKK",
         "KSSSSKSSSSKSSSSK",
         "KSYSSKSSYSKSSSYK",
         "KSSSSKSSSSKSSSSK",
         "KgggSKSgggKgSggK",
         "KgggeKggggKggggK",
         "KKKKKKKKKKKKKKKK",
         "KWKKWKKWKKWKKWKK",
         "KKKKKKKKKKKKKKKK",
         "................",
         "................",
         "................",
     }}},
    // one film frame with a ball in flight
    {"ANIM",
     false,
     {{
         "KKKKKKKKKKKKKKKK",
         "KWKKWKKWKKWKKWKK",
         "KKKKKKKKKKKKKKKK",
         "KWWWWWWWWWWWWWWK",
         "KWWWWWWWWWRRRWWK",
         "KWWWGGWWWRRRRRWK",
         "KWWWWWWWWRRWRRWK",
         "KWGGWGGWWRRRRRWK",
         "KWWWWWWWWWRRRWWK",
         "KWWWWWWWWWWWWWWK",
         "KGGGGGGGGGGGGGGK",
         "KKKKKKKKKKKKKKKK",
         "KWKKWKKWKKWKKWKK",
         "KKKKKKKKKKKKKKKK",
         "................",
         "................",
     }}},
    // a stack of slides, the front one showing a picture
    {"SLDS",
     false,
     {{
         "................",
         "......KKKKKKKKKK",
         "......KGGGGGGGGK",
         "...KKKKKKKKKKGGK",
         "...KGGGGGGGGKGGK",
         "KKKKKKKKKKGGKGGK",
         "KWWWWWWWWKGGKGGK",
         "KWSSSSSYWKGGKGGK",
         "KWSSSSSSWKGGKKKK",
         "KWSSgSSSWKGGK...",
         "KWSgggSgWKKKKK..",
         "KWggggggWK......",
         "KWWWWWWWWK......",
         "KKKKKKKKKK......",
         "................",
         "................",
     }}},
    // a loudspeaker with sound waves
    {"AUD",
     true,
     {{
         "................",
         "................",
         "......K....K....",
         ".....KK.....K...",
         "....KGK..K...K..",
         "KKKKGGK...K..K..",
         "KGGGGGK...K...K.",
         "KGGGGGK...K...K.",
         "KGGGGGK...K...K.",
         "KKKKGGK...K..K..",
         "....KGK..K...K..",
         ".....KK.....K...",
         "......K....K....",
         "................",
         "................",
         "................",
     }}},
    // two beamed notes
    {"MIDI",
     true,
     {{
         "................",
         ".....KKKKKKKKKK.",
         ".....KKKKKKKKKK.",
         ".....K........K.",
         ".....K........K.",
         ".....K........K.",
         ".....K........K.",
         ".....K........K.",
         ".....K........K.",
         "..KKKK.....KKKK.",
         ".KKKKK....KKKKK.",
         ".KKKKK....KKKKK.",
         "..KKK......KKK..",
         "................",
         "................",
         "................",
     }}},
    // a folded map with a route
    {"ATLS",
     false,
     {{
         "................",
         ".KKKKKKKKKKKKKK.",
         ".KSSSSKggggKSSK.",
         ".KSSSgKgggSKSSK.",
         ".KSSggKggSSKSgK.",
         ".KSgggKgSSSKggK.",
         ".KggRRKRSSSKggK.",
         ".KggSgKRRSSKgRK.",
         ".KgSSgKSRRRKRRK.",
         ".KSSSgKSSSgKggK.",
         ".KSSggKSSggKggK.",
         ".KSgggKSgggKgSK.",
         ".KKKKKKKKKKKKKK.",
         "................",
         "................",
         "................",
     }}},
    // a clock face
    {"EVNT",
     false,
     {{
         "................",
         ".....KKKKKK.....",
         "...KKWWKWWWKK...",
         "..KWWWWKWWWWWK..",
         "..KWWWWKWWWWWK..",
         ".KWWWWWKWWWWWWK.",
         ".KKWWWWKWWWWWKK.",
         ".KWWWWWKKKKKWWK.",
         ".KWWWWWWWWWWWWK.",
         ".KWWWWWWWWWWWWK.",
         "..KWWWWWWWWWWK..",
         "..KWWWWWKWWWWK..",
         "...KKWWWWWWKK...",
         ".....KKKKKK.....",
         "................",
         "................",
     }}},
    // a speaking mouth
    {"BITE",
     true,
     {{
         "................",
         "................",
         "................",
         "...........K....",
         "..RRRRRR....K...",
         ".RRRRRRRR.K..K..",
         "RRWWWWWWRR.K.K..",
         "RKKKKKKKKR.K.K..",
         "RRWWWWWWRR.K.K..",
         ".RRRRRRRR.K..K..",
         "..RRRRRR....K...",
         "...........K....",
         "................",
         "................",
         "................",
         "................",
     }}},
    // anything else: a box with a question mark
    {nullptr,
     false,
     {{
         "................",
         "..KKKKKKKKKKKK..",
         "..KWWWWWWWWWWK..",
         "..KWWWKKKKWWWK..",
         "..KWWKKWWKKWWK..",
         "..KWWWWWWKKWWK..",
         "..KWWWWWKKWWWK..",
         "..KWWWWKKWWWWK..",
         "..KWWWWKKWWWWK..",
         "..KWWWWWWWWWWK..",
         "..KWWWWKKWWWWK..",
         "..KWWWWKKWWWWK..",
         "..KWWWWWWWWWWK..",
         "..KKKKKKKKKKKK..",
         "................",
         "................",
     }}},
}};

// The lambda is called on the spot, since a loop cannot stand in static_assert by itself. One bad
// row in any drawing stops the build, so code that reads the table at run time need not check
// lengths or letters.
static_assert(
    [] {
      for (const IconArt& art : kArt) {
        if (!RowsAreWhole(art)) return false;
      }
      return true;
    }(),
    "every icon row has 16 known letters");

// The extern declaration in the header gives this array external linkage in spite of const. Its
// initialiser is a constant, so the icons are ready before any start-up code that runs in other
// files. The copied views point at string literals, which last as long as the program.
const std::array<IconArt, 13> kIconArt = kArt;

// 'O' gives {210, 170, 80}; '.' runs through the table and gives nullopt. An unknown letter would
// do the same and pass for background, which is why the assertion above keeps such letters out of
// the drawings.
std::optional<TColor> ArtColor(char letter) {
  for (const ArtLetter& l : kLetters) {
    if (l.Letter == letter) return l.Color;
  }
  return std::nullopt;
}

}  // namespace settings
