// The host's buttons 502 to 504 serve only the viewers shown in a media frame. A window inside a
// media frame that goes away (a fact, a timeline) tells the window two levels up, the host's
// window, to disable them.
#pragma once

#include "platform/frame/messages.h"
#include "platform/toolkit/window.h"

// Delivers WMU_ENABLEBUTTON with 502, 503 and 504 (in this order) and 0 synchronously to the
// parent of `window`'s parent; nothing when there is none.
inline void DisableViewerButtonsTwoLevelsUp(TWindow& window) {
  TWindow* parent = window.GetParentO();
  TWindow* host = parent ? parent->GetParentO() : nullptr;
  if (!host) return;
  static constexpr WPARAM kViewerButtons[] = {502, 503, 504};
  for (const WPARAM button : kViewerButtons) host->HandleMessage(WMU_ENABLEBUTTON, button, 0);
}
