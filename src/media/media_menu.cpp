/*
 * Builds, draws and drives a popup list of bookmarks. The constructor loads the shared frame
 * bitmaps and colours, measures titles and icons, and fixes the line height and window rectangle
 * that drawing and hit-testing rely on later. Pointer moves and arrow keys both end in
 * SetHighlight, which redraws the lines concerned and writes the reference through the owner's
 * pointer. Choose stores the index and posts two commands to the parent. Bitmaps and colours are
 * static, so they outlast a single menu and stay until ReleaseBitmaps.
 */
#include "media_menu.h"

#include <algorithm>
#include <array>

#include "article_media/bookmark_array.h"
#include "entry/module_instance.h"
#include "platform/frame/app_fonts.h"
#include "platform/frame/app_palette.h"
#include "platform/frame/messages.h"
#include "platform/gdi/memory_dc.h"
#include "platform/settings/icons.h"
#include "platform/settings/sys_color.h"
#include "platform/toolkit/exceptions.h"
#include "platform/toolkit/window_dc.h"

namespace {

constexpr const char* kSourceName = "medmenu";

// The system-colour indexes of the four colours.
constexpr int kWindowColorIndex = 5;
constexpr int kWindowTextColorIndex = 8;
constexpr int kHighlightColorIndex = 13;
constexpr int kHighlightTextColorIndex = 14;

// This high byte makes a COLORREF palette-relative, as PALETTERGB does: GDI matches it to the
// nearest entry of the palette selected in the device context.
constexpr COLORREF kPaletteRelative = 0x02000000u;
constexpr TColor kLightText{0x02FBFFFFu};  // palette-relative (255, 255, 251)
constexpr TColor kDarkText{0x02040000u};   // palette-relative (0, 0, 4)
// Where the mask is black the brush is painted, where it is white the icon stays.
constexpr std::uint32_t kMaskWithBrush = 0x00B8074A;

// Across a line: the frame, 1 pixel, the icon column, 5 pixels, the titles, 3 pixels, the frame.
constexpr int kIconGap = 1;
constexpr int kTitleGap = kIconGap + 5;  // from the frame to the title, past the icon column
constexpr int kExtraWidth = kTitleGap + 3;

// The eight frame bitmaps in the order in which they are loaded, checked and released.
struct FrameSlot {
  // Points at the static member itself, so loading, checking and releasing can all run through
  // this one table.
  std::unique_ptr<TBitmap>* Bitmap;
  const char* Resource;
  const char* Check;
};
constexpr std::array<FrameSlot, 8> kFrameSlots{{
    {&MxMediaMenu::pUpperLeftCorner, "UpperLeftCorner", "pUpperLeftCorner != NULL"},
    {&MxMediaMenu::pLowerLeftCorner, "LowerLeftCorner", "pLowerLeftCorner != NULL"},
    {&MxMediaMenu::pUpperRightCorner, "UpperRightCorner", "pUpperRightCorner != NULL"},
    {&MxMediaMenu::pLowerRightCorner, "LowerRightCorner", "pLowerRightCorner != NULL"},
    {&MxMediaMenu::pLeftVerticalEdge, "LeftVerticalEdge", "pLeftVerticalEdge != NULL"},
    {&MxMediaMenu::pRightVerticalEdge, "RightVerticalEdge", "pRightVerticalEdge != NULL"},
    {&MxMediaMenu::pUpperHorizontalEdge, "UpperHorizontalEdge", "pUpperHorizontalEdge != NULL"},
    {&MxMediaMenu::pLowerHorizontalEdge, "LowerHorizontalEdge", "pLowerHorizontalEdge != NULL"},
}};
// Position of the "UpperHorizontalEdge" row above; it must follow any reordering of the table.
constexpr std::size_t kTopEdgeSlot = 6;

// The line is the caller's, so the exception tells which check failed rather than pointing here.
void CheckFrameBitmap(const FrameSlot& slot, int line) {
  if (!*slot.Bitmap) throw precondition(slot.Check, kSourceName, line);
}

void CheckFrameBitmaps(int line) {
  for (const FrameSlot& slot : kFrameSlots) CheckFrameBitmap(slot, line);
}

// A bitmap of the module's resources, or null when the module has none of that name.
std::unique_ptr<TBitmap> LoadModuleBitmap(const char* name) {
  auto bitmap = std::make_unique<TBitmap>(ModuleInstance(), name);
  // A bitmap object that failed to load becomes null, so later checks need only test the pointer.
  if (!bitmap->IsOK()) bitmap.reset();
  return bitmap;
}

void ReadColors() {
  MxMediaMenu::WindowColor = GetAppSysColor(kWindowColorIndex);
  MxMediaMenu::WindowTextColor = GetAppSysColor(kWindowTextColorIndex);
  MxMediaMenu::HighlightColor = GetAppSysColor(kHighlightColorIndex);
  MxMediaMenu::HighlightTextColor = GetAppSysColor(kHighlightTextColorIndex);
}

void LoadFrameBitmaps() {
  for (const FrameSlot& slot : kFrameSlots) {
    if (*slot.Bitmap) continue;
    *slot.Bitmap = LoadModuleBitmap(slot.Resource);
    // The colours are read along with the first bitmap. While that bitmap stays loaded they are
    // kept too, so a changed system colour shows only after ReleaseBitmaps.
    if (slot.Bitmap == &MxMediaMenu::pUpperLeftCorner) ReadColors();
  }
}

TFont& MenuFont() { return *GetAppFont(APP_FONT_MEDIA_MENU); }

// The five pixels outside the upper-left corner's rounded outline.
constexpr std::array<TPoint, 5> kCutOut{{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {0, 2}}};

}  // namespace

