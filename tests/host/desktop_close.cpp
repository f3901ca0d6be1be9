/*
 * Searches the root window's direct children for an exact name match and sends the first one found
 * a close request, over an X connection that lasts only for the call.
 */
#include "desktop_close.h"

#include <X11/Xlib.h>

bool AskWindowToClose(const std::string& display, const std::string& name) {
  ::Display* x = XOpenDisplay(display.c_str());
  if (!x) return false;
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  Window found = 0;
  if (XQueryTree(x, DefaultRootWindow(x), &root, &parent, &children, &count)) {
    for (unsigned i = 0; i < count && !found; ++i) {
      char* title = nullptr;
      if (XFetchName(x, children[i], &title) && title) {
        if (name == title) found = children[i];
        XFree(title);
      }
    }
    if (children) XFree(children);
  }
  if (found) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = found;
    event.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
    // 32 marks the data as longs, matching the `l` array filled below.
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(x, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the X server delivers the event to the client that created the
    // window.
    XSendEvent(x, found, False, NoEventMask, &event);
    XFlush(x);
  }
  XCloseDisplay(x);
  // True means a window was found and asked, not that it has closed.
  return found != 0;
}
