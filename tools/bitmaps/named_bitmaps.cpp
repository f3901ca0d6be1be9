#include "named_bitmaps.h"

namespace bitmaps {
namespace {

using enum Glyph;
constexpr LabelFont Small = LabelFont::Small;
constexpr LabelFont Narrow = LabelFont::Narrow;
constexpr LabelFont Button = LabelFont::Button;
constexpr LabelFont Bold = LabelFont::Bold;
constexpr Arrangement Beside = Arrangement::GlyphBeside;
constexpr Arrangement Above = Arrangement::GlyphAbove;

// Sizes follow from where the windows place the buttons: the six media buttons stand side by
// side below the 248-pixel main article (6 x 40) in the 48 pixels under it; the page buttons are
// 24 high so that the default article layout leaves 4 pixels to the text; the buttons along the
// foot of the main article (page down at x 0, related at 68, caption at 160) end at y 284.
constexpr ButtonArt kButtons[] = {
    // The media bar.
    {"04i01.bmp", 40, 44, Film, "Video", Narrow, Above},
    {"04i02.bmp", 40, 44, Speaker, "Sound", Narrow, Above},
    {"04i03.bmp", 40, 44, Picture, "Picture", Narrow, Above},
    {"04i04.bmp", 40, 44, Map, "Atlas", Narrow, Above},
    {"04i06.bmp", 40, 44, Info, "Fact", Narrow, Above},
    {"04i07.bmp", 40, 44, Timeline, "Timeline", Narrow, Above},
    // The main article.
    {"04i05.bmp", 48, 28, Speech, "Say", Bold, Beside},
    {"04i08.bmp", 88, 32, Pages, "Related", Bold, Beside},
    {"04i09.bmp", 84, 32, PictureFact, "Caption", Bold, Beside},
    {"04imvfx.bmp", 84, 32, FilmFact, "Caption", Bold, Beside},
    {"04isndfx.bmp", 84, 32, NoteFact, "Caption", Bold, Beside},
    // Play and stop in the video and sound frames, 48 pixels apart.
    {"04i11.bmp", 46, 30, Play, "Play", Button, Beside},
    {"04i12.bmp", 46, 30, Stop, "Stop", Button, Beside},
    // The timeline and its go-to-year dialog.
    {"04i14.bmp", 64, 32, Globe, "World", Bold, Beside},
    {"04i15.bmp", 64, 32, Flag, "US", Bold, Beside},
    {"04i16.bmp", 150, 32, Calendar, "Go to year", Bold, Beside},
    {"04i17.bmp", 120, 32, Plus, "AD / CE", Bold, Beside},
    {"04i18.bmp", 120, 32, Minus, "BC / BCE", Bold, Beside},
    // Article pages, dialogs and the caption window.
    {"00i07.bmp", 64, 24, Up, "Up", Bold, Beside},
    {"00i08.bmp", 64, 24, Down, "Down", Bold, Beside},
    {"00i09.bmp", 96, 32, Check, "OK", Bold, Beside},
    {"00i10.bmp", 96, 32, Cross, "Cancel", Bold, Beside},
    {"00i11.bmp", 50, 22, Cross, "Close", Button, Beside},
    {"00i16.bmp", 76, 56, Page, "Article", Button, Above},
    {"00i17.bmp", 76, 56, Picture, "Media", Button, Above},
    {"04o04u.bmp", 60, 20, Up, "Up", Bold, Beside},
    {"04o04d.bmp", 60, 16, Down, "Down", Small, Beside},
};

constexpr WellFill Screen = WellFill::Screen;
constexpr WellFill Paper = WellFill::Paper;
constexpr WellFill Face = WellFill::Face;
constexpr TextRole Title = TextRole::Title;
constexpr TextRole Label = TextRole::Label;
constexpr TextRole Hint = TextRole::Hint;

// The media frames are 338 x 328 (the timeline fills its frame; the enlarged layout grows the
// frame to 586 x 330); the fact frame reaches 16 pixels higher. Wells sit around the display
// rectangles and text areas that the windows inside use.
const std::vector<FrameArt>& Frames() {
  static const std::vector<FrameArt> frames = {
      {"04o01M.bmp", 338, 328, {{{10, 10, 328, 318}, Face}}, {}},
      {"04o05.bmp",
       338,
       328,
       {{{10, 10, 328, 278}, Face}},
       {{{14, 288, 200, 318}, "Sound", Title}}},
      // The fact window's paper runs on to the foot of the frame: a fact with a picture above it
      // moves down to y 100 and reaches the foot, one without ends at y 308 above more paper.
      {"04o06.bmp", 338, 344, {{{40, 72, 270, 344}, Paper}}, {{{12, 14, 326, 56}, "Fact", Title}}},
      {"04o07.bmp",
       338,
       328,
       {{{11, 30, 331, 270}, Screen}},
       {{{12, 7, 326, 27}, "Animation", Title}}},
      {"04o08.bmp",
       338,
       328,
       {{{11, 46, 331, 246}, Screen}},
       {{{12, 12, 326, 40}, "Slide show", Title}}},
      {"04o09.bmp",
       338,
       328,
       {{{93, 61, 253, 181}, Screen}},
       {{{12, 20, 326, 50}, "Video", Title}}},
      {"04o10.bmp",
       338,
       328,
       {{{22, 71, 330, 248}, Paper}},
       {{{12, 12, 326, 46}, "Timeline", Title}}},
      // The caption window: text at (15, 27, 255, 81), the close button at (216, 81).
      {"04o04.bmp",
       272,
       110,
       {{{15, 27, 255, 81}, Paper}},
       {{{70, 4, 262, 24}, "Caption and credit", Label}}},
      // The go-to-year dialog: year field at (75, 102), 250 x 20; era buttons at (82, 141) and
      // (73, 190); cancel at (255, 175).
      {"04o03.BMP",
       400,
       250,
       {{{75, 102, 325, 122}, Paper}},
       {{{12, 12, 388, 44}, "Go to year", Title},
        {{20, 66, 388, 90}, "Type a year, choose its era, then press Enter.", Hint},
        {{12, 100, 68, 124}, "Year:", Label, true},
        {{12, 145, 74, 169}, "Era:", Label, true}}},
      // The copy dialog: the choice bar at (61, 106); OK at (274, 125), cancel at (262, 183).
      {"00o05.bmp",
       400,
       240,
       {},
       {{{12, 12, 388, 44}, "Copy", Title}, {{61, 76, 388, 100}, "Choose what to copy:", Label}}},
      // The print dialog: name field at (160, 46), 190 x 16; choices at (61, 118) and
      // (141, 118); OK at (273, 137), cancel at (263, 195).
      {"00o06.bmp",
       400,
       250,
       {{{160, 46, 350, 62}, Paper}},
       {{{12, 8, 388, 38}, "Print", Title},
        {{20, 42, 154, 66}, "Your name:", Label, true},
        {{61, 90, 388, 112}, "Choose what to print:", Label}}},
  };
  return frames;
}

}  // namespace

std::span<const ButtonArt> NamedButtons() { return kButtons; }
std::span<const FrameArt> NamedFrames() { return Frames(); }

}  // namespace bitmaps