std::unique_ptr<TBitmap> MxMediaMenu::pUpperLeftCorner;
std::unique_ptr<TBitmap> MxMediaMenu::pLowerLeftCorner;
std::unique_ptr<TBitmap> MxMediaMenu::pUpperRightCorner;
std::unique_ptr<TBitmap> MxMediaMenu::pLowerRightCorner;
std::unique_ptr<TBitmap> MxMediaMenu::pLeftVerticalEdge;
std::unique_ptr<TBitmap> MxMediaMenu::pRightVerticalEdge;
std::unique_ptr<TBitmap> MxMediaMenu::pUpperHorizontalEdge;
std::unique_ptr<TBitmap> MxMediaMenu::pLowerHorizontalEdge;
TColor MxMediaMenu::WindowColor;
TColor MxMediaMenu::WindowTextColor;
TColor MxMediaMenu::HighlightColor;
TColor MxMediaMenu::HighlightTextColor;

// clang-format off
DEFINE_RESPONSE_TABLE1(MxMediaMenu, TWindow)
  EV_WM_SETFOCUS,
  EV_WM_LBUTTONUP,
  EV_WM_MOUSEMOVE,
  EV_MESSAGE_POINT(WMU_MOUSEPOSITION, WmuMousePosition),
END_RESPONSE_TABLE;
// clang-format on

