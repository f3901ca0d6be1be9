/*
 * Lays out an article text control between two page buttons and keeps the buttons in step with the
 * text's position. CommonInit builds the children once, and both SetupWindow and the Init forms
 * call it, so content may be loaded before or after the native window is made. PreProcessMsg
 * watches messages bound for the children and posts WMU_ENABLEBUTTON, whose handler runs
 * CheckButtons. The paging commands turn the page and then check the buttons directly. Every use
 * of a child is guarded, since it can be closed while this window lives on.
 */
#include "article_window.h"

#include <memory>

#include "entry/module_instance.h"
#include "platform/frame/app_palette.h"
#include "platform/frame/bitmap_manager.h"
#include "platform/frame/messages.h"
#include "platform/gdi/dc.h"
#include "platform/settings/profile.h"
#include "platform/settings/sys_color.h"
#include "standard_buttons.h"

namespace {

// These ids tie the buttons made in CommonInit to EvPageUp and EvPageDown in the response table,
// so both places must use the same ones.
constexpr int kPageUpCommand = 400;
constexpr int kPageDownCommand = 401;
constexpr int kButtonGap = 4;  // between a page button's bitmap and the text area
constexpr const char* kOptions =
    "showscrollbar=0 showicons=0 singleclick copyentirearticle scalevideofonts=0";
constexpr const char* kTextCursor = "HOTWORD_CUR";

// The button-set name, read from the profile on the first CommonInit and held.
const std::string& ButtonSetName() {
  static const std::string name = ZProfile().Get("BMPSetNames", "Buttons", "");
  return name;
}

// A page button's bitmap size, from the button set the buttons are drawn from; 0 x 0 when the
// bitmap cannot be loaded. The bitmap is deleted at once.
TSize BitmapSize(const std::string& name) {
  const std::unique_ptr<TDib> dib(
      ZBitmapManager::load_bitmap(name.c_str(), ButtonSetName().c_str()));
  return dib ? TSize(dib->Width(), dib->Height()) : TSize(0, 0);
}

// Every coordinate must be -1 to count as unset; a point such as (-1, 5) is taken as a real
// position.
bool IsDefault(const TPoint& p) { return p == TPoint(-1, -1); }
bool IsDefault(const TRect& r) { return r == TRect(-1, -1, -1, -1); }

HWND HandleOf(const TWindow* window) { return window ? window->GetHandle() : 0; }

}  // namespace

// clang-format off
DEFINE_RESPONSE_TABLE1(MxArticleWindow, TWindow)
  EV_WM_SHOWWINDOW,
  EV_WM_SETFOCUS,
  EV_COMMAND(kPageUpCommand, EvPageUp),
  EV_COMMAND(kPageDownCommand, EvPageDown),
  EV_MESSAGE(WMU_ENABLEBUTTON, WmuEnableButton),
  EV_COMMAND(CM_COPY, CmCopy),
  EV_COMMAND(CM_PRINT, CmPrint),
END_RESPONSE_TABLE;
// clang-format on

MxArticleWindow::MxArticleWindow(TWindow* parent, int x, int y, int w, int h,
                                 const char* pageUpBitmap, const char* pageDownBitmap,
                                 int focusOnButtonClick)
    : TWindow(parent, nullptr, nullptr),
      PageUpBitmap(pageUpBitmap ? pageUpBitmap : ""),
      PageDownBitmap(pageDownBitmap ? pageDownBitmap : ""),
      FocusOnButtonClick(focusOnButtonClick) {
  Attr.X = x;
  Attr.Y = y;
  Attr.W = w;
  Attr.H = h;
  // Clipping keeps this window's background fill from painting over its children and overlapping
  // siblings.
  Attr.Style |= WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
  SetBkgndColor(TColor::Transparent);
}

MxArticleWindow::~MxArticleWindow() = default;

