/*
 * Carries out drawing calls by moving logical coordinates onto the surface, limiting them to the
 * clip region and handing the pixels to the raster and text helpers. Colours, font, brush and
 * palette live in the state of the device context behind the handle; the object itself keeps only
 * what was selected before, to put it back. Text calls decode their bytes, measure with the
 * current font and draw run by run. Scaled copies first sample the visible part of the source into
 * a block, then combine that block with the destination.
 */
#include "dc.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "font_engine.h"
#include "raster.h"
#include "text_render.h"

namespace {

// The part of `dest` (logical) that can show on the device context, in dest's own coordinates
// (0, 0 at dest's top-left corner); empty when nothing shows.
TRect VisiblePart(const gdi::DeviceContext& dc, const TRect& dest) {
  const TRect onSurface = dc.ToSurface(dest);
  // With dest at (100, 50)-(300, 150) on the surface and clip bounds of (150, 0)-(250, 100), the
  // overlap is (150, 50)-(250, 100) and the result (50, 0)-(150, 50).
  return (onSurface & dc.Clip().Bounds()).OffsetBy(-onSurface.left, -onSurface.top);
}

// A count of 0 or one above what the depth can index means the full table. For 4 bits, 10 gives 10
// while 0 and 20 both give 16. The result never exceeds 256, the size of the table StretchDIBits
// fills.
int TableColors(const BITMAPINFOHEADER& header) {
  if (header.biBitCount > 8) return 0;
  const std::uint32_t full = 1u << header.biBitCount;
  return static_cast<int>(header.biClrUsed && header.biClrUsed < full ? header.biClrUsed : full);
}

}  // namespace

TDC::TDC(HDC hdc) : Handle(hdc) {}

TDC::~TDC() { ReleaseHandle(); }

// The old handle is released first, so its selections are undone and it is deleted if it was
// owned.
void TDC::SetHandle(HDC hdc, bool owned) {
  ReleaseHandle();
  Handle = hdc;
  Owned = owned;
}

void TDC::ReleaseHandle() {
  if (!Handle) return;
  // Restoring writes to the device context, so it has to come before the context is deleted.
  // Clearing the handle afterwards makes a second call do nothing.
  RestoreObjects();
  if (Owned) DeleteSurfaceDC(Handle);
  Handle = nullptr;
  Owned = false;
}

// Falls back to the default font without a handle or a selected font. The reference is kept valid
// by the context's own shared pointer, so it must not be used after another font is selected.
const gdi::FontInstance& TDC::CurrentFont() const {
  const auto& font = Handle ? Handle->State().Font : nullptr;
  return font ? *font : *gdi::FontInstance::Default();
}

void TDC::SelectObject(const TFont& font) {
  if (!Handle) return;
  // The optional tells "nothing saved yet" from "a null font was saved". After selecting A and
  // then B over D, it still holds D. Brush and palette follow the same scheme.
  if (!OrgFont) OrgFont = Handle->State().Font;
  Handle->State().Font = font.Instance();
}

bool TDC::SelectObject(HFONT font) {
  auto instance = gdi::FontInstance::FromHandle(font);
  if (!Handle || !instance) return false;
  if (!OrgFont) OrgFont = Handle->State().Font;
  Handle->State().Font = std::move(instance);
  return true;
}

void TDC::SelectObject(const TBrush& brush) {
  if (!Handle) return;
  if (!OrgBrush) OrgBrush = Handle->State().Brush;
  Handle->State().Brush = brush.GetColor();
}

bool TDC::SelectObject(const TBitmap& bitmap) {
  if (!Handle || !Handle->IsMemory()) return false;
  // Taken before the selection replaces it, but remembered only once the selection has succeeded,
  // so a refused bitmap leaves nothing to restore.
  const std::shared_ptr<Surface> before = Handle->SelectedSurface();
  if (!Handle->SelectSurface(bitmap.SharedSurface())) return false;
  if (!OrgBitmap) OrgBitmap = before;
  return true;
}

void TDC::SelectObject(const TPalette& palette, bool) {
  if (!Handle) return;
  if (!OrgPalette) OrgPalette = Handle->State().Palette;
  Handle->State().Palette = palette.Entries();
}

void TDC::RestoreFont() {
  if (Handle && OrgFont) Handle->State().Font = *OrgFont;
  // Emptied even without a handle; the next selection then remembers a fresh original.
  OrgFont.reset();
}

void TDC::RestoreBrush() {
  if (Handle && OrgBrush) Handle->State().Brush = *OrgBrush;
  OrgBrush.reset();
}

