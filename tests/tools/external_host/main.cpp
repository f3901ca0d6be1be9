// A host of its own: the application and a parent window made with the class library that it
// shares with the module, the settings pointed at the installed sample work, and the module's
// article entry point called on an article of it. Prints what the module made.
#include <cstdio>
#include <string>

#include "article_media/entry_points.h"
#include "platform/settings/cd_path.h"
#include "platform/settings/profile.h"
#include "platform/toolkit/module.h"
#include "platform/toolkit/window.h"
#include "platform/win/winapi.h"

int main() {
  SetContentFolder(SAMPLE_WORK);
  ZProfile::SetProfilePath(std::string(SAMPLE_WORK) + "/profile.ini");
  TApplication application("externalhost");
  TWindow host(nullptr, "External host");
  host.Attr.Style = WS_POPUP | WS_VISIBLE;
  host.Attr.W = 800;
  host.Attr.H = 600;
  if (!host.Create()) return 1;
  const HWND window = article(host.GetHandle(), "name=Danube");
  std::printf("article -> %s\n", window ? GetWindowTextOf(window).c_str() : "no window");
  return window ? 0 : 1;
}
