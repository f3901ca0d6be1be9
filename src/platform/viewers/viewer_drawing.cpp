/*
 * Holds the layout and drawing shared by the viewers: fitting a picture, notices, the status
 * strip, the progress bar and playing times. The strip lies along the bottom of an area and the
 * bar directly above it, both placed from the same height constants. Drawing the bar and reading a
 * click on it go through one groove, so the two agree.
 */
#include "viewer_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

namespace viewers {

// Tries the full width first and falls back to the full height. A 640x480 image in 300x300 becomes
// 300x225, 37 down; in 400x150 the height of 300 is too much, so it becomes 200x150, 100 across.
// The products are taken in long long so that large sizes do not overflow. A very thin image keeps
// at least one pixel each way, and an empty image or area gives an empty rectangle.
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

namespace {

// The words of `text` that are paths too wide for `width` ("video/tram/frame00.bmp") shortened
// to the end that fits after an ellipsis ("…/frame00.bmp"; at least the file name), so that a
// line break, which comes only at blanks, cuts no name.
std::string FittedPaths(const TDC& dc, const std::string& text, int width) {
  const auto wide = [&](const std::string& word) {
    return dc.GetTextExtent(word.c_str(), static_cast<int>(word.size())).cx > width;
  };
  std::string fitted;
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find(' ', start), text.size());
    std::string word = text.substr(start, end - start);
    // Cuts at one slash after another from the left, so the longest tail that fits wins:
    // "video/tram/frame00.bmp" is tried as "…/tram/frame00.bmp", then as "…/frame00.bmp". The last
    // one is taken even when it is too wide.
    for (std::size_t slash = word.find('/'); slash != std::string::npos && wide(word);
         slash = word.find('/', slash + 1)) {
      if (std::string tail = "\u2026" + word.substr(slash);
          !wide(tail) || word.find('/', slash + 1) == std::string::npos) {
        word = std::move(tail);
      }
    }
    fitted += word;
    if (end < text.size()) fitted += ' ';
    start = end + 1;
  }
  return fitted;
}

}  // namespace

void DrawNotice(TDC& dc, const TRect& area, const std::string& shown, TColor ink) {
  constexpr int kMargin = 8;
  const TRect inside(area.left + kMargin, area.top, area.right - kMargin, area.bottom);
  dc.SelectObject(TextFont());
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(ink);
  const std::string text = FittedPaths(dc, shown, inside.Width());
  TRect measured = inside;
  // Measured first, because DT_VCENTER works for single lines only. Text taller than the area
  // starts at its top, so the beginning stays readable.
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

TRect ProgressBarArea(const TRect& area) {
  const int bottom = area.bottom - kStatusStripHeight;
  return {area.left, bottom - kProgressBarHeight, area.right, bottom};
}

namespace {

// The groove of the bar that the playing position moves along.
TRect ProgressTrack(const TRect& bar) {
  return {bar.left + 4, bar.top + 2, bar.right - 4, bar.bottom - 2};
}

}  // namespace

void DrawProgressBar(TDC& dc, const TRect& bar, double done) {
  dc.FillRect(bar, TBrush(TColor(24, 24, 28)));
  const TRect track = ProgressTrack(bar);
  if (track.IsEmpty()) return;
  dc.FillRect(track, TBrush(TColor(90, 90, 96)));
  // Rounded to the nearest pixel: 0.333 of a groove 200 wide reaches 67.
  const int reach = static_cast<int>(std::clamp(done, 0.0, 1.0) * track.Width() + 0.5);
  dc.FillRect(TRect(track.left, track.top, track.left + reach, track.bottom),
              TBrush(TColor(255, 167, 38)));
}

// The reverse of DrawProgressBar(). For a bar from 0 to 208 the groove runs from 4 to 204, so x =
// 104 gives 0.5; a click on the margin beside it counts as the very start or end.
double ProgressAt(const TRect& bar, int x) {
  const TRect track = ProgressTrack(bar);
  if (track.Width() <= 0) return 0;
  return std::clamp(static_cast<double>(x - track.left) / track.Width(), 0.0, 1.0);
}

std::string PlayingTime(double seconds) {
  // Rounded to tenths once, before the parts are split off, so that they carry over together:
  // 59.96 gives 600 tenths and "1:00.0", and 75.26 gives 753 and "1:15.3".
  const long tenths = std::lround(std::max(0.0, seconds) * 10);
  char text[32];
  std::snprintf(text, sizeof text, "%ld:%02ld.%ld", tenths / 600, tenths / 10 % 60, tenths % 10);
  return text;
}

std::string PlayingTimes(double elapsed, double total) {
  // The elapsed time is held to the total, so the first figure does not pass the second.
  return PlayingTime(std::min(elapsed, total)) + " / " + PlayingTime(total);
}

}  // namespace viewers