void TDC::RestoreBitmap() {
  if (Handle && OrgBitmap) Handle->SelectSurface(*OrgBitmap);
  OrgBitmap.reset();
}

void TDC::RestorePalette() {
  if (Handle && OrgPalette) Handle->State().Palette = *OrgPalette;
  OrgPalette.reset();
}

void TDC::RestoreObjects() {
  RestoreFont();
  RestoreBrush();
  RestoreBitmap();
  RestorePalette();
}

// Only reports a count; neither the state nor the surface is changed.
int TDC::RealizePalette() {
  if (!Handle || !Handle->State().Palette) return 0;
  return static_cast<int>(Handle->State().Palette->Entries.size());
}

TColor TDC::SetTextColor(TColor color) {
  if (!Handle) return CLR_INVALID;
  return std::exchange(Handle->State().TextColor, color);
}

TColor TDC::GetTextColor() const { return Handle ? Handle->State().TextColor : CLR_INVALID; }

TColor TDC::SetBkColor(TColor color) {
  if (!Handle) return CLR_INVALID;
  return std::exchange(Handle->State().BkColor, color);
}

TColor TDC::GetBkColor() const { return Handle ? Handle->State().BkColor : CLR_INVALID; }

int TDC::SetBkMode(int mode) {
  if (!Handle) return 0;
  const int before = Handle->State().BkMode;
  // An unknown mode leaves the state alone, yet the caller still gets the current mode back.
  if (mode == TRANSPARENT || mode == OPAQUE) Handle->State().BkMode = mode;
  return before;
}

int TDC::GetBkMode() const { return Handle ? Handle->State().BkMode : 0; }

bool TDC::ExtTextOut(int x, int y, std::uint16_t options, const TRect* rect, const char* text,
                     int count) {
  if (!Handle) return false;
  const gdi::FontInstance& font = CurrentFont();
  const std::u32string run = gdi::DecodeText(text, count);
  const gdi::DrawingState& state = Handle->State();
  const Surface::Pixel background = Surface::FromColor(state.BkColor);
  // A local region, so that ETO_CLIPPED narrows it for this call alone.
  Region clip = Handle->Clip();
  if (rect && (options & ETO_CLIPPED)) clip.Intersect(Handle->ToSurface(*rect));
  // The order matters: the rectangle is filled first, then the text cells, then the glyphs, each
  // over the one before.
  if (rect && (options & ETO_OPAQUE))
    gdi::FillClipped(Handle->Target(), Handle->ToSurface(*rect), Handle->Clip(), background);
  if (state.BkMode == OPAQUE) {
    // The sum is made in long long because x plus the text width can exceed an int; Saturated then
    // brings it back to one.
    const TRect cells(x, y, gdi::Saturated(static_cast<long long>(x) + font.Width(run)),
                      gdi::Saturated(static_cast<long long>(y) + font.Metrics().tmHeight));
    gdi::FillClipped(Handle->Target(), Handle->ToSurface(cells), clip, background);
  }
  gdi::DrawRun(*Handle, font, {x, y}, run, clip, state.TextColor);
  return true;
}

bool TDC::TextOut(int x, int y, const char* text, int count) {
  return ExtTextOut(x, y, 0, nullptr, text, count);
}

int TDC::DrawText(const char* text, int count, const TRect& rect, std::uint16_t format) {
  return DrawLines(text, count, rect, format, nullptr);
}

// Passes `rect` twice, as the layout input and as the place for the result, so both names in
// DrawLines refer to the same object.
int TDC::DrawText(const char* text, int count, TRect& rect, std::uint16_t format) {
  return DrawLines(text, count, rect, format, &rect);
}

