// The toolkit tests' fixture: the window test's clean window system, trace and input, with
// typing; and a parent window that logs the commands of the controls in it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/window_test.h"
#include "toolkit/window.h"
#include "win/winapi.h"

class ToolkitTest : public WindowTest {
 protected:
  static void Type(std::string_view text) {
    for (const char c : text) win::InjectChar(static_cast<unsigned char>(c));
    Pump();
  }
};

// A top-level window that logs the commands its children send it, as "command ID".
class CommandParent : public TWindow {
 public:
  explicit CommandParent(std::vector<std::string>& log, TRect rect = {0, 0, 300, 200})
      : TWindow(nullptr, "parent"), Log(log) {
    Attr.Style = WS_POPUP | WS_VISIBLE;
    PlaceWindow(*this, rect);
  }
  LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override {
    if (msg == WM_COMMAND) Log.push_back("command " + std::to_string(LOWORD(wParam)));
    return TWindow::WindowProc(msg, wParam, lParam);
  }

 private:
  std::vector<std::string>& Log;
};

// Saves the screen as a PNG in the folder named by MX_TOOLKIT_SHOTS, when it is set, so that
// a person can look at how the controls are drawn.
inline void SaveShot(const char* name, const TRect& area) {
  SaveShotTo("MX_TOOLKIT_SHOTS", name, area);
}
