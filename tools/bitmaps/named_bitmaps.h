// Every named bitmap of the reference work: the buttons, the media frames and the dialog
// backgrounds, with the size that the windows' layouts need and what each one shows.
#pragma once

#include <span>
#include <vector>

#include "gdi/geometry.h"
#include "glyphs.h"
#include "labels.h"

namespace bitmaps {

// Where a button's glyph goes relative to its label.
enum class Arrangement { GlyphBeside, GlyphAbove };

struct ButtonArt {
  const char* Name;
  int Width;
  int Height;
  Glyph Picture;
  const char* Label;
  LabelFont Font;
  Arrangement Arrange;
};

// What fills a sunken well of a frame: the black of a display, the white of a text page, or
// the frame's own face.
enum class WellFill { Screen, Paper, Face };

struct Well {
  TRect Rect;  // the inside of the well: the bevel is drawn just outside it
  WellFill Fill;
};

enum class TextRole { Title, Label, Hint };

struct FrameText {
  TRect Rect;
  const char* Text;
  TextRole Role;
  bool RightAligned = false;
};

struct FrameArt {
  const char* Name;
  int Width;
  int Height;
  std::vector<Well> Wells;
  std::vector<FrameText> Texts;
};

std::span<const ButtonArt> NamedButtons();
std::span<const FrameArt> NamedFrames();

}  // namespace bitmaps
