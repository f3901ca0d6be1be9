/*
 * Connects a window to the idle rounds through a handler registered under the window's address.
 */
#include "idle.h"

#include "../toolkit/window.h"

void RegisterIdle(TWindow* window, int on) {
  if (!window) return;
  if (!on) {
    win::RemoveIdleHandler(window);
    return;
  }
  // The handler calls the window only through the tracker; the raw pointer serves just as the key
  // for removal.
  const TWindowTracker tracker(window);
  win::AddIdleHandler(window, [tracker, window](long idleCount) {
    TWindow* alive = tracker.Get();
    if (!alive) {
      win::RemoveIdleHandler(window);
      return false;
    }
    return alive->IdleAction(idleCount);
  });
}
