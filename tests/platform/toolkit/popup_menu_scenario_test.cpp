// A popup menu over a transparent window that stands over its host, driven by the pointer the
// way a menu button and its menu are: the pointer enters a button and the menu opens beneath
// it, leaving the button onto the menu keeps it, a release in the menu posts close-then-launch to
// the owner, and the owner closes it and redraws itself. The menu never keeps the focus.
#include <memory>

#include "toolkit/window_dc.h"
#include "toolkit_fixture.h"

namespace {

using Events = std::vector<std::string>;

constexpr int kClose = 470;
constexpr int kLaunch = 420;
constexpr UINT kRedrawAfterMenu =
    RDW_INTERNALPAINT | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME;  // 0x586

// Paints its client area in one colour.
class Solid : public TWindow {
 public:
  Solid(TWindow* parent, const char* name, TRect rect, TColor color, DWORD style)
      : TWindow(parent, name) {
    Attr.Style = style;
    PlaceWindow(*this, rect);
    SetBkgndColor(color);
  }
};

class Menu : public TWindow {
 public:
  Menu(TWindow* parent, TRect screenRect, Events& log) : TWindow(parent), Log(log) {
    Attr.Style = (Attr.Style | WS_POPUP) & ~WS_CHILD;
    PlaceWindow(*this, screenRect);
    SetBkgndColor(TColor::Transparent);  // Paint covers it all
  }
  const char* GetClassName() override { return "TestMenuWindowClass"; }
  void GetWindowClass(WNDCLASS& wc) override {
    TWindow::GetWindowClass(wc);
    wc.style |= CS_SAVEBITS;
  }
  // Blue, but the corner pixel keeps what the screen shows there when it is painted.
  void Paint(TDC& dc, bool, TRect&) override {
    TPoint corner(0, 0);
    ClientToScreen(corner);
    TColor beneath;
    {
      TScreenDC screen;
      beneath = screen.GetPixel(corner);
    }
    dc.FillRect(GetClientRect(), TBrush(TColor::LtBlue));
    dc.SetPixel(0, 0, beneath);
  }
  void EvSetFocus(HWND lostFocus) { ::SetFocus(lostFocus); }
  void EvLButtonUp(uint, TPoint&) {
    Log.push_back("menu release");
    ::PostMessage(GetParentH(), WM_COMMAND, kClose, 0);
    ::PostMessage(GetParentH(), WM_COMMAND, kLaunch, 0);
  }

 private:
  Events& Log;
  DECLARE_RESPONSE_TABLE(Menu);
};
// clang-format off
DEFINE_RESPONSE_TABLE1(Menu, TWindow)
  EV_WM_SETFOCUS,
  EV_WM_LBUTTONUP,
END_RESPONSE_TABLE;
// clang-format on

// The transparent window over the host: one menu button, a menu while the pointer is on it.
class Area : public TWindow {
 public:
  static constexpr TRect kButton{0, 150, 40, 180};  // in the area's client
  static constexpr TRect kMenuOnScreen{20, 200, 120, 260};

  Area(TWindow* host, Events& log) : TWindow(host, "area"), Log(log) {
    Attr.Style |= WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
    Attr.ExStyle |= WS_EX_TRANSPARENT;
    PlaceWindow(*this, {20, 20, 320, 220});
    SetBkgndColor(TColor::Transparent);
    Button = new Solid(this, "button", kButton, TColor::LtGreen, WS_CHILD | WS_VISIBLE);
  }
  LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override {
    if (msg == WM_COMMAND) Log.push_back("command " + std::to_string(LOWORD(wParam)));
    return TWindow::WindowProc(msg, wParam, lParam);
  }
  bool PreProcessMsg(MSG& msg) override {
    if (msg.hwnd == Button->HWindow && msg.message == WM_MOUSEMOVE && !MenuOpen()) OpenMenu();
    if (msg.hwnd == Button->HWindow && msg.message == WM_MOUSELEAVE) IconLeave();
    return TWindow::PreProcessMsg(msg);
  }
  void OpenMenu() {
    Log.push_back("open");
    MediaMenu = new Menu(this, kMenuOnScreen, Log);
    MediaMenu->Create();
  }
  void IconLeave() {
    if (!MenuOpen()) return;
    POINT p;
    ::GetCursorPos(&p);
    if (::WindowFromPoint(p) != MediaMenu->HWindow) DestroyMediaMenu();
  }
  void DestroyMediaMenu() {
    if (!MenuOpen()) return;
    Log.push_back("close");
    MediaMenu->CloseWindow(0);
    MediaMenu = nullptr;
    RedrawWindow(nullptr, nullptr, kRedrawAfterMenu);
  }
  void CmLaunch() { Log.push_back("launch"); }
  bool MenuOpen() const { return MediaMenu != nullptr; }