MxMediaMenu::MxMediaMenu(TWindow* parent, int launchCommand, int closeCommand,
                         MxBookmarkArray* bookmarks, std::string* selectedReference,
                         int* currentIndex, const TRect& buttonRect, MxAnimButton* mediaButton)
    : TWindow(parent, nullptr, nullptr),
      LaunchCommand(launchCommand),
      CloseCommand(closeCommand),
      Bookmarks(bookmarks),
      SelectedReference(selectedReference),
      CurrentIndex(currentIndex),
      ButtonRect(buttonRect),
      MediaButton(mediaButton) {
  // As a popup the menu is placed in screen coordinates and is not clipped to its parent, so it
  // can reach past the parent's edges.
  Attr.Style = (Attr.Style | WS_POPUP) & ~WS_CHILD;
  SetBkgndColor(TColor::White);

  const int count = ItemCount();
  if (count > 0) *SelectedReference = Item(0).Reference;

  LoadFrameBitmaps();
  // Must come before the next statement, which dereferences two of the bitmaps.
  CheckFrameBitmaps(__LINE__);
  Frame = TSize(pLeftVerticalEdge->Width(), pUpperHorizontalEdge->Height());

  const TRect parentRect = parent->GetWindowRect();
  const int x = parentRect.left + ButtonRect.left;

  // The menu has no native window yet, so text is measured on a screen context, with the menu font
  // selected first.
  TScreenDC screen;
  screen.SelectObject(MenuFont());
  int widestTitle = 0;
  for (int i = 0; i < count; ++i) {
    const ZBookmark& item = Item(i);
    TSize extent;
    screen.GetTextExtentPoint(item.Title.c_str(), static_cast<int>(item.Title.size()), extent);
    widestTitle = std::max(widestTitle, static_cast<int>(extent.cx));
    const ZIcon* icon = GetIcon(item.TypeCode, nullptr);
    MaxIconWidth = std::max(MaxIconWidth, icon->Image.Width());
    MaxIconHeight = std::max(MaxIconHeight, icon->Image.Height());
  }

  // With a widest title of 120, icons 16 wide and a frame 4 thick, this gives 120 + 16 + 8 + 9 =
  // 153. A title that no longer fits after the cut below is clipped when drawn.
  int width = widestTitle + MaxIconWidth + 2 * Frame.cx + kExtraWidth;
  width = std::min(width, GetSystemMetrics(SM_CXSCREEN) - x);

  TextHeight = screen.GetTextExtent("W", 1).cy;
  ItemHeight = std::max(TextHeight, MaxIconHeight);
  const int height = count * ItemHeight + 2 * Frame.cy;

  const int below = parentRect.top + ButtonRect.bottom;
  const int above = parentRect.top + ButtonRect.top;
  // On a screen 480 high, with the button from 400 to 430 and a menu 100 high, only 50 pixels
  // remain below, so the menu goes to 400 - 100 = 300.
  const int y = height > GetSystemMetrics(SM_CYSCREEN) - below ? above - height : below;

  Attr.X = x;
  Attr.Y = y;
  Attr.W = width;
  Attr.H = height;
}

MxMediaMenu::~MxMediaMenu() = default;

void MxMediaMenu::GetWindowClass(WNDCLASS& wc) {
  TWindow::GetWindowClass(wc);
  // DrawCorner reads the saved screen bits to fill the cut-out corner pixels.
  wc.style |= CS_SAVEBITS;
}

int MxMediaMenu::ItemCount() const { return static_cast<int>(Bookmarks->GetItemsInContainer()); }

const ZBookmark& MxMediaMenu::Item(int index) const { return *(*Bookmarks)[index]; }

TRect MxMediaMenu::LineRect(int index) const {
  const int top = Frame.cy + index * ItemHeight;
  return TRect(Frame.cx, top, Attr.W - Frame.cx, top + ItemHeight);
}

// Inverting a middle value hardly changes it (128 would give 127), so values from 0x40 to 0xC0
// move by 128 instead: 128 gives 0 and 192 gives 64. Outside that range 32 gives 223.
int MxMediaMenu::ContrastComponent(int component) {
  if (component < 0x40 || component > 0xC0) return 255 - component;
  return (component + 128) % 256;
}

TColor MxMediaMenu::ContrastTextColor(TColor background) {
  // 384 is three times 128, so the test asks whether the average component lies below the middle.
  const int sum = background.Red() + background.Green() + background.Blue();
  return sum < 384 ? kLightText : kDarkText;
}

