// The smallest host of the article-media module: it points the settings at a content folder,
// makes the application and a parent window with the class library that it shares with the
// module, calls the module's entry point `article` on an article of the work, lets the window
// system deliver and paint, and says what the module made. With a file name it also writes the
// screen as a PNG picture.
#include <cstdio>
#include <string>

#include "article_media/entry_points.h"
#include "platform/gdi/png.h"
#include "platform/settings/cd_path.h"
#include "platform/settings/profile.h"
#include "platform/toolkit/module.h"
#include "platform/toolkit/window.h"
#include "platform/win/winapi.h"

int main(int argc, char** argv) {
  // 1. The content: the folder that every file name of the work is relative to, and the
  //    profile that names its settings (a copy of it, for a host that changes settings).
  SetContentFolder(SAMPLE_WORK);
  ZProfile::SetProfilePath(std::string(SAMPLE_WORK) + "/profile.ini");

  // 2. The application, and a top-level window to be the parent of what the module makes. The
  //    screen is 800 x 600 unless win::SetScreenSize says otherwise.
  TApplication application("examplehost");
  TWindow host(nullptr, "Example host");
  host.Attr.Style = WS_POPUP | WS_VISIBLE;
  host.Attr.W = 800;
  host.Attr.H = 600;
  if (!host.Create()) return 1;

  // 3. An entry point: the parent's handle and a command string in, the new window's handle
  //    out (0 when none could be made). The window belongs to the parent from now on.
  const HWND window = article(host.GetHandle(), "name=Danube");

  // 4. The host's message loop: here, deliver what is queued and paint once. A real host feeds
  //    pointer and key input in with win::InjectMouseMove, win::InjectKey ... and pumps again.
  win::PumpMessages();

  std::printf("article -> %s\n", window ? GetWindowTextOf(window).c_str() : "no window");
  if (argc > 1 && !WritePng(win::Screen(), win::Screen().Bounds(), argv[1])) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return window ? 0 : 1;
}
