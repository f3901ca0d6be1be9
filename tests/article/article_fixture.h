// The window test's clean window system, trace and input, over the sample reference work, with
// a folder of each test's own for print jobs and a host-like top-level window to put the
// module's windows in.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/artctl/printer.h"
#include "platform/settings/cd_path.h"
#include "platform/settings/profile.h"
#include "platform/toolkit/window.h"
#include "platform/win/trace.h"
#include "platform/win/winapi.h"
#include "support/scratch_folder.h"
#include "support/window_test.h"

// Stands for the host's window: a plain background, and every private message that reaches it
// traced as `host MSG WPARAM LPARAM`, as the host program does.
class TestHostWindow : public TWindow {
 public:
  static constexpr TColor kBackground{RGB(40, 80, 160)};

  TestHostWindow() : TWindow(nullptr, "host") {
    Attr.Style = WS_POPUP | WS_VISIBLE;
    Attr.W = 800;
    Attr.H = 600;
    SetBkgndColor(kBackground);
  }
  LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override {
    if (msg >= WM_USER) {
      trace::Line("host " + std::to_string(msg) + " " + std::to_string(wParam) + " " +
                  std::to_string(lParam));
    }
    return TWindow::WindowProc(msg, wParam, lParam);
  }
};

class ArticleTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    OldContent = ContentFolder();
    OldProfile = ZProfile::ProfilePath();
    UseContent(MX_CONTENT_DIR);
    printer::SetPrintFolder((Scratch / "print").string());
    Host = new TestHostWindow;
    ASSERT_TRUE(Host->Create());
    Pump();
    Trace.clear();
  }
  void TearDown() override {
    delete Host;
    WindowTest::TearDown();
    printer::SetPrintFolder({});
    SetContentFolder(OldContent);
    ZProfile::SetProfilePath(OldProfile);
  }

  static void UseContent(const std::filesystem::path& folder) {
    SetContentFolder(folder.string());
    ZProfile::SetProfilePath((folder / "profile.ini").string());
  }

  // The window's screen rectangle, and its place in another window's client area.
  static TRect ScreenRect(HWND hwnd) {
    RECT r{};
    GetWindowRect(hwnd, &r);
    return r;
  }
  static TRect RectIn(HWND hwnd, HWND outer) {
    const TRect inner = ScreenRect(hwnd);
    const TRect base = ScreenRect(outer);
    return TRect(inner.left - base.left, inner.top - base.top, inner.right - base.left,
                 inner.bottom - base.top);
  }
  static TPoint Centre(HWND hwnd) {
    const TRect r = ScreenRect(hwnd);
    return TPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  }
  // The first descendant of `root` of a window class, depth first; 0 when there is none.
  static HWND FindByClass(HWND root, std::string_view className) {
    for (const HWND child : GetChildWindows(root)) {
      if (GetClassNameOf(child) == className) return child;
      if (const HWND found = FindByClass(child, className)) return found;
    }
    return 0;
  }
  static HWND ChildById(HWND parent, int id) {
    for (const HWND child : GetChildWindows(parent)) {
      if (GetDlgCtrlID(child) == id) return child;
    }
    return 0;
  }
  static std::vector<HWND> Descendants(HWND root) {
    std::vector<HWND> all;
    for (const HWND child : GetChildWindows(root)) {
      all.push_back(child);
      const std::vector<HWND> below = Descendants(child);
      all.insert(all.end(), below.begin(), below.end());
    }
    return all;
  }
  static std::string Str(HWND hwnd) { return std::to_string(hwnd); }

  TestHostWindow* Host = nullptr;
  ScratchFolder Scratch{"mxarticle"};

 private:
  std::string OldContent;
  std::string OldProfile;
};
