// The host program's window over a content folder, as the host makes it, for the benchmarks that
// open the module's windows through its entry points: its title strip, its ground and its
// column of buttons, clipping its children, on an 800 x 600 screen.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/frame/messages.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/font.h"
#include "platform/settings/cd_path.h"
#include "platform/settings/profile.h"
#include "platform/toolkit/button.h"
#include "platform/toolkit/window.h"
#include "platform/win/winapi.h"

class BenchHostWindow : public TWindow {
 public:
  BenchHostWindow() : TWindow(nullptr, "Article media host") {
    Attr.Style = WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN;
    Attr.W = 800;
    Attr.H = 600;
    SetBkgndColor(TColor(236, 233, 216));
    const struct {
      int Id;
      const char* Text;
      int Y;
    } buttons[] = {{500, "Copy", 44},           {501, "Print", 78},    {502, "Zoom in", 112},
                   {503, "Zoom out", 146},      {504, "Enlarge", 180}, {510, "Bookmark", 226},
                   {511, "Go to bookmark", 260}};
    for (const auto& b : buttons) new TButton(this, b.Id, b.Text, 680, b.Y, 108, 28);
  }
  void Paint(TDC& dc, bool, TRect&) override {
    dc.FillRect(TRect(0, 0, 800, 28), TBrush(TColor(0, 0, 128)));
    TFont font("MS Sans Serif", -14, 0, 0, 0, FW_BOLD);
    dc.SelectObject(font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(TColor::White);
    dc.DrawText(Title, -1, TRect(12, 0, 788, 28), DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    dc.RestoreFont();
  }
};

// The host's window over a content folder and its profile.ini, made anew for each scene.
class BenchHost {
 public:
  explicit BenchHost(const std::filesystem::path& content) {
    win::Reset();
    win::ReportPointerTo("MxMediaMenuWindowClass", WMU_MOUSEPOSITION);
    SetContentFolder(content.string());
    ZProfile::SetProfilePath((content / "profile.ini").string());
    Window = std::make_unique<BenchHostWindow>();
    Window->Create();
    Pump();
  }
  ~BenchHost() {
    Window.reset();
    win::Reset();
  }
  BenchHost(const BenchHost&) = delete;
  BenchHost& operator=(const BenchHost&) = delete;

  static void Pump() { win::PumpMessages(); }

  // Calls the entry point with the command and pumps until its window is painted; the window's
  // handle, 0 when none was made.
  HWND Open(HWND (*entry)(HWND, const char*), const std::string& command) const {
    const HWND hwnd = entry(Window->GetHandle(), command.c_str());
    Pump();
    return hwnd;
  }
  static void Close(HWND hwnd) {
    if (!hwnd) return;
    SendMessage(hwnd, WM_CLOSE, 0, 0);
    Pump();
  }

  HWND Handle() const { return Window->GetHandle(); }

 private:
  std::unique_ptr<TWindow> Window;
};
