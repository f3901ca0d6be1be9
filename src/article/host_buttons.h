// The host's buttons 500 to 504, which the module's windows only enable and disable. 502 to 504
// serve only the viewers shown in a media frame, and a window that goes away tells the window two
// levels up to disable them. For the media frame, a child of the article-media window, that is
// the host's window (as it is for the main article, which sends nothing). For a fact or a
// timeline inside a media frame it is the article-media window, which has no use for the message;
// the host hears of it when the frame itself goes.
#pragma once

#include "platform/frame/messages.h"
#include "platform/toolkit/window.h"

// Delivers WMU_ENABLEBUTTON with the button and 1 (enable) or 0 (disable) synchronously to the
// parent of `window`; nothing when there is none.
inline void EnableParentButton(TWindow& window, WPARAM button, LPARAM on) {
  if (TWindow* parent = window.GetParentO()) parent->HandleMessage(WMU_ENABLEBUTTON, button, on);
}

// Delivers WMU_ENABLEBUTTON with 502, 503 and 504 (in this order) and 0 synchronously to the
// parent of `window`'s parent (see above); nothing when there is none.
inline void DisableViewerButtonsTwoLevelsUp(TWindow& window) {
  TWindow* parent = window.GetParentO();
  TWindow* twoUp = parent ? parent->GetParentO() : nullptr;
  if (!twoUp) return;
  static constexpr WPARAM kViewerButtons[] = {HOST_BUTTON_ZOOM_IN, HOST_BUTTON_ZOOM_OUT,
                                              HOST_BUTTON_ENLARGE};
  for (const WPARAM button : kViewerButtons) twoUp->HandleMessage(WMU_ENABLEBUTTON, button, 0);
}