void MxMediaMenu::DrawItem(TDC& dc, int index) {
  // SetHighlight passes -1 here when no line was highlighted before.
  if (index < 0) return;
  const ZBookmark& item = Item(index);
  const ZIcon* icon = GetIcon(item.TypeCode, nullptr);

  const bool current = CurrentIndex && index == *CurrentIndex;
  TColor background = current ? HighlightColor : WindowColor;
  TColor text = current ? HighlightTextColor : WindowTextColor;
  bool marked = current;
  // The contrast is taken from the colours chosen above, so the current line under the pointer
  // still differs from an ordinary line under it.
  if (index == HighlightIndex) {
    background = TColor(kPaletteRelative | RGB(ContrastComponent(background.Red()),
                                               ContrastComponent(background.Green()),
                                               ContrastComponent(background.Blue())));
    text = ContrastTextColor(background);
    marked = true;
  }

  // The palette is in place before the colours are set, since palette-relative colours are matched
  // against it.
  dc.SelectObject(GetAppPalette(), false);
  dc.RealizePalette();
  dc.SetBkColor(background);
  dc.SetTextColor(text);
  dc.SelectObject(MenuFont());

  const TRect line = LineRect(index);
  // ETO_OPAQUE fills the whole line with the background in the same call, wiping its former look,
  // so the icon has to be drawn afterwards. The text is centred: 14 high in a line of 20, it
  // starts 3 pixels down.
  dc.ExtTextOut(Frame.cx + MaxIconWidth + kTitleGap, line.top + (ItemHeight - TextHeight) / 2,
                ETO_OPAQUE | ETO_CLIPPED, &line, item.Title.c_str(),
                static_cast<int>(item.Title.size()));

  const TDib& image = icon->Image;
  const TRect iconRect(TPoint(Frame.cx + kIconGap, line.top + (ItemHeight - image.Height()) / 2),
                       TSize(image.Width(), image.Height()));
  const TRect whole(0, 0, image.Width(), image.Height());
  dc.StretchDIBits(iconRect, whole, image, SRCCOPY);

  // The icon image brings its own background, so on a coloured line the parts where the mask is
  // black are repainted with the line's colour.
  if (marked) {
    const TBrush brush(background);
    dc.SelectObject(brush);
    TMemoryDC mask(dc);
    mask.SelectObject(icon->Mask);
    dc.BitBlt(iconRect, mask, TPoint(0, 0), kMaskWithBrush);
    // The brush and the icon's shared mask leave their contexts before the brush is destroyed; a
    // bitmap can be selected into only one context at a time.
    dc.RestoreBrush();
    mask.RestoreBitmap();
  }
}

void MxMediaMenu::Paint(TDC& dc, bool, TRect&) {
  // ReleaseBitmaps may have run since the constructor checked them.
  CheckFrameBitmaps(__LINE__);
  TMemoryDC bitmaps(dc);
  bitmaps.SelectObject(GetAppPalette(), false);
  bitmaps.RealizePalette();

  const int w = Attr.W;
  const int h = Attr.H;
  const int fw = Frame.cx;
  const int fh = Frame.cy;
  const struct {
    const TBitmap& Bitmap;
    TRect Band;
  } edges[] = {
      {*pUpperHorizontalEdge, {fw, 0, w - fw, fh}},
      {*pLowerHorizontalEdge, {fw, h - fh, w - fw, h}},
      {*pLeftVerticalEdge, {0, fh, fw, h - fh}},
      {*pRightVerticalEdge, {w - fw, fh, w, h - fh}},
  };
  for (const auto& edge : edges) {
    bitmaps.SelectObject(edge.Bitmap);
    dc.StretchBlt(edge.Band, bitmaps, TRect(0, 0, edge.Bitmap.Width(), edge.Bitmap.Height()),
                  SRCCOPY);
  }

  // The upper-left corner's size serves for all four corners. They are drawn after the edges, so
  // they cover any edge pixels they overlap.
  const int cw = pUpperLeftCorner->Width();
  const int ch = pUpperLeftCorner->Height();
  DrawCorner(dc, bitmaps, TRect(0, 0, cw, ch), *pUpperLeftCorner, false, false);
  DrawCorner(dc, bitmaps, TRect(w - cw, 0, w, ch), *pUpperRightCorner, true, false);
  DrawCorner(dc, bitmaps, TRect(0, h - ch, cw, h), *pLowerLeftCorner, false, true);
  DrawCorner(dc, bitmaps, TRect(w - cw, h - ch, w, h), *pLowerRightCorner, true, true);

  // The lines come last and cover any part of a corner that reaches inside the frame.
  for (int i = 0; i < ItemCount(); ++i) DrawItem(dc, i);
}

