// Closing a window as the desktop's close button does: the window is asked, with the
// WM_DELETE_WINDOW message of the X protocol, and closes itself.
#pragma once

#include <string>

// Asks the top-level window of display `display` whose name is `name` to close; false when
// there is no such window.
bool AskWindowToClose(const std::string& display, const std::string& name);
