// TDC: drawing on a device context (the screen, a window's client area, a memory bitmap).
// Coordinates are logical (the device context's origin is added) and nothing is drawn outside
// its clip region. Objects selected into it are remembered so that Restore... puts the
// originals back; the destructor restores them all.
#pragma once

#include <cstdint>
#include <optional>

#include "bitmap.h"
#include "brush.h"
#include "color.h"
#include "device_context.h"
#include "dib.h"
#include "font.h"
#include "geometry.h"
#include "hdc.h"
#include "palette.h"
#include "rop.h"

// Background modes.
constexpr int TRANSPARENT = gdi::kTransparentMode;
constexpr int OPAQUE = gdi::kOpaqueMode;

// ExtTextOut options.
constexpr std::uint16_t ETO_OPAQUE = 0x0002;   // fill the rectangle with the background colour
constexpr std::uint16_t ETO_CLIPPED = 0x0004;  // clip the text to the rectangle

// DrawText formats.
constexpr std::uint16_t DT_TOP = 0x0000;
constexpr std::uint16_t DT_LEFT = 0x0000;
constexpr std::uint16_t DT_CENTER = 0x0001;
constexpr std::uint16_t DT_RIGHT = 0x0002;
constexpr std::uint16_t DT_VCENTER = 0x0004;  // single lines only
constexpr std::uint16_t DT_BOTTOM = 0x0008;   // single lines only
constexpr std::uint16_t DT_WORDBREAK = 0x0010;
constexpr std::uint16_t DT_SINGLELINE = 0x0020;
constexpr std::uint16_t DT_NOCLIP = 0x0100;
constexpr std::uint16_t DT_EXTERNALLEADING = 0x0200;
constexpr std::uint16_t DT_CALCRECT = 0x0400;
constexpr std::uint16_t DT_NOPREFIX = 0x0800;

class TDC {
 public:
  // Draws on `hdc`, which stays the caller's.
  explicit TDC(HDC hdc);
  virtual ~TDC();
  TDC(const TDC&) = delete;
  TDC& operator=(const TDC&) = delete;

  HDC GetHDC() const { return Handle; }
  operator HDC() const { return Handle; }

  // Selection. The first selection of each kind remembers what was selected before.
  void SelectObject(const TFont& font);
  // A font by handle (as WM_SETFONT carries it); a handle of no live font changes nothing.
  bool SelectObject(HFONT font);
  void SelectObject(const TBrush& brush);
  // Memory device contexts only: drawing and blits from here on use the bitmap's pixels.
  bool SelectObject(const TBitmap& bitmap);
  void SelectObject(const TPalette& palette, bool forceBackground = false);
  void RestoreFont();
  void RestoreBrush();
  void RestoreBitmap();
  void RestorePalette();
  void RestoreObjects();
  // The number of entries of the selected palette (0 without one).
  int RealizePalette();

  TColor SetTextColor(TColor color);  // each setter returns the previous value
  TColor GetTextColor() const;
  TColor SetBkColor(TColor color);
  TColor GetBkColor() const;
  int SetBkMode(int mode);  // TRANSPARENT or OPAQUE; other values are ignored
  int GetBkMode() const;

  // Text with its cell's top-left corner at (x, y). In OPAQUE mode the cells are filled with
  // the background colour first. count < 0: up to the terminating zero.
  bool ExtTextOut(int x, int y, std::uint16_t options, const TRect* rect, const char* text,
                  int count);
  bool TextOut(int x, int y, const char* text, int count = -1);
  // Text laid out in `rect`; returns the height of the text. With DT_CALCRECT nothing is
  // drawn, and the second form sets `rect` to the text's extent.
  int DrawText(const char* text, int count, const TRect& rect, std::uint16_t format = 0);
  int DrawText(const char* text, int count, TRect& rect, std::uint16_t format = 0);
  TSize GetTextExtent(const char* text, int count) const;
  bool GetTextExtentPoint(const char* text, int count, TSize& size) const;
  bool GetTextMetrics(TEXTMETRIC& metrics) const;

  bool FillRect(const TRect& rect, const TBrush& brush);
  // A raster operation of the selected brush with the destination.
  bool PatBlt(int x, int y, int w, int h, std::uint32_t rop = PATCOPY);
  bool PatBlt(const TRect& rect, std::uint32_t rop = PATCOPY);
  bool BitBlt(int x, int y, int w, int h, const TDC& src, int sx, int sy,
              std::uint32_t rop = SRCCOPY);
  bool BitBlt(const TRect& dest, const TDC& src, const TPoint& srcPos, std::uint32_t rop = SRCCOPY);
  // Scales by taking the source pixel under each destination pixel's centre; a negative
  // extent mirrors.
  bool StretchBlt(int x, int y, int w, int h, const TDC& src, int sx, int sy, int sw, int sh,
                  std::uint32_t rop = SRCCOPY);
  bool StretchBlt(const TRect& dest, const TDC& src, const TRect& srcRect,
                  std::uint32_t rop = SRCCOPY);
  // A DIB (or a part of it) scaled into a rectangle. As on the platform, the source's y is
  // counted from the bottom row for bottom-up DIBs and from the top row for top-down ones; a
  // whole-image copy is (0, 0, Width, Height) either way. Returns the number of destination
  // rows, 0 on failure (bad header or bits).
  int StretchDIBits(const TRect& dest, const TRect& src, const TDib& dib,
                    std::uint32_t rop = SRCCOPY);
  int StretchDIBits(int x, int y, int w, int h, int sx, int sy, int sw, int sh, const void* bits,
                    const BITMAPINFO& info, unsigned usage, std::uint32_t rop = SRCCOPY);

  TColor SetPixel(int x, int y, TColor color);  // returns the colour set, CLR_INVALID if none
  TColor SetPixel(const TPoint& p, TColor color) { return SetPixel(p.x, p.y, color); }
  // CLR_INVALID outside the surface.
  TColor GetPixel(int x, int y) const;
  TColor GetPixel(const TPoint& p) const { return GetPixel(p.x, p.y); }
  int GetDeviceCaps(int index) const;

 protected:
  // For device contexts whose handle is made by a derived class.
  TDC() = default;
  // Takes `hdc`; with `owned` the destructor deletes it (DeleteSurfaceDC).
  void SetHandle(HDC hdc, bool owned);
  // Restores the selected objects and lets go of the handle: a derived class that frees the
  // handle itself (ReleaseDC, EndPaint) calls this first.
  void ReleaseHandle();

 private:
  const gdi::FontInstance& CurrentFont() const;
  int DrawLines(const char* text, int count, const TRect& rect, std::uint16_t format,
                TRect* extent);

  HDC Handle = nullptr;
  bool Owned = false;
  std::optional<std::shared_ptr<const gdi::FontInstance>> OrgFont;
  std::optional<COLORREF> OrgBrush;
  std::optional<std::shared_ptr<Surface>> OrgBitmap;
  std::optional<std::shared_ptr<const gdi::PaletteEntries>> OrgPalette;
};