void MxMediaMenu::DrawCorner(TDC& dc, TDC& bitmaps, const TRect& rect, const TBitmap& corner,
                             bool mirrorX, bool mirrorY) {
  std::array<TPoint, kCutOut.size()> offsets;
  std::transform(kCutOut.begin(), kCutOut.end(), offsets.begin(), [&](const TPoint& p) {
    // In a corner 10 pixels wide, x = 2 mirrors to 10 - 1 - 2 = 7.
    return TPoint(mirrorX ? rect.Width() - 1 - p.x : p.x, mirrorY ? rect.Height() - 1 - p.y : p.y);
  });
  // The saved bits are looked up by screen position, while rect is in client coordinates.
  TPoint origin = rect.TopLeft();
  ClientToScreen(origin);
  // The screen under the menu shows its erased background by now: what lay there before it
  // opened comes from the bits the window system saved beneath it.
  std::array<TColor, kCutOut.size()> beneath;
  std::transform(offsets.begin(), offsets.end(), beneath.begin(),
                 [&](const TPoint& p) { return TColor(GetPixelBeneath(HWindow, origin + p)); });

  bitmaps.SelectObject(corner);
  dc.BitBlt(rect, bitmaps, TPoint(0, 0), SRCCOPY);
  // Done after the copy, which would otherwise overwrite these pixels.
  for (std::size_t i = 0; i < offsets.size(); ++i) {
    dc.SetPixel(rect.left + offsets[i].x, rect.top + offsets[i].y, beneath[i]);
  }
}

void MxMediaMenu::SetHighlight(int index) {
  // Pointer moves within one line end here, without any redrawing.
  if (index == HighlightIndex) return;
  const int old = HighlightIndex;
  // Set before drawing, because DrawItem compares against it; otherwise the old line would be
  // painted highlighted again. With -1 the owner's selection keeps the last reference.
  HighlightIndex = index;
  TClientDC dc(HWindow);
  DrawItem(dc, old);
  if (index != -1) {
    DrawItem(dc, index);
    *SelectedReference = Item(index).Reference;
  }
}

// Hands the focus straight back to the window that lost it, so key presses keep going there.
void MxMediaMenu::EvSetFocus(HWND lostFocus) { ::SetFocus(lostFocus); }

void MxMediaMenu::EvMouseMove(uint, TPoint& point) {
  CheckFrameBitmap(kFrameSlots[kTopEdgeSlot], __LINE__);
  const int fh = pUpperHorizontalEdge->Height();
  if (point.y < fh || point.y >= Attr.H - fh) return;
  SetHighlight((point.y - fh) / ItemHeight);
}

void MxMediaMenu::EvLButtonUp(uint, TPoint&) { Choose(); }

// Both commands are posted, so this method finishes before the owner handles them, and the queue
// keeps the close ahead of the launch.
void MxMediaMenu::Choose() {
  *CurrentIndex = HighlightIndex;
  if (MediaButton && MediaButton->Gadget) MediaButton->Gadget->PlayMouseUpSound();
  ::PostMessage(GetParentH(), WM_COMMAND, CloseCommand, 0);
  ::PostMessage(GetParentH(), WM_COMMAND, LaunchCommand, 0);
}

bool MxMediaMenu::MenuKey(uint key) {
  const int count = ItemCount();
  switch (key) {
    case VK_UP:
    case VK_DOWN: {
      // The key still counts as used, and the remainder below never divides by zero.
      if (count == 0) return true;
      // Going up adds count - 1 so the sum never turns negative: with 5 lines, 0 goes to 4. With
      // no highlight, Down gives (4 + 1) % 5 = 0 and Up gives (0 + 4) % 5 = 4.
      const int step = key == VK_DOWN ? 1 : count - 1;
      const int start = key == VK_DOWN ? count - 1 : 0;
      SetHighlight(((HighlightIndex == -1 ? start : HighlightIndex) + step) % count);
      return true;
    }
    case VK_RETURN:
      Choose();
      return true;
    case VK_ESCAPE:
      ::PostMessage(GetParentH(), WM_COMMAND, CloseCommand, 0);
      return true;
    default:
      return false;
  }
}

void MxMediaMenu::WmuMousePosition(uint, TPoint& point) {
  const TRect parentRect = GetParentO()->GetWindowRect();
  // The point is in screen coordinates, so the button's rectangle is moved there too.
  const TRect button = ButtonRect.OffsetBy(parentRect.left, parentRect.top);
  SetHighlight(-1);
  // Sent, not posted: the owner handles the close before this call returns, so nothing of the menu
  // may be used after it.
  if (!button.Contains(point)) ::SendMessage(GetParentH(), WM_COMMAND, CloseCommand, 0);
}

// A menu still open afterwards throws precondition at its next paint or pointer move, unless
// another menu has loaded the bitmaps again.
void MxMediaMenu::ReleaseBitmaps() {
  for (const FrameSlot& slot : kFrameSlots) slot.Bitmap->reset();
}
