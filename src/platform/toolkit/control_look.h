// The look that the controls and gadgets share: colours of a raised face and the bevel that
// makes a rectangle look raised (a button at rest) or sunken (a button held down).
#pragma once

#include "../gdi/dc.h"

namespace toolkit {

inline constexpr TColor kFaceColor = TColor::LtGray;
inline constexpr TColor kHighlightColor = TColor::White;
inline constexpr TColor kShadowColor = TColor::Gray;
inline constexpr TColor kFrameColor = TColor::Black;
inline constexpr TColor kDisabledTextColor = TColor::Gray;
inline constexpr TColor kSelectionColor{RGB(0, 0, 128)};
inline constexpr TColor kSelectionTextColor = TColor::White;

// A one-pixel frame just inside `rect`: `topLeft` along the top and left edges,
// `bottomRight` along the bottom and right ones.
void DrawFrame(TDC& dc, const TRect& rect, TColor topLeft, TColor bottomRight);
// Fills `rect` with the face colour inside a two-pixel bevel; returns the face left inside.
TRect DrawBevel(TDC& dc, const TRect& rect, bool sunken);
// The default text of controls without a font of their own.
const TFont& ControlFont();

}  // namespace toolkit
