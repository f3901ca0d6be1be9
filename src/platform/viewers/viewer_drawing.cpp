#include "viewer_drawing.h"

#include <algorithm>

namespace viewers {

TRect FitInto(const TSize& image, const TRect& area) {
  if (image.cx <= 0 || image.cy <= 0 || area.IsEmpty()) return {};
  int w = area.Width();
  int h = static_cast<int>(static_cast<long long>(image.cy) * w / image.cx);
  if (h > area.Height()) {
    h = area.Height();
    w = static_cast<int>(static_cast<long long>(image.cx) * h / image.cy);
  }
  const int x = area.left + (area.Width() - w) / 2;
  const int y = area.top + (area.Height() - h) / 2;
  return {x, y, x + std::max(w, 1), y + std::max(h, 1)};
}

const TFont& TextFont() {
  static const TFont font("MS Sans Serif", -12);
  return font;
}

const TFont& TitleFont() {
  static const TFont font("MS Sans Serif", -14, 0, 0, 0, FW_BOLD);
  return font;
}

void DrawNotice(TDC& dc, const TRect& area, const std::string& text, TColor ink) {
  constexpr int kMargin = 8;
  const TRect inside(area.left + kMargin, area.top, area.right - kMargin, area.bottom);
  dc.SelectObject(TextFont());
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(ink);
  TRect measured = inside;
  const int height =
      dc.DrawText(text.c_str(), -1, measured, DT_CENTER | DT_WORDBREAK | DT_CALCRECT);
  const int top = inside.top + std::max(0, (inside.Height() - height) / 2);
  dc.DrawText(text.c_str(), -1, TRect(inside.left, top, inside.right, inside.bottom),
              DT_CENTER | DT_WORDBREAK);
  dc.RestoreFont();
}

void DrawStatusStrip(TDC& dc, const TRect& area, const std::string& left,
                     const std::string& right) {
  const TRect strip(area.left, area.bottom - kStatusStripHeight, area.right, area.bottom);
  dc.FillRect(strip, TBrush(TColor(24, 24, 28)));
  dc.SelectObject(TextFont());
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(TColor(240, 240, 240));
  const TRect inside(strip.left + 4, strip.top, strip.right - 4, strip.bottom);
  dc.DrawText(left.c_str(), -1, inside, DT_LEFT | DT_SINGLELINE | DT_VCENTER);
  dc.DrawText(right.c_str(), -1, inside, DT_RIGHT | DT_SINGLELINE | DT_VCENTER);
  dc.RestoreFont();
}

}  // namespace viewers