  Solid* Button = nullptr;
  Menu* MediaMenu = nullptr;

 private:
  Events& Log;
  DECLARE_RESPONSE_TABLE(Area);
};
// clang-format off
DEFINE_RESPONSE_TABLE1(Area, TWindow)
  EV_COMMAND(kClose, DestroyMediaMenu),
  EV_COMMAND(kLaunch, CmLaunch),
END_RESPONSE_TABLE;
// clang-format on

class PopupMenuScenarioTest : public ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    Host = std::make_unique<Solid>(nullptr, "host", TRect(0, 0, 400, 300), TColor::LtRed,
                                   WS_POPUP | WS_VISIBLE);
    Media = new Area(Host.get(), Log);
    ASSERT_TRUE(Host->Create());
    Pump();
  }
  void TearDown() override {
    Host.reset();
    ToolkitTest::TearDown();
  }
  // The button's centre on the screen.
  static TPoint OnButton() { return {20 + 20, 20 + 165}; }

  Events Log;
  std::unique_ptr<Solid> Host;
  Area* Media = nullptr;
};

TEST_F(PopupMenuScenarioTest, LeavingTheButtonOntoTheMenuKeepsItAndElsewhereClosesIt) {
  MoveTo(OnButton());
  ASSERT_TRUE(Media->MenuOpen());
  MoveTo(Area::kMenuOnScreen.left + 30, Area::kMenuOnScreen.top + 10);
  EXPECT_TRUE(Media->MenuOpen()) << "the leave saw the menu under the pointer";
  MoveTo(OnButton());
  MoveTo(200, 100);  // over the transparent area, off the button
  EXPECT_FALSE(Media->MenuOpen());
  EXPECT_EQ(Log, (Events{"open", "close"}));
}

TEST_F(PopupMenuScenarioTest, ReleaseInTheMenuClosesItThenLaunchesAndTheHostShowsAgain) {
  MoveTo(OnButton());
  ASSERT_TRUE(Media->MenuOpen());
  const HWND menu = Media->MediaMenu->HWindow;
  EXPECT_EQ(PixelAt(60, 240), Rgb(TColor::LtBlue)) << "menu over the host";
  EXPECT_EQ(PixelAt(20, 200), Rgb(TColor::LtRed)) << "menu corner keeps the host beneath";

  Click(Area::kMenuOnScreen.left + 30, Area::kMenuOnScreen.top + 10);
  EXPECT_EQ(Log, (Events{"open", "menu release", "command 470", "close", "command 420", "launch"}));
  EXPECT_FALSE(::IsWindow(menu));
  EXPECT_EQ(PixelAt(60, 240), Rgb(TColor::LtRed)) << "host beneath the menu, outside the area";
  EXPECT_EQ(PixelAt(60, 210), Rgb(TColor::LtRed)) << "host seen through the transparent area";
  EXPECT_EQ(PixelAt(OnButton()), Rgb(TColor::LtGreen)) << "button";
}

TEST_F(PopupMenuScenarioTest, FocusGivenToTheMenuGoesBackToTheWindowThatHadIt) {
  MoveTo(OnButton());
  ASSERT_TRUE(Media->MenuOpen());
  ::SetFocus(Media->Button->HWindow);
  ::SetFocus(Media->MediaMenu->HWindow);
  EXPECT_EQ(::GetFocus(), Media->Button->HWindow);
}

TEST_F(PopupMenuScenarioTest, HidingTheMenuAroundALaunchShowsWhatTheLaunchPainted) {
  MoveTo(OnButton());
  ASSERT_TRUE(Media->MenuOpen());
  Menu* menu = Media->MediaMenu;
  menu->ShowWindow(SW_HIDE);
  Media->RedrawWindow(nullptr, nullptr, kRedrawAfterMenu);
  auto* frame =
      new Solid(Media, "frame", {0, 170, 200, 200}, TColor::LtYellow, WS_CHILD | WS_VISIBLE);
  frame->Create();
  frame->UpdateWindow();
  menu->ShowWindow(SW_SHOW);
  Pump();
  EXPECT_EQ(PixelAt(60, 210), Rgb(TColor::LtBlue)) << "menu over the frame";
  Media->DestroyMediaMenu();
  EXPECT_EQ(PixelAt(60, 210), Rgb(TColor::LtYellow)) << "frame beneath the closed menu";
  EXPECT_EQ(PixelAt(60, 240), Rgb(TColor::LtRed)) << "host beneath the closed menu";
}

}  // namespace