// Strips the prefixes, breaks the text into lines and measures them, then either reports the
// extent or draws line by line. All line positions and the mnemonic index refer to the stripped
// text in `all`, which must stay unchanged while the lines are in use.
int TDC::DrawLines(const char* text, int count, const TRect& rect, std::uint16_t format,
                   TRect* extent) {
  if (!Handle) return 0;
  const gdi::FontInstance& font = CurrentFont();
  std::u32string all = gdi::DecodeText(text, count);
  std::ptrdiff_t mnemonic = -1;
  if (!(format & DT_NOPREFIX)) all = gdi::StripPrefixes(all, mnemonic);
  const bool singleLine = format & DT_SINGLELINE;
  const int width = gdi::Extent(rect.left, rect.right);
  const auto lines = gdi::BreakLines(font, all, width, format & DT_WORDBREAK, singleLine);
  const TEXTMETRIC& metrics = font.Metrics();
  // External leading is added to every line, the last included: 3 lines of 16 with a leading of 3
  // give a height of 57.
  const int lineHeight =
      metrics.tmHeight + ((format & DT_EXTERNALLEADING) ? metrics.tmExternalLeading : 0);
  const int height = static_cast<int>(lines.size()) * lineHeight;

  if (format & DT_CALCRECT) {
    if (extent) {
      int widest = 0;
      for (const gdi::TextLine& line : lines) widest = std::max(widest, line.Width);
      // Built in full before it is stored, since `extent` may point at `rect` itself. The top-left
      // corner stays where it was.
      const TRect calculated(rect.left, rect.top,
                             gdi::Saturated(static_cast<long long>(rect.left) + widest),
                             gdi::Saturated(static_cast<long long>(rect.top) + height));
      *extent = calculated;
    }
    return height;
  }

  long long top = rect.top;
  // For a rectangle from 10 to 50 and a line of 16, the top is 10 + (40 - 16) / 2 = 22. A line
  // taller than the rectangle starts above it. DT_BOTTOM is tested later and so wins over
  // DT_VCENTER, as DT_RIGHT does over DT_CENTER.
  if (singleLine && (format & DT_VCENTER))
    top = rect.top + (static_cast<long long>(rect.bottom) - rect.top - lineHeight) / 2;
  if (singleLine && (format & DT_BOTTOM)) top = static_cast<long long>(rect.bottom) - lineHeight;
  Region clip = Handle->Clip();
  if (!(format & DT_NOCLIP)) clip.Intersect(Handle->ToSurface(rect));
  const gdi::DrawingState& state = Handle->State();
  for (const gdi::TextLine& line : lines) {
    long long left = rect.left;
    if (format & DT_CENTER)
      left = rect.left + (static_cast<long long>(rect.right) - rect.left - line.Width) / 2;
    if (format & DT_RIGHT) left = static_cast<long long>(rect.right) - line.Width;
    const TPoint cell(gdi::Saturated(left), gdi::Saturated(top));
    const std::u32string_view run =
        std::u32string_view(all).substr(line.Begin, line.End - line.Begin);
    // Filled to the full line height, so the external leading between lines gets the background
    // colour too.
    if (state.BkMode == OPAQUE)
      gdi::FillClipped(Handle->Target(),
                       Handle->ToSurface(TRect(cell.x, cell.y, gdi::Saturated(left + line.Width),
                                               gdi::Saturated(top + lineHeight))),
                       clip, Surface::FromColor(state.BkColor));
    // Makes the mnemonic position relative to its line: 12 in a line covering 10 to 20 becomes 2.
    // Lines without it get -1.
    const std::ptrdiff_t mark = mnemonic >= static_cast<std::ptrdiff_t>(line.Begin) &&
                                        mnemonic < static_cast<std::ptrdiff_t>(line.End)
                                    ? mnemonic - static_cast<std::ptrdiff_t>(line.Begin)
                                    : -1;
    gdi::DrawRun(*Handle, font, cell, run, clip, state.TextColor, mark);
    top += lineHeight;
  }
  return height;
}

// Works without a handle too, measuring with the default font, whereas GetTextExtentPoint refuses.
// The text is measured as a single run, without breaking lines.
TSize TDC::GetTextExtent(const char* text, int count) const {
  const gdi::FontInstance& font = CurrentFont();
  return {font.Width(gdi::DecodeText(text, count)), font.Metrics().tmHeight};
}

bool TDC::GetTextExtentPoint(const char* text, int count, TSize& size) const {
  if (!Handle) return false;
  size = GetTextExtent(text, count);
  return true;
}

bool TDC::GetTextMetrics(TEXTMETRIC& metrics) const {
  if (!Handle) return false;
  metrics = CurrentFont().Metrics();
  return true;
}

// Uses the colour of the brush passed in and leaves the selected one untouched; PatBlt is the call
// that draws with the selected brush.
bool TDC::FillRect(const TRect& rect, const TBrush& brush) {
  if (!Handle) return false;
  gdi::FillClipped(Handle->Target(), Handle->ToSurface(rect), Handle->Clip(),
                   Surface::FromColor(brush.GetColor()));
  return true;
}

bool TDC::PatBlt(int x, int y, int w, int h, std::uint32_t rop) {
  if (!Handle) return false;
  bool flipX = false, flipY = false;
  const TRect dest = gdi::Normalised(x, y, w, h, flipX, flipY);
  // Raster is given no source block below, so an operation that needs one is refused here.
  if (gdi::RopUsesSource(rop)) return false;
  gdi::Raster(*Handle, dest, Handle->Clip(), nullptr, Surface::FromColor(Handle->State().Brush),
              rop);
  return true;
}

