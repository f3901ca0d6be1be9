#include "sys_color.h"

#include <array>

namespace {

// By index: scroll bar, desktop, active caption, inactive caption, menu, window, window frame,
// menu text, window text, caption text, active border, inactive border, application workspace,
// highlight, highlighted text, button face, button shadow, grey text, button text, inactive
// caption text, button highlight.
constexpr std::array<TColor, 21> kColors{{
    {192, 192, 192}, {0, 128, 128},   {0, 0, 128},     {128, 128, 128}, {192, 192, 192},
    {255, 255, 255}, {0, 0, 0},       {0, 0, 0},       {0, 0, 0},       {255, 255, 255},
    {192, 192, 192}, {192, 192, 192}, {128, 128, 128}, {0, 0, 128},     {255, 255, 255},
    {192, 192, 192}, {128, 128, 128}, {128, 128, 128}, {0, 0, 0},       {192, 192, 192},
    {255, 255, 255},
}};

}  // namespace

TColor GetAppSysColor(int index) {
  if (index < 0 || index >= static_cast<int>(kColors.size())) return TColor::Black;
  return kColors[static_cast<std::size_t>(index)];
}