void MxArticleWindow::CommonInit() {
  ButtonSetName();
  // Built once: a text control closed since is not made again.
  if (ArticleChild || ArticleChild.Gone()) return;

  // Geometry that an owner has set is kept, and the bitmaps are measured only when a default
  // depends on them. The default text area allows for the bitmap heights, not for the buttons'
  // actual positions. In a window 292 high with bitmaps 20 high, the text runs from 24 to 268 and
  // the lower button starts at 272, leaving a gap of 4 on each side.
  if (IsDefault(PageUpPos)) PageUpPos = TPoint(0, 0);
  if (IsDefault(PageDownPos) || IsDefault(TextRect)) {
    const TSize up = BitmapSize(PageUpBitmap);
    const TSize down = BitmapSize(PageDownBitmap);
    if (IsDefault(PageDownPos)) PageDownPos = TPoint(0, Attr.H - down.cy);
    if (IsDefault(TextRect)) {
      const int top = up.cy + kButtonGap;
      TextRect = TRect(0, top, Attr.W, top + (Attr.H - up.cy - down.cy - 2 * kButtonGap));
    }
  }

  PageUpButton = MakePageButton(MxLBScrollButton::PageUp, PageUpBitmap.c_str(), PageUpPos, this,
                                kPageUpCommand);
  // Both buttons start hidden, because whether there is a page to go to is known only when
  // CheckButtons asks the text control.
  PageUpButton->Attr.Style &= ~WS_VISIBLE;
  PageDownButton = MakePageButton(MxLBScrollButton::PageDown, PageDownBitmap.c_str(), PageDownPos,
                                  this, kPageDownCommand);
  PageDownButton->Attr.Style &= ~WS_VISIBLE;

  // The text control is made inside this plain child window, which gives it the area of TextRect.
  auto* container = new TWindow(this);
  container->SetBkgndColor(TColor::Transparent);
  container->Attr.X = TextRect.left;
  container->Attr.Y = TextRect.top;
  container->Attr.W = TextRect.Width();
  container->Attr.H = TextRect.Height();

  ArticleChild = ZArticleChildWindow::Make(*container);
  if (ArticleChild) ArticleChild->SetOptions(kOptions);
}

void MxArticleWindow::SetupWindow() {
  // The contents are built before the base class sets up the window, so the children are already
  // in place by then. The cursor comes last, as it needs the text view's window.
  CommonInit();
  TWindow::SetupWindow();
  AssignCursor();
}

// May run before the native window exists. AssignCursor is therefore called both here and in
// SetupWindow, and does nothing while the text view has no window object.
void MxArticleWindow::Init(const char* name) {
  CommonInit();
  if (ArticleChild) ArticleChild->LoadArticle(name);
  AssignCursor();
}

void MxArticleWindow::Init(long number) {
  CommonInit();
  if (ArticleChild) ArticleChild->LoadArticle(number);
  AssignCursor();
}

void MxArticleWindow::Init(ZArticleTextChunk& chunk) {
  CommonInit();
  if (ArticleChild) ArticleChild->LoadArticle(chunk);
  AssignCursor();
}

void MxArticleWindow::AssignCursor() {
  if (!ArticleChild) return;
  TWindow* view = GetWindowPtr(ArticleChild->GetTextWindow(), GetApplication());
  if (view) view->SetCursor(ModuleObject(), kTextCursor);
}

void MxArticleWindow::CheckButtons() {
  if (!ArticleChild) return;
  const struct {
    MxLBScrollButton* Button;
    // True when there is nothing further that way. An article that fits the view whole is at its
    // top and its bottom, so both buttons are hidden.
    bool AtEnd;
  } buttons[] = {{PageUpButton, ArticleChild->IsAtTop() != 0},
                 {PageDownButton, ArticleChild->IsAtBottom() != 0}};
  for (const auto& b : buttons) {
    if (!b.Button) continue;  // a page button that is gone is simply not shown
    if (b.AtEnd) {
      b.Button->ShowWindow(SW_HIDE);
    } else if (!b.Button->IsWindowVisible()) {
      b.Button->ShowWindow(SW_SHOW);
    }
  }
}

