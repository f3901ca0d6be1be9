// The host's buttons 500 to 504, which the module's windows only enable and disable. 502 to 504
// serve only the viewers shown in a media frame: a window inside a media frame that goes away (a
// fact, a timeline) tells the window two levels up, the host's window, to disable them.
#pragma once

#include "platform/frame/messages.h"
#include "platform/toolkit/window.h"

// Delivers WMU_ENABLEBUTTON with the button and 1 (enable) or 0 (disable) synchronously to the
// parent of `window`; nothing when there is none.
inline void EnableParentButton(TWindow& window, WPARAM button, LPARAM on) {
  if (TWindow* parent = window.GetParentO()) parent->HandleMessage(WMU_ENABLEBUTTON, button, on);
}

// Delivers WMU_ENABLEBUTTON with 502, 503 and 504 (in this order) and 0 synchronously to the
// parent of `window`'s parent; nothing when there is none.
inline void DisableViewerButtonsTwoLevelsUp(TWindow& window) {
  TWindow* parent = window.GetParentO();
  TWindow* host = parent ? parent->GetParentO() : nullptr;
  if (!host) return;
  static constexpr WPARAM kViewerButtons[] = {HOST_BUTTON_ZOOM_IN, HOST_BUTTON_ZOOM_OUT,
                                              HOST_BUTTON_ENLARGE};
  for (const WPARAM button : kViewerButtons) host->HandleMessage(WMU_ENABLEBUTTON, button, 0);
}
