// Each test gets a clean window system, its trace, the built sample work as the content, a
// scratch print folder, and a host window holding a media frame (a window of the frame's class
// and size at the frame's place) and a plain panel, for the viewers to be made in.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "artctl/printer.h"
#include "frame/messages.h"
#include "settings/cd_path.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "support/window_test.h"
#include "toolkit/window.h"
#include "viewers/viewers.h"
#include "win/winapi.h"

// A window of the media frame's class; it swallows queued commands whose id it is told to.
class FrameStandIn : public TWindow {
 public:
  FrameStandIn(TWindow* parent, const char* className, const TRect& rect)
      : TWindow(parent), ClassName(className) {
    PlaceWindow(*this, rect);
    SetBkgndColor(TColor(51, 153, 127));
  }
  const char* GetClassName() override { return ClassName; }
  bool PreProcessMsg(MSG& msg) override {
    return msg.message == WM_COMMAND && msg.wParam == SwallowedCommand;
  }

  WPARAM SwallowedCommand = 0;

 private:
  const char* ClassName;
};

class ViewerTest : public WindowTest {
 protected:
  static constexpr TRect kFrameRect{248, 20, 586, 348};
  static constexpr TRect kPanelRect{10, 20, 210, 170};

  void SetUp() override {
    WindowTest::SetUp();
    SetContentFolder(MX_CONTENT_DIR);
    printer::SetPrintFolder(Scratch.Folder().string());

    Host = new TWindow(nullptr, "host");
    Host->Attr.Style = WS_POPUP | WS_VISIBLE;
    Host->Attr.W = 800;
    Host->Attr.H = 600;
    Frame = new FrameStandIn(Host, "MxMedia", kFrameRect);
    Panel = new FrameStandIn(Host, "TWindow", kPanelRect);
    Host->Create();
    win::PumpMessages();
    Trace.clear();
  }

  void TearDown() override {
    delete Host;
    WindowTest::TearDown();
    printer::SetPrintFolder({});
    SetContentFolder(MX_CONTENT_DIR);
  }

  // Makes a content folder in the scratch folder the content: the sample's media pack, with
  // `files` (content-relative paths and their bytes) in place of the sample's own.
  void UseContentWith(const std::vector<std::pair<std::string, std::vector<std::uint8_t>>>& files) {
    const std::filesystem::path root = Scratch / "content";
    std::filesystem::create_directories(root / "media");
    std::filesystem::copy_file(MX_CONTENT_DIR "/media/media.pak", root / "media/media.pak",
                               std::filesystem::copy_options::overwrite_existing);
    for (const auto& [path, bytes] : files) {
      std::filesystem::create_directories((root / path).parent_path());
      std::ofstream(root / path, std::ios::binary)
          .write(reinterpret_cast<const char*>(bytes.data()),
                 static_cast<std::streamsize>(bytes.size()));
    }
    SetContentFolder(root.string());
  }
  // The trace's report lines without their line numbers.
  std::vector<std::string> Reports() const {
    std::vector<std::string> reports;
    for (const std::string& line : Lines("report "))
      reports.push_back(line.substr(0, line.rfind(" line=")));
    return reports;
  }

  static std::string Text(const std::filesystem::path& path) { return ReadText(path); }

  // The window's place in its parent's client area.
  static TRect PlaceOf(HWND hwnd) {
    RECT r;
    GetWindowRect(hwnd, &r);
    POINT topLeft{r.left, r.top};
    ScreenToClient(GetParent(hwnd), &topLeft);
    return {topLeft.x, topLeft.y, topLeft.x + (r.right - r.left), topLeft.y + (r.bottom - r.top)};
  }
  // The screen pixels of a window's rectangle, or of a part of it (client coordinates).
  static std::vector<Surface::Pixel> Pixels(HWND hwnd, TRect part = {}) {
    RECT r;
    GetWindowRect(hwnd, &r);
    if (part.IsEmpty()) part = TRect(0, 0, r.right - r.left, r.bottom - r.top);
    std::vector<Surface::Pixel> pixels;
    for (int y = part.top; y < part.bottom; ++y) {
      for (int x = part.left; x < part.right; ++x) {
        pixels.push_back(win::Screen().Get(r.left + x, r.top + y));
      }
    }
    return pixels;
  }
  static LRESULT Command(HWND hwnd, UINT id) {
    const LRESULT result = SendMessage(hwnd, WM_COMMAND, id, 0);
    win::PumpMessages();
    return result;
  }

  ScratchFolder Scratch{"mx-viewers"};
  TWindow* Host = nullptr;
  FrameStandIn* Frame = nullptr;
  FrameStandIn* Panel = nullptr;
};