LRESULT MxArticleWindow::WmuEnableButton(WPARAM, LPARAM) {
  CheckButtons();
  return 0;
}

// Looks at messages before they are dispatched and consumes none itself: each goes on to the base
// class, whose answer is returned.
bool MxArticleWindow::PreProcessMsg(MSG& msg) {
  if (ArticleChild) {
    // The test for 0 matters: HandleOf gives 0 for a button that is gone, and a message without a
    // window would otherwise match it.
    const bool toPageButton = msg.hwnd != 0 && (msg.hwnd == HandleOf(PageUpButton) ||
                                                msg.hwnd == HandleOf(PageDownButton));
    const bool toTextView = msg.hwnd != 0 && msg.hwnd == ArticleChild->GetTextWindow();
    if (FocusOnButtonClick && msg.message == WM_LBUTTONDOWN && toPageButton) {
      // Gives the focus to the text on a button click, so that the keyboard goes on working there.
      ArticleChild->SetFocus();
    } else if (toTextView && (msg.message == WM_LBUTTONUP || msg.message == WM_KEYDOWN ||
                              msg.message == WM_PAINT)) {
      // The text view acts on the message first; the buttons follow once it has.
      PostMessage(WMU_ENABLEBUTTON, 0, 0);
    }

    // Only the button's sound is played here, to match a click; the key itself goes on to its
    // window. The target window is not checked.
    if (msg.message == WM_KEYDOWN) {
      const struct {
        UINT Key;
        MxLBScrollButton* Button;
      } pagingKeys[] = {{VK_UP, PageUpButton},
                        {VK_PRIOR, PageUpButton},
                        {VK_DOWN, PageDownButton},
                        {VK_NEXT, PageDownButton}};
      for (const auto& k : pagingKeys) {
        if (msg.wParam == k.Key && k.Button) k.Button->Gadget->PlayMouseUpSound();
      }
    }
  }
  return TWindow::PreProcessMsg(msg);
}

void MxArticleWindow::Paint(TDC& dc, bool, TRect& rect) {
  // Read on the first Paint and shared by all article windows, so a later change of the colour is
  // not picked up.
  static const TColor background = GetAppSysColor(5);
  // A transparent window fills nothing, so that what lies behind it stays visible.
  if (::GetWindowExStyle(HWindow) & WS_EX_TRANSPARENT) return;
  dc.SelectObject(GetAppPalette(), false);
  dc.RealizePalette();
  dc.SetBkColor(background);
  // The empty string draws no text; ETO_OPAQUE makes the call fill the rectangle with the
  // background colour.
  dc.ExtTextOut(0, 0, ETO_OPAQUE, &rect, "", 0);
}

void MxArticleWindow::EvShowWindow(bool show, uint status) {
  // Posted, not called, so that the buttons are checked after the showing has been handled.
  if (show) PostMessage(WMU_ENABLEBUTTON, 0, 0);
  TWindow::EvShowWindow(show, status);
}

void MxArticleWindow::EvSetFocus(HWND lostFocus) {
  TWindow::EvSetFocus(lostFocus);
  // This window does not keep the focus but hands it to the text control.
  if (ArticleChild) ArticleChild->SetFocus();
}

void MxArticleWindow::EvPageUp() {
  if (!ArticleChild) return;
  ArticleChild->Page(0);
  CheckButtons();
}

void MxArticleWindow::EvPageDown() {
  if (!ArticleChild) return;
  ArticleChild->Page(1);
  CheckButtons();
}

void MxArticleWindow::CmCopy() {
  if (ArticleChild) ArticleChild->CopyArticle();
}

void MxArticleWindow::CmPrint() {
  if (ArticleChild) ArticleChild->PrintArticle();
}