bool TDC::PatBlt(const TRect& rect, std::uint32_t rop) {
  return PatBlt(rect.left, rect.top, gdi::Extent(rect.left, rect.right),
                gdi::Extent(rect.top, rect.bottom), rop);
}

// Equal extents on both sides, negative ones included, lead StretchBlt to its unscaled path.
bool TDC::BitBlt(int x, int y, int w, int h, const TDC& src, int sx, int sy, std::uint32_t rop) {
  return StretchBlt(x, y, w, h, src, sx, sy, w, h, rop);
}

bool TDC::BitBlt(const TRect& dest, const TDC& src, const TPoint& srcPos, std::uint32_t rop) {
  return BitBlt(dest.left, dest.top, gdi::Extent(dest.left, dest.right),
                gdi::Extent(dest.top, dest.bottom), src, srcPos.x, srcPos.y, rop);
}

bool TDC::StretchBlt(int x, int y, int w, int h, const TDC& src, int sx, int sy, int sw, int sh,
                     std::uint32_t rop) {
  if (!Handle) return false;
  const Surface::Pixel pattern = Surface::FromColor(Handle->State().Brush);
  bool flipX = false, flipY = false, srcFlipX = false, srcFlipY = false;
  const TRect dest = gdi::Normalised(x, y, w, h, flipX, flipY);
  // Tested before the source handle, so an operation that ignores the source works even when `src`
  // has none.
  if (!gdi::RopUsesSource(rop)) {
    gdi::Raster(*Handle, dest, Handle->Clip(), nullptr, pattern, rop);
    return true;
  }
  if (!src.Handle) return false;
  const TRect from = src.Handle->ToSurface(gdi::Normalised(sx, sy, sw, sh, srcFlipX, srcFlipY));
  const TRect visible = VisiblePart(*Handle, dest);
  if (visible.IsEmpty()) return true;
  const Surface& source = src.Handle->Target();
  // A 1:1 blit reads the source where it stands, unless it is the area being drawn on.
  const bool unscaled = from.Width() == dest.Width() && from.Height() == dest.Height() &&
                        flipX == srcFlipX && flipY == srcFlipY;
  // Overlapping areas of one surface must go through the sampled block below; reading in place
  // could pick up pixels this same blit has already overwritten.
  if (unscaled && (&source != &Handle->Target() || !from.Touches(Handle->ToSurface(dest)))) {
    gdi::RasterFrom(*Handle, dest, Handle->Clip(), source, from.TopLeft(), pattern, rop);
    return true;
  }
  const auto block = gdi::Sample(from.Width(), from.Height(), dest.Width(), dest.Height(),
                                 flipX != srcFlipX, flipY != srcFlipY, visible,
                                 [&](int oy, const std::vector<int>& columns, Surface::Pixel* out) {
                                   // The source rectangle may reach beyond its surface. Rows and
                                   // columns outside are skipped, leaving those entries of `out`
                                   // as they were passed in.
                                   const long long py = static_cast<long long>(from.top) + oy;
                                   if (py < 0 || py >= source.Height()) return;
                                   const Surface::Pixel* row = source.Row(static_cast<int>(py));
                                   for (std::size_t i = 0; i < columns.size(); ++i) {
                                     const long long px =
                                         static_cast<long long>(from.left) + columns[i];
                                     if (px >= 0 && px < source.Width()) out[i] = row[px];
                                   }
                                 });
  // `visible` counts from the corner of `dest`, so it is shifted back to logical coordinates.
  // Mirroring was settled during sampling, where flips on both sides cancel out.
  gdi::Raster(*Handle, visible.OffsetBy(dest.left, dest.top), Handle->Clip(), &block, pattern, rop);
  return true;
}

bool TDC::StretchBlt(const TRect& dest, const TDC& src, const TRect& srcRect, std::uint32_t rop) {
  return StretchBlt(dest.left, dest.top, gdi::Extent(dest.left, dest.right),
                    gdi::Extent(dest.top, dest.bottom), src, srcRect.left, srcRect.top,
                    gdi::Extent(srcRect.left, srcRect.right),
                    gdi::Extent(srcRect.top, srcRect.bottom), rop);
}

