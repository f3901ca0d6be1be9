// Media menus as the article-media window opens them: an owner window over the test host, with
// one media button in its bar and a patterned window beneath the place where menus open. The
// owner opens a menu over its button, closes it on the close command and traces every command
// that it gets as "command ID".
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "article/article_fixture.h"
#include "article_media/bookmark_array.h"
#include "media/media_menu.h"
#include "platform/controls/anim_menu_button.h"
#include "platform/frame/app_fonts.h"
#include "platform/settings/icons.h"
#include "platform/toolkit/gadget_window_font.h"
#include "platform/toolkit/window_dc.h"
#include "support/media_list.h"

constexpr int kCloseCommand = 470;
constexpr int kLaunchVideo = 400;
constexpr UINT kRedrawAfterMenu =
    RDW_INTERNALPAINT | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME;

// The article-media window's part: a transparent window at (28, 36) of the host, 640 x 360,
// with the video button at (0, 312).
class MenuOwner : public TWindow {
 public:
  static constexpr TPoint kPlace{28, 36};
  static constexpr TPoint kButtonAt{0, 312};

  explicit MenuOwner(TWindow* host) : TWindow(host, "owner") {
    Attr.Style |= WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
    Attr.ExStyle |= WS_EX_TRANSPARENT;
    PlaceWindow(*this, TRect(kPlace, TSize(640, 360)));
    SetBkgndColor(TColor::Transparent);
    Button = new MxAnimMenuButton("04i01.bmp", kButtonAt.x, kButtonAt.y, this, 402, 460, 401,
                                  nullptr, 6, 1, new TGadgetWindowFont(10, false, false), nullptr);
  }

  // The button's rectangle in the owner, as the article-media window records it.
  TRect ButtonRect() const {
    return TRect(Button->Attr.X, Button->Attr.Y, Button->Attr.X + Button->Attr.W,
                 Button->Attr.Y + Button->Attr.H);
  }
  MxMediaMenu* Open(MxBookmarkArray& items, int launchCommand = kLaunchVideo) {
    Menu = new MxMediaMenu(this, launchCommand, kCloseCommand, &items, &Selection, &CurrentIndex,
                           ButtonRect(), Button);
    Menu->Create();
    return Menu;
  }
  void DestroyMediaMenu() {
    if (!Menu) return;
    Menu->CloseWindow(0);
    Menu = nullptr;
    RedrawWindow(nullptr, nullptr, kRedrawAfterMenu);
  }
  LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override {
    if (msg == WM_COMMAND) {
      trace::Line("command " + std::to_string(LOWORD(wParam)));
      if (LOWORD(wParam) == kCloseCommand) DestroyMediaMenu();
    }
    return TWindow::WindowProc(msg, wParam, lParam);
  }

  TWindowRef<MxAnimMenuButton> Button;
  TWindowRef<MxMediaMenu> Menu;
  std::string Selection;
  int CurrentIndex = -1;
};

// Stripes of two colours, one pixel wide, so that every pixel of a rounded corner's cut-out
// differs from its neighbours.
class Stripes : public TWindow {
 public:
  static constexpr TColor kOdd{200, 40, 40};
  static constexpr TColor kEven{40, 160, 40};

  Stripes(TWindow* host, const TRect& rect) : TWindow(host, "stripes") {
    PlaceWindow(*this, rect);
    SetBkgndColor(kEven);
  }
  void Paint(TDC& dc, bool, TRect&) override {
    const TRect client = GetClientRect();
    for (int x = 0; x < client.right; ++x) {
      for (int y = 0; y < client.bottom; ++y) {
        if ((x + 2 * y) % 3 == 0) dc.SetPixel(x, y, kOdd);
      }
    }
  }
};

class MediaMenuTest : public ArticleTest {
 protected:
  static constexpr int kFrame = 10;                       // the frame bitmaps' size
  static constexpr int kIcon = 16;                        // every media icon's size
  static constexpr Surface::Pixel kBandOuter = 0x004C3F;  // band 1, (0, 76, 63)

  void SetUp() override {
    ArticleTest::SetUp();
    Owner = new MenuOwner(Host);
    ASSERT_TRUE(Owner->Create());
    Pump();
    Trace.clear();
  }
  void TearDown() override {
    MxMediaMenu::ReleaseBitmaps();
    ArticleTest::TearDown();
  }

  // The media list and the array of pointers into it that a menu lists.
  MxBookmarkArray& Items(const std::vector<MediaRecord>& items) {
    Records = MakeMediaList(items);
    List = std::make_unique<MxBookmarkArray>();
    for (std::size_t i = 0; i < items.size(); ++i) List->Add(&Records[i]);
    return *List;
  }
  MxMediaMenu* OpenMenu(const std::vector<MediaRecord>& items) {
    MxMediaMenu* menu = Owner->Open(Items(items));
    Pump();
    return menu;
  }
  static std::vector<MediaRecord> Videos(int count) {
    static const std::vector<MediaRecord> all = {
        {"VID", "Eruption at night", "id=V1"}, {"ANIM", "How lava flows", "id=V2"},
        {"SLDS", "Ash clouds", "id=V3"},       {"VID", "Pumice", "id=V4"},
        {"VID", "Crater lake", "id=V5"},
    };
    return std::vector<MediaRecord>(all.begin(), all.begin() + count);
  }

  // Text measured in the menu font.
  static TSize TextSize(const std::string& text) {
    TScreenDC dc;
    dc.SelectObject(*GetAppFont(APP_FONT_MEDIA_MENU));
    return dc.GetTextExtent(text.c_str(), static_cast<int>(text.size()));
  }
  static int LineHeight() { return std::max(static_cast<int>(TextSize("W").cy), kIcon); }

  HWND MenuWindow() const { return FindByClass(0, "MxMediaMenuWindowClass"); }
  TRect MenuRect() const { return ScreenRect(MenuWindow()); }
  // A point of the menu, in its client coordinates, on the screen.
  TPoint InMenu(int x, int y) const { return MenuRect().TopLeft() + TPoint(x, y); }
  // The middle of line i, across at x.
  TPoint OnLine(int i, int x = 40) const {
    return InMenu(x, kFrame + i * LineHeight() + LineHeight() / 2);
  }
  // Every pixel of line i (inside the frame) that is not `background`.
  std::vector<Surface::Pixel> InkOfLine(int i, Surface::Pixel background) const {
    std::vector<Surface::Pixel> ink;
    const TRect menu = MenuRect();
    for (int y = kFrame + i * LineHeight(); y < kFrame + (i + 1) * LineHeight(); ++y) {
      for (int x = kFrame + 1 + kIcon; x < menu.Width() - kFrame; ++x) {
        const Surface::Pixel p = PixelAt(menu.left + x, menu.top + y);
        if (p != background) ink.push_back(p);
      }
    }
    return ink;
  }
  // The colour of line i where no text or icon lies: between the icon column and the title.
  Surface::Pixel LineBackground(int i) const {
    return PixelAt(InMenu(kFrame + kIcon + 3, kFrame + i * LineHeight() + 1));
  }
  void ShowShot(const char* name) const {
    const TRect menu = MenuRect();
    SaveShotTo("MX_MENU_SHOTS", name,
               TRect(menu.left - 30, menu.top - 60, menu.right + 30, menu.bottom + 20));
  }

  MenuOwner* Owner = nullptr;
  std::unique_ptr<ZBookmark[]> Records;
  std::unique_ptr<MxBookmarkArray> List;
};
