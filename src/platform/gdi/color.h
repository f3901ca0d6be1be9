// Colours: COLORREF values (0x00bbggrr), palette-relative colours (0x02bbggrr) and TColor.
#pragma once

#include <cstdint>

using COLORREF = std::uint32_t;

// Each component is cut to its low byte, so a value out of range wraps instead of spilling into
// its neighbour: 256 becomes 0. RGB(255, 128, 0) is 0x000080FF.
constexpr COLORREF RGB(int r, int g, int b) {
  return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr COLORREF PALETTERGB(int r, int g, int b) { return 0x02000000u | RGB(r, g, b); }
constexpr int GetRValue(COLORREF c) { return c & 0xFF; }
constexpr int GetGValue(COLORREF c) { return (c >> 8) & 0xFF; }
constexpr int GetBValue(COLORREF c) { return (c >> 16) & 0xFF; }

// Neither RGB nor PALETTERGB can produce this value, as their top byte is 0 or 2.
constexpr COLORREF CLR_INVALID = 0xFFFFFFFFu;

// Converts to and from COLORREF implicitly. The constants are only declared inside the class,
// because its type is incomplete there, and are defined below it.
class TColor {
 public:
  constexpr TColor() = default;
  constexpr TColor(COLORREF value) : Value(value) {}
  constexpr TColor(int r, int g, int b) : Value(RGB(r, g, b)) {}
  constexpr operator COLORREF() const { return Value; }
  constexpr int Red() const { return GetRValue(Value); }
  constexpr int Green() const { return GetGValue(Value); }
  constexpr int Blue() const { return GetBValue(Value); }
  // The colour with the flag bits removed: what a true-colour device shows for it.
  constexpr COLORREF Rgb() const { return Value & 0x00FFFFFFu; }
  constexpr bool IsPaletteRelative() const { return (Value & 0xFF000000u) == 0x02000000u; }

  static const TColor Black, White, LtRed, LtGray, Gray, LtBlue, LtGreen, LtYellow;
  // A window whose background colour is Transparent never erases its background.
  static const TColor Transparent;
  static const TColor None;

 private:
  // Flag bits are kept here, so RGB(1, 2, 3) and PALETTERGB(1, 2, 3) differ as values although
  // Rgb() gives the same for both.
  COLORREF Value = 0;
};

inline constexpr TColor TColor::Black{RGB(0, 0, 0)};
inline constexpr TColor TColor::White{RGB(255, 255, 255)};
inline constexpr TColor TColor::LtRed{RGB(255, 0, 0)};
inline constexpr TColor TColor::LtGray{RGB(192, 192, 192)};
inline constexpr TColor TColor::Gray{RGB(128, 128, 128)};
inline constexpr TColor TColor::LtBlue{RGB(0, 0, 255)};
inline constexpr TColor TColor::LtGreen{RGB(0, 255, 0)};
inline constexpr TColor TColor::LtYellow{RGB(255, 255, 0)};
// Rgb() of this and of None is 0, the same as Black, so code must recognise them by the whole
// value before removing the flag bits.
inline constexpr TColor TColor::Transparent{0xFE000000u};
inline constexpr TColor TColor::None{0xFF000000u};