int TDC::StretchDIBits(const TRect& dest, const TRect& src, const TDib& dib, std::uint32_t rop) {
  if (!dib.IsOK()) return 0;
  return StretchDIBits(dest.left, dest.top, gdi::Extent(dest.left, dest.right),
                       gdi::Extent(dest.top, dest.bottom), src.left, src.top,
                       gdi::Extent(src.left, src.right), gdi::Extent(src.top, src.bottom),
                       dib.GetBits(), *dib.GetInfo(), dib.Usage(), rop);
}

int TDC::StretchDIBits(int x, int y, int w, int h, int sx, int sy, int sw, int sh, const void* bits,
                       const BITMAPINFO& info, unsigned usage, std::uint32_t rop) {
  const BITMAPINFOHEADER& header = info.bmiHeader;
  const int bpp = header.biBitCount;
  // The smallest 32-bit height is refused because negating it two statements further on would
  // overflow.
  if (!Handle || !bits || header.biWidth <= 0 || header.biHeight == 0 ||
      header.biHeight == std::numeric_limits<std::int32_t>::min() || header.biPlanes != 1 ||
      header.biCompression != BI_RGB ||
      !(bpp == 1 || bpp == 4 || bpp == 8 || bpp == 24 || bpp == 32))
    return 0;
  const int height = header.biHeight < 0 ? -header.biHeight : header.biHeight;

  const int colors = TableColors(header);
  // Starts as all zeros, so entries that are not filled in below stay black.
  Surface::Pixel table[256] = {};
  const auto& palette = Handle->State().Palette;
  for (int i = 0; i < colors; ++i) {
    const RGBQUAD& q = info.bmiColors[i];
    if (usage == DIB_PAL_COLORS) {
      const std::size_t index = q.rgbBlue | q.rgbGreen << 8;
      // Without a selected palette, or with an index past its end, the entry keeps its black.
      if (palette && index < palette->Entries.size()) {
        const PALETTEENTRY& e = palette->Entries[index];
        table[i] = static_cast<Surface::Pixel>(e.peRed) << 16 | e.peGreen << 8 | e.peBlue;
      }
    } else {
      table[i] = static_cast<Surface::Pixel>(q.rgbRed) << 16 | q.rgbGreen << 8 | q.rgbBlue;
    }
  }

  bool flipX = false, flipY = false, srcFlipX = false, srcFlipY = false;
  const TRect dest = gdi::Normalised(x, y, w, h, flipX, flipY);
  TRect from = gdi::Normalised(sx, sy, sw, sh, srcFlipX, srcFlipY);
  // Turns a y counted from the bottom into one counted from the top. For 100 rows, a source of y 0
  // and height 20 becomes rows 80 to 100.
  if (header.biHeight > 0)
    from = TRect(from.left, height - from.bottom, from.right, height - from.top);
  const TRect visible = VisiblePart(*Handle, dest);
  if (!visible.IsEmpty()) {
    const auto block = gdi::Sample(
        from.Width(), from.Height(), dest.Width(), dest.Height(), flipX != srcFlipX,
        flipY != srcFlipY, visible,
        [&, data = static_cast<const std::uint8_t*>(bits)](int oy, const std::vector<int>& columns,
                                                           Surface::Pixel* out) {
          gdi::DibRow(header, data, table, colors, from.left, from.top + oy, columns, out);
        });
    gdi::Raster(*Handle, visible.OffsetBy(dest.left, dest.top), Handle->Clip(), &block,
                Surface::FromColor(Handle->State().Brush), rop);
  }
  // Counts the rows of the whole destination, even when clipping left few or none of them to draw.
  return dest.Height();
}

TColor TDC::SetPixel(int x, int y, TColor color) {
  if (!Handle) return CLR_INVALID;
  const TPoint p = Handle->ToSurface(TPoint(x, y));
  if (!Handle->Clip().Contains(p)) return CLR_INVALID;
  Handle->Target().Set(p.x, p.y, Surface::FromColor(color));
  // The flag bits are dropped, so a palette-relative colour comes back as plain RGB.
  return TColor(color.Rgb());
}

TColor TDC::GetPixel(int x, int y) const {
  if (!Handle) return CLR_INVALID;
  const TPoint p = Handle->ToSurface(TPoint(x, y));
  // Tested against the surface and not the clip region: a pixel that SetPixel refuses because of
  // clipping can still be read.
  if (!Handle->Target().Bounds().Contains(p)) return CLR_INVALID;
  return Surface::ToColor(Handle->Target().Get(p.x, p.y));
}

// The leading `::` picks the global function; the bare name would find this method.
int TDC::GetDeviceCaps(int index) const { return ::GetDeviceCaps(Handle, index); }
